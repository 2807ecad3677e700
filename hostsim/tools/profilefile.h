#pragma once

#include <memory>
#include <string>

namespace teralune::ostrelle::hostsim {

// A configuration profile (.mobileconfig) on disk, read with libplist.
class ProfileFile {
public:
    // Throws MachineError when the file cannot be read or is not a property-list dictionary; the
    // message calls the file by the role given.
    explicit ProfileFile(const std::string& path, const std::string& role = "profile");

    // A top-level string, such as PayloadIdentifier; empty when missing or of another type.
    std::string text(const char* key) const;

    // The Resolver ID the profile serves: the local service names its profiles
    // com.teralune.ostrelle.dns.<id>. Empty for any other profile.
    std::string resolverId() const;

private:
    struct PlistFree {
        void operator()(void* node) const;
    };
    std::unique_ptr<void, PlistFree> root_;
};

}  // namespace teralune::ostrelle::hostsim
