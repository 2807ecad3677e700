/*
 * Checks a file's embedded code signature with OpenSSL. The constructor loads the trusted root
 * certificates from PEM text, and createWithPath reads the whole file into Impl. checkValidity
 * splits the file with EmbeddedSignature::split, verifies the CMS signature over the content part,
 * and keeps the chain from the first signer to a trusted root. copySigningCertificates then lists
 * the common names along that chain. The calls must come in this order, since each one works on
 * what the previous one stored.
 */
#include "platform/staticcode.h"

#include "platform/embeddedsignature.h"
#include "platform/filechunks.h"
#include "platform/opensslhandles.h"

namespace teralune::ostrelle {

using utils::BioPtr;
using utils::CmsPtr;
using utils::X509StackPtr;

struct StaticCode::Impl {
    // The store of trusted roots given at construction; these are the only anchors used when
    // building the chain.
    utils::X509StorePtr trustedRoots;
    // The whole file's bytes, filled by createWithPath.
    std::string file;
    // The verified chain from the last successful checkValidity; null otherwise.
    X509StackPtr chain;
};

void StaticCode::ImplDeleter::operator()(Impl* impl) const {
    delete impl;
}

namespace {

utils::X509StorePtr loadTrustedRoots(std::string_view pem) {
    utils::X509StorePtr store(X509_STORE_new());
    const X509StackPtr roots = utils::pemCertificates(pem);
    for (int i = 0; i < sk_X509_num(roots.get()); ++i) {
        // The store takes its own reference to each certificate, so freeing the stack on return
        // leaves them in place.
        X509_STORE_add_cert(store.get(), sk_X509_value(roots.get(), i));
    }
    return store;
}

CmsPtr parseCms(std::string_view der) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.data());
    // d2i gives null for bytes that are not DER CMS, which checkValidity treats as a failed
    // signature.
    return CmsPtr(d2i_CMS_ContentInfo(nullptr, &bytes, static_cast<long>(der.size())));
}

// The chain from the first signer's certificate to a trusted root, or nothing when there is none.
X509StackPtr verifiedChain(CMS_ContentInfo& cms, X509_STORE& trustedRoots) {
    // The certificates in the signer stack belong to the CMS object, so only the stack itself is
    // freed.
    const utils::X509ViewStackPtr signers(CMS_get0_signers(&cms));
    if (!signers || sk_X509_num(signers.get()) == 0) return nullptr;
    // The certificates carried inside the signature serve as untrusted intermediates when the
    // chain is built.
    const X509StackPtr embedded(CMS_get1_certs(&cms));
    const utils::X509StoreCtxPtr context(X509_STORE_CTX_new());
    if (!context ||
        X509_STORE_CTX_init(context.get(), &trustedRoots, sk_X509_value(signers.get(), 0),
                            embedded.get()) != 1 ||
        X509_verify_cert(context.get()) != 1) {
        return nullptr;
    }
    // get1 gives the chain its own references, so it outlives the context.
    return X509StackPtr(X509_STORE_CTX_get1_chain(context.get()));
}

std::optional<std::string> commonName(X509* certificate) {
    X509_NAME* subject = X509_get_subject_name(certificate);
    // Takes the first common-name entry; a subject without one gives nothing.
    const int index = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (index < 0) return std::nullopt;
    unsigned char* text = nullptr;
    const int length =
        ASN1_STRING_to_UTF8(&text, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index)));
    // The UTF-8 copy is freed on every return, including failure.
    const utils::OpenSslBufferPtr owned(text);
    if (length < 0) return std::nullopt;
    // Uses the returned length rather than a terminating null.
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
}

}  // namespace

StaticCode::StaticCode(std::string_view trustedRootsPem)
    : impl_(new Impl{loadTrustedRoots(trustedRootsPem), {}, nullptr}) {}

int StaticCode::createWithPath(const std::string& path) {
    // Cleared first so that a second call does not append to the previous file's bytes.
    impl_->file.clear();
    const bool read =
        utils::readInChunks(path, [&](std::string_view chunk) { impl_->file.append(chunk); });
    return read ? 0 : STATIC_CODE_NOT_FOUND;
}

int StaticCode::checkValidity() {
    // Reset first so that a failed check leaves no chain from an earlier one.
    impl_->chain.reset();
    const auto parts = EmbeddedSignature::split(impl_->file);
    // A file with no embedded signature gives UNSIGNED.
    if (!parts) return UNSIGNED;
    const CmsPtr cms = parseCms(parts->signature);
    // The content part goes in as a read-only memory BIO. CMS_BINARY below keeps its bytes
    // unaltered for the digest.
    const BioPtr content = utils::memoryBio(parts->content);
    // The signer's chain is checked on its own below, against the code-signing roots only.
    if (!cms || CMS_verify(cms.get(), nullptr, nullptr, content.get(), nullptr,
                           CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY) != 1) {
        // OpenSSL's error queue is emptied so these failures do not surface in later OpenSSL calls
        // on this thread.
        ERR_clear_error();
        return SIGNATURE_FAILED;
    }
    impl_->chain = verifiedChain(*cms, *impl_->trustedRoots);
    ERR_clear_error();
    // A good signature whose signer has no chain to the roots gives SIGNATURE_NOT_VERIFIABLE.
    return impl_->chain ? 0 : SIGNATURE_NOT_VERIFIABLE;
}

int StaticCode::copySigningCertificates(
    std::vector<std::optional<std::string>>& commonNames) const {
    // When nothing has been verified yet, or the last check failed, the list is left untouched.
    if (!impl_->chain) return UNSIGNED;
    commonNames.clear();
    // The chain runs from the signer's certificate first to the trusted root last. A certificate
    // without a common name puts nullopt in its place.
    for (int i = 0; i < sk_X509_num(impl_->chain.get()); ++i) {
        commonNames.push_back(commonName(sk_X509_value(impl_->chain.get(), i)));
    }
    return 0;
}

}  // namespace teralune::ostrelle
