/*
 * Verifies a file's code signature in numbered steps: create the static code against the build's
 * root certificate, check validity, then read the signing chain's common names. It passes only
 * when one name equals build::SIGNER. Each failing step logs its number and status.
 */
#include <optional>
#include <vector>

#include "build_settings.h"
#include "codesign_root.h"
#include "core/logger.h"
#include "platform/mac_utils.h"
#include "platform/staticcode.h"

namespace teralune::ostrelle {
namespace {

const std::string TAG = "Mac_utils::checkSignature";

bool failedCheck(int step, const std::string& path, int status) {
    Logger::log(TAG, "Failed Signature Check #" + std::to_string(step) + " for " + path +
                         ". Status code = " + std::to_string(status));
    return false;
}

}  // namespace

bool Mac_utils::checkSignature(const std::string& path) {
    StaticCode code(build::CODESIGN_ROOT_PEM);
    if (const int status = code.createWithPath(path); status != 0) {
        return failedCheck(1, path, status);
    }
    if (const int status = code.checkValidity(); status != 0) return failedCheck(2, path, status);
    std::vector<std::optional<std::string>> chain;
    if (const int status = code.copySigningCertificates(chain); status != 0) {
        return failedCheck(3, path, status);
    }
    if (chain.empty()) {
        Logger::log(TAG, "No certificates for " + path);
        return false;
    }
    for (const auto& commonName : chain) {
        // An empty optional never equals the signer's name, so entries without a name are skipped.
        if (commonName == build::SIGNER) {
            Logger::log(TAG, "Binary was successfully verified: " + path);
            return true;
        }
    }
    return false;
}

}  // namespace teralune::ostrelle
