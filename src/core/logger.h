#pragma once

#include <string>

namespace teralune::ostrelle {

// The process-wide logger: one text file, rotated at 10 MiB and at midnight, every record
// flushed as it is written. Any thread may log.
class Logger {
public:
    static inline const std::string LOG_FILENAME = "ostrelle.log";
    // Set by the entry point before initForMac.
    static inline std::string logFilePath_;

    static Logger& instance();

    static void log(const std::string& tag, const std::string& message);
    void logMessage(const std::string& tag, const std::string& message);

    // Adds the file sink on logFilePath_; the file starts afresh.
    static void initForMac();
    // Flushes and removes the file sink; records after it are dropped.
    static void shutdown();

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

private:
    Logger();
    ~Logger() = default;
};

}  // namespace teralune::ostrelle
