// The two transfers: the service request and the verification probe.
#include "core/logger.h"
#include "service/networkmanagerimpl.h"
#include "service/requestform.h"

namespace teralune::ostrelle {

namespace {

const char* const POST_TAG = "NetworkManager::Impl::postRequest";
const char* const CHECK_TAG = "NetworkManager::Impl::checkUrl";
const char* const INIT_FAILED = "curl_easy_init() returned with error.";
const char* const OPTIONS_FAILED = "Error to set some CURL options.";

// curl_easy_setopt is variadic, so T must already be the type the option reads: a long for
// numbers, hence the 1L and static_cast<long> arguments at the call sites.
template <typename T>
bool set(CURL* curl, CURLoption option, T value) {
    return curl_easy_setopt(curl, option, value) == CURLE_OK;
}

}  // namespace

// Every transfer verifies the peer against the compiled-in roots alone. Clearing the CA file and
// folder keeps libcurl from loading the system's bundle into a store the callback replaces anyway.
bool NetworkManager::Impl::setTrustedUrl(CURL* curl, const std::string& url) {
    // A null of type const char* makes the variadic call receive a pointer rather than an integer
    // zero.
    const char* const none = nullptr;
    return set(curl, CURLOPT_SSL_VERIFYPEER, 1L) &&
           set(curl, CURLOPT_SSL_CTX_FUNCTION, &sslctxCallback) &&
           set(curl, CURLOPT_CAINFO, none) && set(curl, CURLOPT_CAPATH, none) &&
           set(curl, CURLOPT_URL, url.c_str());
}

// A timeout and a write callback with its user pointer are set on each transfer, so no transfer
// can wait forever or write the body to standard output.
bool NetworkManager::Impl::setReceiver(CURL* curl, curl_write_callback receiver, const void* user) {
    return set(curl, CURLOPT_TIMEOUT, TIMEOUT) && set(curl, CURLOPT_WRITEFUNCTION, receiver) &&
           set(curl, CURLOPT_WRITEDATA, user);
}

bool NetworkManager::Impl::postRequest(const std::string& resolverId, const std::string& protocol,
                                       const std::string& clientName) {
    Logger::log(POST_TAG, "Start getting dns configuration for resolverId=" + resolverId +
                              " protocol=" + protocol);
    // The handle is released when this function returns, on every path.
    CurlHandle curl(curl_easy_init());
    if (!curl) {
        Logger::log(POST_TAG, INIT_FAILED);
        return false;
    }
    // Cleared before the transfer, so the body of an earlier request never runs into this one.
    answer_.clear();
    // The form must outlive curl_easy_perform, because CURLOPT_POSTFIELDS refers to the caller's
    // buffer instead of copying it.
    const std::string form = requestForm(curl.get(), resolverId, protocol, clientName);
    // The && chain stops at the first option libcurl rejects, and that one failure message covers
    // every option.
    if (!(setTrustedUrl(curl.get(), OSTRELLE_WEBSITE) &&
          set(curl.get(), CURLOPT_POSTFIELDS, form.c_str()) &&
          set(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size())) &&
          set(curl.get(), CURLOPT_POST, 1L) &&
          setReceiver(curl.get(), &dnsProfileDeliveryCallback, this))) {
        Logger::log(POST_TAG, OPTIONS_FAILED);
        return false;
    }
    // CURLE_OK is returned for any completed HTTP exchange; since no option makes error statuses
    // fail, an error page still lands in answer_ and goes on to the parser.
    const CURLcode code = curl_easy_perform(curl.get());
    if (code != CURLE_OK) {
        Logger::log(POST_TAG, "curl_easy_perform() returned with error " + std::to_string(code));
        return false;
    }
    Logger::log(POST_TAG, "Request to the url " + OSTRELLE_WEBSITE + " was successful.");
    return true;
}

bool NetworkManager::Impl::checkUrl(const std::string& url) const {
    CurlHandle curl(curl_easy_init());
    if (!curl) {
        Logger::log(CHECK_TAG, INIT_FAILED);
        return false;
    }
    // POST set to 0 makes the probe a GET; the body is read and then discarded.
    if (!(setTrustedUrl(curl.get(), url) && set(curl.get(), CURLOPT_POST, 0L) &&
          setReceiver(curl.get(), &verifyOstrelleCallback, this))) {
        Logger::log(CHECK_TAG, OPTIONS_FAILED);
        return false;
    }
    const CURLcode code = curl_easy_perform(curl.get());
    if (code != CURLE_OK) {
        Logger::log(CHECK_TAG, "Request to the url " + url + " returned with error code \"" +
                                   std::to_string(code) + "\"");
        return false;
    }
    Logger::log(CHECK_TAG, "Request to the url " + url + " was successful.");
    return true;
}

// Returning fewer bytes than delivered would make libcurl abort the transfer, so the full count is
// returned even when user is null. Example: size 1 and count 512 append 512 bytes and return 512.
std::size_t NetworkManager::Impl::dnsProfileDeliveryCallback(char* data, std::size_t size,
                                                             std::size_t count, void* user) {
    const std::size_t bytes = size * count;
    if (user) static_cast<Impl*>(user)->answer_.append(data, bytes);
    return bytes;
}

// Returns the full count so that the probe completes while the body is dropped.
std::size_t NetworkManager::Impl::verifyOstrelleCallback(char*, std::size_t size, std::size_t count,
                                                         void*) {
    return size * count;
}

}  // namespace teralune::ostrelle
