/*
 * Writes one JSON line per accepted service request to the log file in the host root, with the
 * path first and then each decoded parameter as its own member. The JSON is built outside the lock
 * and only the append holds the mutex, so lines written through this object never interleave.
 */
#include "hostsim/service/requestlog.h"

#include <fstream>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace teralune::ostrelle::hostsim {

RequestLog::RequestLog(std::filesystem::path hostRoot) : file_(std::move(hostRoot) / FILE_NAME) {}

void RequestLog::append(const httplib::Request& request) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("path");
    writer.String(request.path.c_str());
    for (const auto& [name, value] : request.params) {
        writer.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
        writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    std::lock_guard lock(mutex_);
    // The file is reopened in append mode for each entry, so deleting it between requests starts a
    // fresh log.
    std::ofstream(file_, std::ios::app) << buffer.GetString() << '\n';
}

}  // namespace teralune::ostrelle::hostsim
