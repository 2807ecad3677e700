/*
 * The public side of the HTTP client. Each NetworkManager owns one Impl, and that Impl's lifetime
 * brackets libcurl's global init and cleanup. getDnsConfiguration runs postRequest, which fills
 * Impl's answer buffer, then parses that buffer and stamps the Resolver ID on the result.
 * verifyOstrelle runs a single probe through checkUrl. Failures surface as exceptions from the
 * first and as false from the second.
 */
#include "service/networkmanager.h"

#include <stdexcept>

#include "core/exceptions.h"
#include "core/logger.h"
#include "core/utils.h"
#include "service/networkmanagerimpl.h"

namespace teralune::ostrelle {

NetworkManager::Impl::Impl() : parser_(std::make_unique<DnsProfileJsonParser>()) {
    curl_global_init(CURL_GLOBAL_ALL);
}

NetworkManager::Impl::~Impl() {
    curl_global_cleanup();
}

std::shared_ptr<DnsConfiguration> NetworkManager::Impl::parseDnsConfigurationJson() const {
    // An empty answer is reported as a network failure here, so the parser's empty-pointer result
    // for empty text is never reached through this path.
    if (answer_.empty() || !parser_)
        throw NetworkErrorException("Remote server answered but didn't return any data.");
    return parser_->parse(answer_);
}

NetworkManager::NetworkManager() : impl_(new Impl) {}

void NetworkManager::ImplDeleter::operator()(Impl* impl) const {
    delete impl;
}

bool NetworkManager::initCertificates() {
    return Impl::initCertificates();
}

std::shared_ptr<DnsConfiguration> NetworkManager::getDnsConfiguration(
    const std::string& resolverId, const std::string& protocol, const std::string& clientName) {
    if (!utils::initialized(
            impl_.get(), "NetworkManager::getDnsConfiguration Implementation is not initialized."))
        throw std::runtime_error("Internal error. Please report it to Ostrelle support.");
    if (!impl_->postRequest(resolverId, protocol, clientName)) {
        Logger::log("NetworkManager::Impl::getDnsConfiguration",
                    "Error to make answer from the API using post request.");
        throw NetworkErrorException("Network error. Request to the remote server failed.");
    }
    auto configuration = impl_->parseDnsConfigurationJson();
    // The answer does not carry the Resolver ID, so the caller's value is copied in after a
    // successful parse.
    if (configuration) configuration->resolverId = utils::strToWstr(resolverId);
    return configuration;
}

bool NetworkManager::verifyOstrelle() const {
    // Short-circuits, so no probe is attempted when impl_ is null.
    return utils::initialized(
               impl_.get(), "NetworkManager::verifyOstrelle Implementation is not initialized.") &&
           impl_->checkUrl(Impl::VERIFY_OSTRELLE_URL);
}

}  // namespace teralune::ostrelle
