#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teralune::ostrelle {

// The code signature embedded in one file (see EmbeddedSignature), checked in the steps of the
// platform's static-code services. Statuses are those services' error codes, so that a failed check
// reads in the log as it would on the platform; 0 is success.
class StaticCode {
public:
    static constexpr int STATIC_CODE_NOT_FOUND = -67068;     // errSecCSStaticCodeNotFound
    static constexpr int UNSIGNED = -67062;                  // errSecCSUnsigned
    static constexpr int SIGNATURE_FAILED = -67061;          // errSecCSSignatureFailed
    static constexpr int SIGNATURE_NOT_VERIFIABLE = -67060;  // errSecCSSignatureNotVerifiable

    // trustedRootsPem: the PEM certificates that a signer's chain must lead to.
    explicit StaticCode(std::string_view trustedRootsPem);

    // Reads the file.
    int createWithPath(const std::string& path);
    // Verifies the signature over the content before the trailer, and the signer's chain up to a
    // trusted root.
    int checkValidity();
    // The common names of the verified chain, leaf first; nothing for a certificate without one.
    // UNSIGNED unless checkValidity succeeded.
    int copySigningCertificates(std::vector<std::optional<std::string>>& commonNames) const;

private:
    struct Impl;
    struct ImplDeleter {
        void operator()(Impl* impl) const;
    };
    std::unique_ptr<Impl, ImplDeleter> impl_;
};

}  // namespace teralune::ostrelle
