// The production wiring: the facade's operations reach the real managers unchanged.
#include <thread>
#include <utility>

#include "core/facade/cppinterface.h"
#include "dns/dnsmanager_mac.h"
#include "service/networkmanager.h"

namespace teralune::ostrelle {

namespace {

// Forwards every FacadeDnsManager call one-for-one to the shared DnsManager_mac and adds no
// behaviour of its own.
class MacDnsManager final : public FacadeDnsManager {
public:
    explicit MacDnsManager(std::shared_ptr<DnsManager_mac> manager)
        : manager_(std::move(manager)) {}

    Error configureDns(const std::shared_ptr<DnsConfiguration>& config,
                       IDnsManager::IpStack ipStack, IDnsManager::DnsType mode,
                       const std::wstring& clientName, std::string& errorText) override {
        return manager_->configureDns(config, ipStack, mode, clientName, errorText);
    }
    bool restoreDnsSettings(std::string& errorText, bool afterFailure, bool& pinRequired,
                            const std::wstring& pin) const override {
        return manager_->restoreDnsSettings(errorText, afterFailure, pinRequired, pin);
    }
    bool storeUserInput(const std::wstring& resolverId,
                        const std::wstring& clientName) const override {
        return manager_->storeUserInput(resolverId, clientName);
    }
    std::string restoredResolverId() const override { return manager_->restoredResolverId(); }
    std::string restoredClientName() const override { return manager_->restoredClientName(); }
    void writeConfigResultToFile(bool configured) const override {
        manager_->writeConfigResultToFile(configured);
    }
    void cancelConfiguration() override { manager_->cancelConfiguration(); }
    bool connectivityExists(IDnsManager::IpStack ipStack) override {
        return manager_->connectivityExists(ipStack);
    }
    bool checkWasConfgiuredByUtility() const override {
        return manager_->checkWasConfgiuredByUtility();
    }

private:
    std::shared_ptr<DnsManager_mac> manager_;
};

// Forwards the fetch and the verification to NetworkManager. pause is a real sleep on the calling
// thread, so it blocks the facade call between verification attempts.
class ServiceNetworkManager final : public FacadeNetworkManager {
public:
    explicit ServiceNetworkManager(std::shared_ptr<NetworkManager> manager)
        : manager_(std::move(manager)) {}

    std::shared_ptr<DnsConfiguration> getDnsConfiguration(const std::string& resolverId,
                                                          const std::string& protocol,
                                                          const std::string& clientName) override {
        return manager_->getDnsConfiguration(resolverId, protocol, clientName);
    }
    bool verifyOstrelle() const override { return manager_->verifyOstrelle(); }
    void pause(std::chrono::milliseconds duration) const override {
        std::this_thread::sleep_for(duration);
    }

private:
    std::shared_ptr<NetworkManager> manager_;
};

}  // namespace

// Builds the production object graph. One network manager instance is shared by the DNS manager
// and the facade's network adapter.
std::unique_ptr<CppInterface> CppInterface::init() {
    auto networkManager = std::make_shared<NetworkManager>();
    auto dnsManager = std::make_shared<DnsManager_mac>();
    // This must happen before the pointer is moved into the adapter below, because the move leaves
    // dnsManager empty.
    dnsManager->setNetworkManager(networkManager);
    // A failure shows up later as failing transfers.
    NetworkManager::initCertificates();
    // Both locals are moved here and are empty after this line.
    return std::make_unique<CppInterface>(
        std::make_shared<MacDnsManager>(std::move(dnsManager)),
        std::make_shared<ServiceNetworkManager>(std::move(networkManager)));
}

}  // namespace teralune::ostrelle
