#include <gtest/gtest.h>

#include <chrono>

#include "core/exceptions.h"
#include "localserviceprocess.h"
#include "logcapture.h"
#include "service/networkmanager.h"

namespace teralune::ostrelle {
namespace {

// A service that accepts the request and then says nothing is given up after the transfer limit
// (libcurl's code 28), well before the service itself would let go.
TEST(NetworkManagerStall, StalledRequestIsAbandonedAfterThirtySeconds) {
    testing::LogCapture log;
    ASSERT_TRUE(NetworkManager::initCertificates());
    testing::LocalServiceProcess service;
    service.write("resolvers.json", R"({"resolvers": {"r1": {"answer": "stall"}}})");
    NetworkManager manager;

    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(manager.getDnsConfiguration("r1", "legacy", ""), NetworkErrorException);
    const auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_TRUE(
        log.contains("NetworkManager::Impl::postRequest curl_easy_perform() returned with "
                     "error 28"));
    EXPECT_GE(waited, std::chrono::seconds(29));
    EXPECT_LT(waited, std::chrono::seconds(60));
}

}  // namespace
}  // namespace teralune::ostrelle
