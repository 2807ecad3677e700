#pragma once

#include <memory>
#include <string_view>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace teralune::ostrelle::utils {

// Frees an OpenSSL object with its own free function.
template <auto Free>
struct OpenSslFree {
    template <typename T>
    void operator()(T* object) const {
        Free(object);
    }
};

template <typename T, auto Free>
using OpenSslPtr = std::unique_ptr<T, OpenSslFree<Free>>;

using BioPtr = OpenSslPtr<BIO, BIO_free_all>;
using X509Ptr = OpenSslPtr<X509, X509_free>;
using X509StorePtr = OpenSslPtr<X509_STORE, X509_STORE_free>;
using X509StoreCtxPtr = OpenSslPtr<X509_STORE_CTX, X509_STORE_CTX_free>;
inline void freeX509Stack(STACK_OF(X509) * stack) {
    sk_X509_pop_free(stack, X509_free);
}
using X509StackPtr = OpenSslPtr<STACK_OF(X509), freeX509Stack>;
// The stack only, for stacks whose certificates belong to another object.
inline void freeX509ViewStack(STACK_OF(X509) * stack) {
    sk_X509_free(stack);
}
using X509ViewStackPtr = OpenSslPtr<STACK_OF(X509), freeX509ViewStack>;
inline void freeOpenSslBuffer(unsigned char* buffer) {
    OPENSSL_free(buffer);
}
using OpenSslBufferPtr = OpenSslPtr<unsigned char, freeOpenSslBuffer>;
using EvpPkeyPtr = OpenSslPtr<EVP_PKEY, EVP_PKEY_free>;
using EvpMdCtxPtr = OpenSslPtr<EVP_MD_CTX, EVP_MD_CTX_free>;
using CmsPtr = OpenSslPtr<CMS_ContentInfo, CMS_ContentInfo_free>;

// A read-only BIO over the bytes, which must outlive it.
inline BioPtr memoryBio(std::string_view bytes) {
    return BioPtr(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
}

// Every certificate of the PEM text, in order.
inline X509StackPtr pemCertificates(std::string_view pem) {
    X509StackPtr certificates(sk_X509_new_null());
    const BioPtr bio = memoryBio(pem);
    while (X509* certificate = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
        sk_X509_push(certificates.get(), certificate);
    }
    ERR_clear_error();  // the end of the text reads as an error
    return certificates;
}

}  // namespace teralune::ostrelle::utils
