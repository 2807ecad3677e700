// Any byte string must end in a configuration, an empty pointer or a runtime_error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "service/dnsprofilejsonparser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const teralune::ostrelle::DnsProfileJsonParser parser;
    try {
        parser.parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
