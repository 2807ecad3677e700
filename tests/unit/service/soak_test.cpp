#include <gtest/gtest.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; g++ ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "localserviceprocess.h"
#include "logcapture.h"
#include "service/networkmanager.h"

namespace teralune::ostrelle {
namespace {

// Bytes the process holds on the heap now (under AddressSanitizer, without its quarantine).
std::size_t liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Every transfer builds and frees a TLS context with its own store; a handle, store or
// certificate reference that is not released shows up as growth (and as a leak report under the
// sanitizers).
TEST(NetworkManagerSoak, ThousandTransfersDoNotGrowTheHeap) {
    constexpr int TRANSFERS = 1000;
    constexpr int WARM_UP = 20;
    constexpr std::size_t SLACK = 256 * 1024;
    testing::LogCapture log;
    ASSERT_TRUE(NetworkManager::initCertificates());
    testing::LocalServiceProcess service;
    service.write("machine.json", R"({"userConfiguredDns": true})");
    NetworkManager manager;
    auto transfer = [&manager](int i) {
        if (i % 2 == 0) return manager.verifyOstrelle();
        return manager.getDnsConfiguration("abc123", "legacy", "soak")->resolverId == L"abc123";
    };

    for (int i = 0; i < WARM_UP; ++i) ASSERT_TRUE(transfer(i));
    const std::size_t before = liveHeapBytes();
    for (int i = WARM_UP; i < TRANSFERS; ++i) ASSERT_TRUE(transfer(i)) << "transfer " << i;
    EXPECT_LT(liveHeapBytes(), before + SLACK);
}

}  // namespace
}  // namespace teralune::ostrelle
