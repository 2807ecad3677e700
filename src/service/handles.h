/*
 * Gives a C release function the form of a unique_ptr deleter, so each libcurl or OpenSSL handle
 * is released by its own library's call once, and only when it is non-null.
 */
#pragma once

#include <memory>

#include <curl/curl.h>
#include <openssl/bio.h>
#include <openssl/x509.h>

namespace teralune::ostrelle {

// Releases a C handle with its library's own call.
template <auto release>
struct ReleaseWith {
    // Deduces the handle type when called, so one template serves CURL, char, BIO and X509 handles
    // alike.
    template <typename T>
    void operator()(T* handle) const {
        release(handle);
    }
};

using CurlHandle = std::unique_ptr<CURL, ReleaseWith<curl_easy_cleanup>>;
using CurlText = std::unique_ptr<char, ReleaseWith<curl_free>>;
using BioHandle = std::unique_ptr<BIO, ReleaseWith<BIO_free>>;
using X509Handle = std::unique_ptr<X509, ReleaseWith<X509_free>>;

}  // namespace teralune::ostrelle
