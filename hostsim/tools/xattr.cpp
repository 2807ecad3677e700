// xattr -d NAME FILE...: removes an extended attribute, with the real tool's messages. Linux
// keeps attributes in namespaces, so a macOS name such as com.apple.quarantine lives here as
// user.com.apple.quarantine; names that already carry a Linux namespace are used as they are.
#include <sys/xattr.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "hostsim/tools/standins.h"

namespace teralune::ostrelle::hostsim {
namespace {

constexpr const char* USAGE = "usage: xattr -d attr_name file [file ...]\n";

std::string linuxName(const std::string& name) {
    for (const char* space : {"user.", "trusted.", "security.", "system."}) {
        if (name.starts_with(space)) return name;
    }
    return "user." + name;
}

bool removeAttribute(const std::string& name, const std::string& file) {
    if (::removexattr(file.c_str(), linuxName(name).c_str()) == 0) return true;
    const int error = errno;
    if (error == ENODATA) {
        std::cerr << "xattr: " << file << ": No such xattr: " << name << "\n";
    } else if (error == ENOENT) {
        std::cerr << "xattr: No such file: " << file << "\n";
    } else {
        std::cerr << "xattr: [Errno " << error << "] " << std::strerror(error) << ": '" << file
                  << "'\n";
    }
    return false;
}

}  // namespace

int runXattr(const Arguments& args) {
    if (args.size() < 3 || args[0] != "-d") {
        if (!args.empty() && args[0].starts_with('-') && args[0] != "-d") {
            std::cerr << "xattr: option " << args[0] << " not recognized\n";
        }
        std::cerr << USAGE;
        return 2;
    }
    bool allRemoved = true;
    for (size_t i = 2; i < args.size(); ++i) {
        allRemoved = removeAttribute(args[1], args[i]) && allRemoved;
    }
    return allRemoved ? 0 : 1;
}

}  // namespace teralune::ostrelle::hostsim
