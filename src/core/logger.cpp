/*
 * Sends every log record through Boost.Log's global core. The constructor installs a sink that
 * discards records, and initForMac adds the real file sink. sinkMutex serialises initForMac and
 * shutdown, which swap the file sink, while log calls go straight to the core.
 */
#include "core/logger.h"

#include <cstdlib>
#include <mutex>

#include <boost/log/core.hpp>
#include <boost/log/expressions.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/log/sinks/text_file_backend.hpp>
#include <boost/log/sinks/text_ostream_backend.hpp>
#include <boost/log/trivial.hpp>
#include <boost/log/utility/setup/common_attributes.hpp>
#include <boost/log/utility/setup/file.hpp>

namespace teralune::ostrelle {
namespace logging = boost::log;
namespace keywords = boost::log::keywords;

namespace {

constexpr unsigned ROTATION_SIZE = 10 * 1024 * 1024;

std::mutex sinkMutex;
boost::shared_ptr<logging::sinks::sink> fileSink;

}  // namespace

Logger::Logger() {
    // Until the file sink exists, records go nowhere: the library's default sink would print
    // them on standard error, which the command line keeps silent.
    using NullSink = logging::sinks::synchronous_sink<logging::sinks::text_ostream_backend>;
    // A text_ostream_backend with no streams added writes nothing.
    logging::core::get()->add_sink(boost::make_shared<NullSink>());
}

Logger& Logger::instance() {
    static Logger* logger = new Logger();  // never destroyed: threads may log until exit
    return *logger;
}

void Logger::log(const std::string& tag, const std::string& message) {
    instance().logMessage(tag, message);
}

void Logger::logMessage(const std::string& tag, const std::string& message) {
    BOOST_LOG_TRIVIAL(debug) << tag << ' ' << message;
}

void Logger::initForMac() {
    instance();
    std::lock_guard lock(sinkMutex);
    auto core = logging::core::get();
    // Repeated calls replace the earlier file sink, so records are not written twice.
    if (fileSink) core->remove_sink(fileSink);
    fileSink = logging::add_file_log(
        keywords::file_name = logFilePath_, keywords::rotation_size = ROTATION_SIZE,
        keywords::time_based_rotation =
            logging::sinks::file::rotation_at_time_point(0, 0, 0),
        keywords::format = "[%TimeStamp%]: %Message%", keywords::auto_flush = true);
    // The filter lets debug and above through, which covers every record that logMessage writes.
    core->set_filter(logging::trivial::severity >= logging::trivial::debug);
    logging::add_common_attributes();
    // The static initializer registers shutdown with atexit only once, however often initForMac
    // runs, so the file is flushed at normal exit.
    static const bool registered = (std::atexit(&Logger::shutdown), true);
    (void)registered;
}

void Logger::shutdown() {
    std::lock_guard lock(sinkMutex);
    if (!fileSink) return;
    auto core = logging::core::get();
    core->remove_sink(fileSink);
    // The sink is removed before flushing so that no new record arrives while the last ones are
    // written.
    fileSink->flush();
    fileSink.reset();
}

}  // namespace teralune::ostrelle
