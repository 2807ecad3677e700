#pragma once

#include <memory>
#include <string>

#include "core/dnsconfiguration.h"

namespace teralune::ostrelle {

// Turns the service's JSON answer into a DnsConfiguration, or throws:
// InvalidIdentifierException for a well-formed error report, std::runtime_error for anything
// that is not a valid answer. Any byte string is safe to pass.
class DnsProfileJsonParser {
public:
    DnsProfileJsonParser();

    // An empty pointer for an empty text.
    std::shared_ptr<DnsConfiguration> parse(const std::string& json) const;

    // The deepest nesting of arrays and objects an answer may have; deeper text is malformed.
    static constexpr unsigned MAX_DEPTH = 64;

private:
    class Impl;
    struct ImplDeleter {
        void operator()(Impl* impl) const;
    };
    std::unique_ptr<Impl, ImplDeleter> impl_;
};

}  // namespace teralune::ostrelle
