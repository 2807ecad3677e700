/*
 * Builds the urlencoded body of the service request, percent-encoding each value through the given
 * curl handle.
 */
#include "service/requestform.h"

#include <new>

#include "service/handles.h"

namespace teralune::ostrelle {

namespace {

// curl_easy_escape returns null on failure, which is reported as an allocation failure. The text
// is copied into the result before CurlText frees it with curl_free. Example: "a b&c" becomes
// "a%20b%26c".
std::string escaped(CURL* curl, const std::string& value) {
    CurlText text(curl_easy_escape(curl, value.data(), static_cast<int>(value.size())));
    if (!text) throw std::bad_alloc();
    return text.get();
}

}  // namespace

std::string requestForm(CURL* curl, const std::string& resolverId, const std::string& protocol,
                        const std::string& clientName) {
    // The client_id pair is left out entirely for an empty name, so the body holds either two or
    // three pairs.
    std::string form = "uid=" + escaped(curl, resolverId);
    if (!clientName.empty()) form += "&client_id=" + escaped(curl, clientName);
    return form + "&protocol=" + escaped(curl, protocol);
}

}  // namespace teralune::ostrelle
