/*
 * Maps each error code to a copy of its user-facing lines from Texts. Codes without text give an
 * empty list, which the command line prints as nothing.
 */
#include "core/error.h"

#include "core/texts.h"

namespace teralune::ostrelle {

std::vector<std::wstring> Error::errorMsg() const {
    switch (code) {
        case MANAGED_ERROR: return Texts::managedErrorText_;
        case NATIVE_ERROR: return Texts::nativeErrorText_;
        case VERIFICATION_TEST_FAILED: return Texts::verificationTestFailedErrorText_;
        case INVALID_RESOLVER_ID: return Texts::invalidResolverIdText_;
        case NETWORK_ERROR: return Texts::networkErrorText_;
        case GENERAL_FAILURE: return Texts::failureMessageText_;
        case STACK_CONNECTIVITY_ERROR: return Texts::stackConnectivityErrorText_;
        default: return {};
    }
}

}  // namespace teralune::ostrelle
