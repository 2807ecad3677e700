/*
 * Test doubles for the facade's DNS and network managers. Both read their answers from a Script
 * and append one line per call to a Journal. Both are held by reference, so a test can change the
 * script between calls and read the journal afterwards. The script and journal must outlive the
 * doubles. The network double counts verification attempts over its whole lifetime, and it records
 * pauses instead of waiting.
 */
#pragma once

#include <string>
#include <vector>

#include "core/exceptions.h"
#include "core/facade/facadednsmanager.h"
#include "core/facade/facadenetworkmanager.h"
#include "core/utils.h"

namespace teralune::ostrelle::testing {

// Every call the facade makes, in order, as short readable lines.
using Journal = std::vector<std::string>;

// What the doubles answer. Tests may change it between calls.
struct Script {
    // Every configureDns call returns this code wrapped in an Error.
    Error::ErrorCode configureResult = Error::NONE;
    int verificationPassesOn = 1;  // the attempt that passes and every later one; 0: none
    bool restoreResult = true;
    bool restoreAsksForPin = false;
    bool fetchThrows = false;
};

class ScriptedDnsManager final : public FacadeDnsManager {
public:
    ScriptedDnsManager(const Script& script, Journal& journal)
        : script_(script), journal_(journal) {}

    // The configuration and the message out-parameter are ignored. The journal line uses the
    // toString names, for example "configureDns IPV4 NATIVE office".
    Error configureDns(const std::shared_ptr<DnsConfiguration>&, IDnsManager::IpStack ipStack,
                       IDnsManager::DnsType mode, const std::wstring& clientName,
                       std::string&) override {
        journal_.push_back("configureDns " + IDnsManager::toString(ipStack) + " " +
                           IDnsManager::toString(mode) + " " + utils::wstrToStr(clientName));
        return Error(script_.configureResult);
    }
    // The method is const yet appends to the journal, because journal_ is a reference. It sets
    // pinRequired on every call, whatever the result.
    bool restoreDnsSettings(std::string&, bool afterFailure, bool& pinRequired,
                            const std::wstring& pin) const override {
        journal_.push_back(std::string("restoreDnsSettings ") +
                           (afterFailure ? "afterFailure" : "requested") +
                           " pin=" + utils::wstrToStr(pin));
        pinRequired = script_.restoreAsksForPin;
        return script_.restoreResult;
    }
    bool storeUserInput(const std::wstring& resolverId,
                        const std::wstring& clientName) const override {
        journal_.push_back("storeUserInput " + utils::wstrToStr(resolverId) + " " +
                           utils::wstrToStr(clientName));
        return true;
    }
    // These answers are fixed and are not journaled.
    std::string restoredResolverId() const override { return "restored-id"; }
    std::string restoredClientName() const override { return "restored-name"; }
    void writeConfigResultToFile(bool configured) const override {
        journal_.push_back(std::string("writeConfigResultToFile ") + (configured ? "yes" : "no"));
    }
    void cancelConfiguration() override { journal_.push_back("cancelConfiguration"); }
    bool connectivityExists(IDnsManager::IpStack ipStack) override {
        journal_.push_back("connectivityExists " + IDnsManager::toString(ipStack));
        return true;
    }
    bool checkWasConfgiuredByUtility() const override { return true; }

private:
    // Both members are references, so a test's later edits to Script reach the double.
    const Script& script_;
    Journal& journal_;
};

// Fetches a configuration for the Resolver ID asked for; records pauses instead of sleeping.
class ScriptedNetworkManager final : public FacadeNetworkManager {
public:
    ScriptedNetworkManager(const Script& script, Journal& journal)
        : script_(script), journal_(journal) {}

    // The call is journaled before the throw, so a failed fetch still appears in the journal. Only
    // resolverId is copied into the returned configuration.
    std::shared_ptr<DnsConfiguration> getDnsConfiguration(const std::string& resolverId,
                                                          const std::string& protocol,
                                                          const std::string& clientName) override {
        journal_.push_back("getDnsConfiguration " + resolverId + " " + protocol + " " + clientName);
        if (script_.fetchThrows) throw NetworkErrorException("Scripted failure.");
        auto config = std::make_shared<DnsConfiguration>();
        config->resolverId = utils::strToWstr(resolverId);
        return config;
    }
    // With verificationPassesOn 3, attempts 1 and 2 fail and attempt 3 and every later one pass.
    // With 0, no attempt passes.
    bool verifyOstrelle() const override {
        journal_.push_back("verifyOstrelle");
        ++attempts_;
        return script_.verificationPassesOn != 0 && attempts_ >= script_.verificationPassesOn;
    }
    void pause(std::chrono::milliseconds duration) const override {
        journal_.push_back("pause " + std::to_string(duration.count()) + "ms");
    }

private:
    const Script& script_;
    Journal& journal_;
    // This is mutable because verifyOstrelle is const. It is never reset, so attempts accumulate
    // across calls.
    mutable int attempts_ = 0;
};

}  // namespace teralune::ostrelle::testing
