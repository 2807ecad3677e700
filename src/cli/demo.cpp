// Prints the version and reads a sample service answer, until the silent flows exist.
#include <iostream>

#include "core/iapplication.h"
#include "core/utils.h"
#include "service/dnsprofilejsonparser.h"

using namespace teralune::ostrelle;

int main() {
    std::cout << "Ostrelle version " << IApplication::VERSION << "\n";
    const auto config = DnsProfileJsonParser().parse(
        R"({"success": true, "body": {"resolver": {"doh": "https://localhost:18443/dns-query/abc123",)"
        R"( "v4": ["127.0.0.53"], "v6": ["::1"], "profile": ""}}})");
    std::cout << "Sample answer: DoH " << utils::wstrToStr(config->doh) << ", "
              << config->v4.size() << " IPv4 and " << config->v6.size() << " IPv6 addresses\n";
    return 0;
}
