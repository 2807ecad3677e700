#pragma once

#include <filesystem>
#include <mutex>

#include <httplib.h>

namespace teralune::ostrelle::hostsim {

// Appends the decoded form of every service request to service-requests.jsonl in the host root,
// one JSON object per line, so that tests see exactly what arrived.
class RequestLog {
public:
    static constexpr const char* FILE_NAME = "service-requests.jsonl";

    explicit RequestLog(std::filesystem::path hostRoot);

    void append(const httplib::Request& request);

private:
    std::filesystem::path file_;
    std::mutex mutex_;
};

}  // namespace teralune::ostrelle::hostsim
