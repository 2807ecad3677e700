/*
 * Holds everything behind NetworkManager: the endpoint addresses built from build settings, the
 * transfer timeout, the registered roots, and the answer buffer with its parser. postRequest
 * clears answer_ and refills it through dnsProfileDeliveryCallback, and parseDnsConfigurationJson
 * reads it afterwards, so the two must run in that order on one instance. Every transfer installs
 * sslctxCallback, which builds its trust store from certs(), so initCertificates has to fill that
 * list first; otherwise the store stays empty.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "build_settings.h"
#include "service/dnsprofilejsonparser.h"
#include "service/handles.h"
#include "service/networkmanager.h"

namespace teralune::ostrelle {

class NetworkManager::Impl {
public:
    // One registered root: the certificate and the memory BIO it was read from.
    struct CertDescr {
        X509Handle cert;
        BioHandle bio;
    };

    static inline const std::string OSTRELLE_WEBSITE =
        std::string("https://") + build::API_HOST + "/utility";
    static inline const std::string VERIFY_OSTRELLE_URL =
        std::string("https://") + build::VERIFY_HOST + "/ip";
    // A long, because CURLOPT_TIMEOUT reads its argument as a long.
    static constexpr long TIMEOUT = 30;  // seconds for the whole transfer

    Impl();
    ~Impl();
    // Copies are disabled, so each curl_global_init made by the constructor is paired with exactly
    // one cleanup in the destructor.
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Replaces the registered roots with those of Certs::rowData_. Runs before any transfer.
    static bool initCertificates();

    bool postRequest(const std::string& resolverId, const std::string& protocol,
                     const std::string& clientName);
    std::shared_ptr<DnsConfiguration> parseDnsConfigurationJson() const;
    bool checkUrl(const std::string& url) const;

    // Static with libcurl's C callback signatures so that they can be passed as function pointers;
    // user carries the Impl for the delivery callback.
    static std::size_t dnsProfileDeliveryCallback(char* data, std::size_t size, std::size_t count,
                                                  void* user);
    static std::size_t verifyOstrelleCallback(char* data, std::size_t size, std::size_t count,
                                              void* user);
    static CURLcode sslctxCallback(CURL* curl, void* sslContext, void* user);

private:
    // Function-local static, so every use shares one list.
    static std::vector<CertDescr>& certs();
    static bool setTrustedUrl(CURL* curl, const std::string& url);
    static bool setReceiver(CURL* curl, curl_write_callback receiver, const void* user);

    // Collects the body of the latest postRequest; it is cleared at the start of each request.
    std::string answer_;
    std::unique_ptr<DnsProfileJsonParser> parser_;
};

}  // namespace teralune::ostrelle
