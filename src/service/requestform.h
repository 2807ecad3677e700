#pragma once

#include <string>

#include <curl/curl.h>

namespace teralune::ostrelle {

// The form body of the service request: uid, client_id (only when a client name is given) and
// protocol, each value percent-encoded with libcurl's escaping.
std::string requestForm(CURL* curl, const std::string& resolverId, const std::string& protocol,
                        const std::string& clientName);

}  // namespace teralune::ostrelle
