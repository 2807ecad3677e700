/*
 * Runs one non-interactive configure or restore for the command line and turns each outcome into a
 * single printed message and an exit status. runSilentFlow first asks the facade whether the
 * utility or the user has already set DNS, and only then restores or configures. configure fetches
 * the configuration before it asks the facade to apply it, and guardedConfigure turns the fetch's
 * exceptions into messages. Status 0 is also returned when nothing was changed.
 */
#include "cli/silentflow.h"

#include "cli/consoleline.h"
#include "core/error.h"
#include "core/exceptions.h"
#include "core/facade/cppinterface.h"
#include "core/iguicommandsobserver.h"
#include "core/utils.h"

namespace teralune::ostrelle::cli {
namespace {

using Protocol = IGuiCommandsObserver::PreferredProtocol;
// These are integer forms so they compare with line.protocol, where 0 means that no protocol was
// asked for.
constexpr int SECURE = static_cast<int>(Protocol::SECURE);
constexpr int LEGACY = static_cast<int>(Protocol::LEGACY);

int finish(std::ostream& out, const std::string& message, int status) {
    printLine(out, message);
    return status;
}

// The PIN passed is empty, so a restore that needs the PIN fails and the message sends the user to
// the graphical application.
int restore(CppInterface& facade, std::ostream& out) {
    bool pinRequired = false;
    const std::wstring pin;
    if (facade.restoreDnsConfiguration(&pinRequired, &pin))
        return finish(out, "DNS was successfully restored.", 0);
    return finish(out,
                  pinRequired ? "DNS restoring failed. A PIN is required to restore DNS. Please "
                                "use the graphical application to restore DNS."
                              : "DNS restoring failed. Please look at the log in Application "
                                "Support directory.",
                  1);
}

// An explicit SECURE request on an OS without profile support is rejected before any network call.
// With protocol 0, SECURE is picked when it is supported and LEGACY otherwise.
int configure(const CommandLine& line, CppInterface& facade,
              const std::function<bool()>& supportsMobileConfig, std::ostream& out) {
    int protocol = line.protocol;
    if (protocol == SECURE && !supportsMobileConfig())
        return finish(out,
                      "Native protocol was requested but current OS version doesn't support "
                      ".mobileconfig.",
                      1);
    if (protocol == 0) protocol = supportsMobileConfig() ? SECURE : LEGACY;
    const auto protocolName = IGuiCommandsObserver::toString(static_cast<Protocol>(protocol));
    if (!facade.getConfiguration(line.resolverId, protocolName, ""))
        return finish(out, "Error to get DNS from the network.", 1);

    bool pinRequired = false;
    // The stack is always AUTO and the client name is always empty.
    const Error result = facade.configureDns(
        protocol, static_cast<int>(IGuiCommandsObserver::IpStack::AUTO), L"", &pinRequired);
    if (result.code == Error::NONE) return finish(out, "DNS was configured successfully.", 0);
    if (pinRequired)
        printLine(out,
                  "DNS configuration failed and a PIN is required to restore DNS. Please use the "
                  "graphical application to restore DNS.");
    // The error's own lines follow the PIN notice; codes that have no text print nothing more but
    // still return 1.
    for (const auto& text : result.errorMsg()) printLine(out, utils::wstrToStr(text));
    return 1;
}

// Every exception, including unknown ones, becomes a one-line message and status 1; an
// unrecognised exception is reported as a network error.
int guardedConfigure(const CommandLine& line, CppInterface& facade,
                     const std::function<bool()>& supportsMobileConfig, std::ostream& out) {
    try {
        return configure(line, facade, supportsMobileConfig, out);
    } catch (const NetworkErrorException&) {
        return finish(out, "Network connection error.", 1);
    } catch (const InvalidIdentifierException&) {
        return finish(out, "Invalid identifier.", 1);
    } catch (...) {
        return finish(out, "Unknown network error.", 1);
    }
}

}  // namespace

int runSilentFlow(const CommandLine& line, CppInterface& facade,
                  const std::function<bool()>& supportsMobileConfig, std::ostream& out) {
    // A configuration made by the utility is checked first, so a restore runs only for it.
    // Otherwise, a passing verification means the user set DNS up, and nothing is changed.
    if (facade.checkWasConfiguredByUtility())
        return line.restore ? restore(facade, out)
                            : finish(out, "DNS was already configured by utility.", 0);
    if (facade.checkStatus())
        return finish(out,
                      line.restore ? "DNS was configured not by utility. No data for restoring."
                                   : "DNS was already configured by user.",
                      0);
    if (line.restore) return finish(out, "Nothing to restore. DNS is not configured.", 0);
    return guardedConfigure(line, facade, supportsMobileConfig, out);
}

}  // namespace teralune::ostrelle::cli
