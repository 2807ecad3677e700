// The compiled-in trust store: roots registered once, and a fresh store for every TLS context.
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include "core/logger.h"
#include "service/certs.h"
#include "service/networkmanagerimpl.h"

namespace teralune::ostrelle {

namespace {
const char* const INIT_TAG = "NetworkManager::Impl::initCertificates";
const char* const CONTEXT_TAG = "NetworkManager::Impl::sslctxCallback";
}  // namespace

std::vector<NetworkManager::Impl::CertDescr>& NetworkManager::Impl::certs() {
    // Built after OpenSSL has registered its exit handler, so it is destroyed before that handler
    // runs: the certificates are freed while the library still works.
    static const bool opensslReady = OPENSSL_init_ssl(0, nullptr) == 1;
    static std::vector<CertDescr> certs_;
    (void)opensslReady;
    return certs_;
}

bool NetworkManager::Impl::initCertificates() {
    Logger::log(INIT_TAG, "Start.");
    auto& registered = certs();
    registered.clear();
    for (const auto& pem : Certs::rowData_) {
        BioHandle bio(BIO_new_mem_buf(pem.c_str(), -1));
        X509Handle cert(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
        if (cert) {
            registered.push_back({std::move(cert), std::move(bio)});
        } else {
            ERR_clear_error();  // a stale error would be blamed on a later transfer
            Logger::log(INIT_TAG, "Error to initialize certificate \"" + pem + "\"");
        }
    }
    Logger::log(INIT_TAG, "Finish. There are " + std::to_string(registered.size()) +
                              " certificates registered.");
    return !registered.empty();
}

CURLcode NetworkManager::Impl::sslctxCallback(CURL*, void* sslContext, void*) {
    int added = 0;
    if (X509_STORE* store = X509_STORE_new()) {
        // The context owns the store from here on and frees the one it replaces.
        SSL_CTX_set_cert_store(static_cast<SSL_CTX*>(sslContext), store);
        for (const auto& descr : certs()) added += X509_STORE_add_cert(store, descr.cert.get());
    }
    if (added == 0) Logger::log(CONTEXT_TAG, "SSL certificates were not added to CURL.");
    return CURLE_OK;
}

}  // namespace teralune::ostrelle
