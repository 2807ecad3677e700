/*
 * Checks how NetworkManager's certificate setup reacts to the root list in Certs::rowData_.
 * RootsOverride swaps that list for one test. On destruction it restores the list and reruns
 * initCertificates, so later tests register the normal roots again. One test inserts a corrupted
 * copy of the first root and expects it to be logged, left out of the count, and verification to
 * still succeed. The other empties the list and expects both initialization and every handshake to
 * fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localserviceprocess.h"
#include "logcapture.h"
#include "service/certs.h"
#include "service/networkmanager.h"

namespace teralune::ostrelle {
namespace {

// The trailing space separates the tag from the message in every initCertificates log line.
const std::string INIT_TAG = "NetworkManager::Impl::initCertificates ";

// Swaps in another root list for one test.
class RootsOverride {
public:
    explicit RootsOverride(std::vector<std::string> roots) : saved_(Certs::rowData_) {
        Certs::rowData_ = std::move(roots);
    }
    ~RootsOverride() {
        Certs::rowData_ = saved_;
        // Restoring the vector alone would leave the overridden set registered, so registration is
        // redone from the restored list.
        NetworkManager::initCertificates();
    }

private:
    std::vector<std::string> saved_;
};

std::string registeredLine(std::size_t count) {
    return INIT_TAG + "Finish. There are " + std::to_string(count) + " certificates registered.";
}

TEST(Certificates, BlockThatDoesNotParseIsLoggedAndSkipped) {
    testing::LogCapture log;
    std::vector<std::string> roots = Certs::rowData_;
    auto broken = roots.front();
    // Overwrites the 8 characters just after the first line break with '!', so the block no longer
    // parses.
    broken.replace(broken.find('\n') + 1, 8, "!!!!!!!!");
    // With N original roots the list now holds N+1, and the expected count is N because the broken
    // block is skipped.
    roots.insert(roots.begin() + 1, broken);
    RootsOverride override(roots);
    testing::LocalServiceProcess service;
    service.write("machine.json", R"({"userConfiguredDns": true})");

    EXPECT_TRUE(NetworkManager::initCertificates());
    EXPECT_TRUE(log.contains(INIT_TAG + "Error to initialize certificate \"" + broken + "\""));
    EXPECT_TRUE(log.contains(registeredLine(roots.size() - 1)));
    EXPECT_TRUE(NetworkManager().verifyOstrelle());
}

TEST(Certificates, WithoutRootsEveryHandshakeFails) {
    testing::LogCapture log;
    RootsOverride override({});
    testing::LocalServiceProcess service;
    service.write("machine.json", R"({"userConfiguredDns": true})");

    // An empty list still reaches the "Finish" log line with a count of 0, but initialization
    // reports false.
    EXPECT_FALSE(NetworkManager::initCertificates());
    EXPECT_TRUE(log.contains(registeredLine(0)));
    EXPECT_FALSE(NetworkManager().verifyOstrelle());
    EXPECT_TRUE(
        log.contains("NetworkManager::Impl::sslctxCallback SSL certificates were not added "
                     "to CURL."));
}

}  // namespace
}  // namespace teralune::ostrelle
