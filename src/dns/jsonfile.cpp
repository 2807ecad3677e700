#include "dns/jsonfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/logger.h"

namespace teralune::ostrelle::utils {
namespace {

std::string systemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// A temporary file beside the target; removed unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) : path_(target + ".XXXXXX") {
        fd_ = ::mkstemp(path_.data());
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool opened() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }

    bool write(const std::string& content) {
        for (size_t done = 0; done < content.size();) {
            const ssize_t written = ::write(fd_, content.data() + done, content.size() - done);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            done += static_cast<size_t>(written);
        }
        return true;
    }

    // Readable by others, as a file written in place would be.
    bool finish() {
        const bool synced = ::fchmod(fd_, 0644) == 0 && ::fsync(fd_) == 0;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return synced && closed;
    }

    bool renameTo(const std::string& target) {
        renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool renamed_ = false;
};

std::string compactJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

std::optional<rapidjson::Document> readJsonObject(const std::string& path, const std::string& tag) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        Logger::log(tag, path + " is not a JSON object; it is read as missing.");
        return std::nullopt;
    }
    return document;
}

bool writeJsonFile(const std::string& path, const rapidjson::Value& value, const std::string& tag) {
    TemporaryFile file(path);
    if (!file.opened()) {
        Logger::log(tag, systemError("Cannot create a file beside", path));
        return false;
    }
    if (!file.write(compactJson(value)) || !file.finish()) {
        Logger::log(tag, systemError("Cannot write", file.path()));
        return false;
    }
    if (!file.renameTo(path)) {
        Logger::log(tag, systemError("Cannot replace", path));
        return false;
    }
    return true;
}

}  // namespace teralune::ostrelle::utils
