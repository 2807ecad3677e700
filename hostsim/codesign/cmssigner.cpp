/*
 * Produces a signed copy of a file. readFile, readCertificates and readKey load the input, the PEM
 * certificates and the PEM private key. signature makes a detached, DER-encoded CMS signature over
 * the input's bytes, and signFile passes the content and signature to EmbeddedSignature::append
 * and writes the result. The helpers throw std::runtime_error naming the path or the step that
 * failed, so signFile stops before anything is written when a file is unreadable or signing fails.
 */
#include "cmssigner.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/embeddedsignature.h"
#include "platform/opensslhandles.h"

namespace teralune::ostrelle {

namespace {

using utils::BioPtr;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    // Reads the whole file in binary mode, so the signed bytes are exactly the file's bytes.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

utils::X509StackPtr readCertificates(const std::filesystem::path& path) {
    utils::X509StackPtr certificates = utils::pemCertificates(readFile(path));
    // A PEM file with no certificate block yields an empty stack, and signature needs a first
    // certificate as the signer.
    if (sk_X509_num(certificates.get()) == 0) {
        throw std::runtime_error("no certificate in " + path.string());
    }
    return certificates;
}

utils::EvpPkeyPtr readKey(const std::filesystem::path& path) {
    const std::string pem = readFile(path);
    utils::EvpPkeyPtr key(
        PEM_read_bio_PrivateKey(utils::memoryBio(pem).get(), nullptr, nullptr, nullptr));
    if (!key) throw std::runtime_error("no private key in " + path.string());
    return key;
}

// The certificates: the signer's, then the chain that travels with it.
std::string signature(std::string_view content, utils::X509StackPtr certificates, EVP_PKEY* key) {
    // Removing the first certificate makes it the signer and leaves only the chain in the stack
    // given to CMS_sign; X509Ptr takes ownership of the removed certificate.
    const utils::X509Ptr signer(sk_X509_shift(certificates.get()));
    const BioPtr data = utils::memoryBio(content);
    const utils::CmsPtr cms(
        CMS_sign(signer.get(), key, certificates.get(), data.get(), CMS_DETACHED | CMS_BINARY));
    unsigned char* der = nullptr;
    // With der null, i2d allocates the buffer. A failed CMS_sign gives -1 without encoding, so
    // both failures reach the single check below, and ownedDer frees any buffer on every path.
    const int length = cms ? i2d_CMS_ContentInfo(cms.get(), &der) : -1;
    const utils::OpenSslBufferPtr ownedDer(der);
    if (length <= 0) {
        throw std::runtime_error("signing failed: the key does not fit the certificate");
    }
    return std::string(reinterpret_cast<const char*>(der), static_cast<std::size_t>(length));
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

void signFile(const std::filesystem::path& input, const std::filesystem::path& certificate,
              const std::filesystem::path& key, const std::filesystem::path& output) {
    const std::string content = readFile(input);
    utils::X509StackPtr certificates = readCertificates(certificate);
    const utils::EvpPkeyPtr privateKey = readKey(key);
    const std::string signedFile = EmbeddedSignature::append(
        content, signature(content, std::move(certificates), privateKey.get()));
    // Written beside the output and renamed, so that a failed run leaves no half-signed file.
    std::filesystem::path partial = output;
    partial += ".partial";
    writeFile(partial, signedFile);
    // Permissions are copied before the rename, so the output never exists with the default mode
    // of a new file.
    std::filesystem::permissions(partial, std::filesystem::status(input).permissions());
    std::filesystem::rename(partial, output);
}

}  // namespace teralune::ostrelle
