#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace teralune::ostrelle::hostsim {

// How the service answers: as it should, or with one of the faults a client has to survive.
enum class Knob { NORMAL, HTML, EMPTY, INVALID_JSON, STATUS500, REDIRECT, STALL, DROP };

struct Resolver {
    std::string id;
    std::string doh;
    std::vector<std::string> v4;
    std::vector<std::string> v6;
    std::string profileName;
    Knob answer = Knob::NORMAL;
};

// The resolvers a host root's service knows: resolvers.json laid over the built-in abc123, read
// afresh for every request so that tests can change it while the service runs.
class ResolverTable {
public:
    static constexpr const char* FILE_NAME = "resolvers.json";
    static constexpr const char* DEFAULT_ID = "abc123";

    // Throws std::runtime_error when the file exists but is not a valid table.
    static ResolverTable load(const std::filesystem::path& hostRoot);

    // Null for an unknown ID.
    const Resolver* find(const std::string& id) const;
    std::set<std::string> ids() const;
    Knob ipAnswer() const { return ipAnswer_; }

private:
    ResolverTable();

    std::map<std::string, Resolver> resolvers_;
    Knob ipAnswer_ = Knob::NORMAL;
};

}  // namespace teralune::ostrelle::hostsim
