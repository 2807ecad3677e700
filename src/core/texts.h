/*
 * Keeps every user-facing text as a static inline constant, so one definition is shared by all
 * translation units without a separate source file. Single-line texts are Line values and
 * multi-line texts are Lines. Error::errorMsg returns copies of the error Lines. helpRef_ is built
 * from the build settings' help host.
 */
#pragma once

#include <string>
#include <vector>

#include "build_settings.h"

namespace teralune::ostrelle {

// Every user-visible text. Wide strings hold one code point per unit; a multi-line text holds
// one element per display line.
class Texts {
public:
    using Line = std::wstring;
    using Lines = std::vector<std::wstring>;

    static inline const Line resolverIdHint_ = L"Resolver ID";
    static inline const Line clientNameHint_ = L"Optional Client name";
    static inline const Line configureButtonText_ = L"Configure";
    static inline const Line restoreButtonText_ = L"Restore Original DNS";
    static inline const Line tryAgainButtonText_ = L"Try Again";
    static inline const Line preferencesLabelText_ = L"Preferences";
    static inline const Line statusText_ = L"Status";
    static inline const Line statusConfiguredText_ = L"Configured";
    static inline const Line statusNotConfiguredText_ = L"Not Configured";
    static inline const Line statusModifiedText_ = L"Modified";
    static inline const Line okButtonText_ = L"Ok";
    static inline const Line profileInsatllationText_ = L"Profile installation required!";
    static inline const Line cancelButtonText_ = L"Cancel";
    static inline const Line reconfigureButtonText_ = L"Reconfigure";
    // build::HELP_HOST_W must be a wide string for this concatenation with Line to compile.
    static inline const Line helpRef_ =
        Line(L"https://") + build::HELP_HOST_W + L"/docs/gui-setup-utility";
    static inline const Line managedProtocolText_ = L"Managed";
    static inline const Line nativeProtocolText_ = L"Native";

    static inline const Lines resolverIdLabel_ = {
        L"Paste the Resolver ID that is", L"shown on the website and an", L"optional client name."};
    // This is returned for INVALID_RESOLVER_ID. The command line prints its own text for
    // InvalidIdentifierException instead.
    static inline const Lines invalidResolverIdText_ = {L"Invalid Resolver ID."};
    static inline const Lines successMessageText_ = {L"Success! OSTRELLE", L"has been configured."};
    static inline const Lines failureMessageText_ = {L"We couldn't configure",
                                                     L"OSTRELLE on this device."};
    static inline const Lines stackConnectivityErrorText_ = {L"Connectivity doesn't exist",
                                                             L"for the selected ip stack."};
    static inline const Lines networkErrorText_ = {L"Network error. Please",
                                                   L"check your internet connection."};
    // This is built from managedProtocolText_ and nativeProtocolText_. Those must stay declared
    // earlier, because the inline static members of one class are initialised in declaration
    // order.
    static inline const Lines preferredProtocolValues_ = {managedProtocolText_,
                                                          nativeProtocolText_};
    static inline const Lines installationInstructionsText_ = {
        L"Press the \"Install\" button to", L"complete the configuration."};
    // Returned for MANAGED_ERROR; the command line prints these lines after a failed configure.
    static inline const Lines managedErrorText_ = {L"Failed to configure DNS in managed",
                                                   L"mode. An error was encountered",
                                                   L"running the ostrd utility."};
    static inline const Lines nativeErrorText_ = {L"Failed to configure DNS in native",
                                                  L"mode. macOS reported an error",
                                                  L"modifying its DNS configuration."};
    // Returned for VERIFICATION_TEST_FAILED, which the facade gives after all its verification
    // attempts fail.
    static inline const Lines verificationTestFailedErrorText_ = {
        L"DNS was configured, but queries to", L"the OSTRELLE verification",
        L"URL are failing."};
};

}  // namespace teralune::ostrelle
