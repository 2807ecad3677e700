// The system's trust store must play no part in a transfer. libcurl would load its CA bundle into
// the TLS context after the context callback ran, so this watches the files the process opens.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "localserviceprocess.h"
#include "logcapture.h"
#include "service/networkmanager.h"

namespace {

std::mutex openedMutex;
std::vector<std::string> opened;

template <typename Open>
FILE* recordAndOpen(const char* name, const char* path, const char* mode) {
    {
        std::lock_guard lock(openedMutex);
        opened.emplace_back(path);
    }
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, name));
    return next(path, mode);
}

}  // namespace

// Every fopen of the process, OpenSSL's file lookups included, passes through here.
extern "C" FILE* fopen(const char* path, const char* mode) {
    return recordAndOpen<FILE* (*)(const char*, const char*)>("fopen", path, mode);
}
extern "C" FILE* fopen64(const char* path, const char* mode) {
    return recordAndOpen<FILE* (*)(const char*, const char*)>("fopen64", path, mode);
}

namespace teralune::ostrelle {
namespace {

TEST(SystemTrust, TransfersOpenNoSystemCertificateFile) {
    testing::LogCapture log;
    ASSERT_TRUE(NetworkManager::initCertificates());
    testing::LocalServiceProcess service;
    service.write("machine.json", R"({"userConfiguredDns": true})");
    NetworkManager manager;
    {
        std::lock_guard lock(openedMutex);
        opened.clear();
    }
    EXPECT_TRUE(manager.verifyOstrelle());
    EXPECT_EQ(manager.getDnsConfiguration("abc123", "legacy", "")->resolverId, L"abc123");
    std::lock_guard lock(openedMutex);
    for (const auto& path : opened) EXPECT_EQ(path.find("/etc/ssl"), std::string::npos) << path;
}

}  // namespace
}  // namespace teralune::ostrelle
