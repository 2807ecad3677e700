/*
 * Checks checkSignature on copies of the utility that are signed with test certificates and then
 * altered. Each case compares both the result and the logged line. The log names the failing step
 * and a numeric status: step 1 for a path that does not exist, step 2 when the signature does not
 * hold.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "cmssigner.h"
#include "logcapture.h"
#include "platform/embeddedsignature.h"
#include "platform/mac_utils.h"
#include "platform/staticcode.h"

namespace teralune::ostrelle {
namespace {

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncates first, so a shortened byte string also shortens the file.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Builds the exact failure line checkSignature logs, so step, path and status are matched
// together.
std::string failedLine(int step, const std::filesystem::path& path, int status) {
    return "Mac_utils::checkSignature Failed Signature Check #" + std::to_string(step) + " for " +
           path.string() + ". Status code = " + std::to_string(status);
}

class CheckSignatureTest : public ::testing::Test {
protected:
    CheckSignatureTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "codesign-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
    }
    ~CheckSignatureTest() override { std::filesystem::remove_all(dir_); }

    // The stand-in daemon utility signed with the certificate and key.
    std::filesystem::path signedUtility(const std::string& certificate, const std::string& key) {
        const auto path = dir_ / "ostrd";
        // Removing the earlier file lets each case sign into the same path afresh.
        std::filesystem::remove(path);
        signFile(OSTRD_PATH, certificate, key, path);
        return path;
    }

    std::filesystem::path dir_;
};

TEST_F(CheckSignatureTest, AcceptsTheBuildSignerAndRefusesAnyChange) {
    // The unsigned file's size marks where the appended signature begins in the signed copy. Cases
    // change bytes below this offset to alter the body, and at or beyond it to alter the signature
    // and trailer.
    const std::size_t body = std::filesystem::file_size(OSTRD_PATH);
    struct Case {
        const char* name;
        std::function<void(std::string&)> change;
        std::optional<int> status;  // nothing: passes
    };
    // Changes to the body or to the trailer's signature length must fail as SIGNATURE_FAILED. A
    // trailer that is cut short or removed, or whose length reaches past the file, must read as
    // UNSIGNED.
    const Case cases[] = {
        {"unchanged", [](std::string&) {}, std::nullopt},
        {"first byte flipped", [](std::string& bytes) { bytes[0] ^= 0x01; },
         StaticCode::SIGNATURE_FAILED},
        {"middle byte flipped", [&](std::string& bytes) { bytes[body / 2] ^= 0x80; },
         StaticCode::SIGNATURE_FAILED},
        {"last body byte flipped", [&](std::string& bytes) { bytes[body - 1] ^= 0x01; },
         StaticCode::SIGNATURE_FAILED},
        {"byte appended to the body", [&](std::string& bytes) { bytes.insert(body, 1, '\0'); },
         StaticCode::SIGNATURE_FAILED},
        {"signature length changed",
         [](std::string& bytes) {
             bytes[bytes.size() - EmbeddedSignature::TRAILER_SIZE + 3] ^= 0x01;
         },
         StaticCode::SIGNATURE_FAILED},
        {"trailer truncated by one byte", [](std::string& bytes) { bytes.pop_back(); },
         StaticCode::UNSIGNED},
        {"trailer half gone",
         [](std::string& bytes) {
             bytes.resize(bytes.size() - EmbeddedSignature::TRAILER_SIZE / 2);
         },
         StaticCode::UNSIGNED},
        {"signature and trailer gone", [&](std::string& bytes) { bytes.resize(body); },
         StaticCode::UNSIGNED},
        {"signature length beyond the file",
         [](std::string& bytes) { bytes[bytes.size() - EmbeddedSignature::TRAILER_SIZE] = '\x7f'; },
         StaticCode::UNSIGNED},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Signed again each time because the previous case wrote its change into the same file.
        const auto path = signedUtility(SIGNER_CERT, SIGNER_KEY);
        std::string bytes = readBytes(path);
        testCase.change(bytes);
        writeBytes(path, bytes);
        const testing::LogCapture log;

        EXPECT_EQ(Mac_utils::checkSignature(path), !testCase.status);
        EXPECT_TRUE(log.contains(
            testCase.status
                ? failedLine(2, path, *testCase.status)
                : "Mac_utils::checkSignature Binary was successfully verified: " + path.string()))
            << log.text();
    }
}

// A certificate with the expected signer's name under another root fails step 2 as not verifiable.
// A different signer under the trusted root is refused with no checkSignature line at all. An
// empty certificate skips the test from that case on.
TEST_F(CheckSignatureTest, AcceptsOnlyTheExpectedSignerUnderTheTrustedRoot) {
    struct Case {
        const char* name;
        std::string certificate;
        std::string key;
        std::optional<int> status;  // of a failed step 2; nothing: no failure line
    };
    const Case cases[] = {
        {"the expected signer's name under another root", OTHER_ROOT_SIGNER_CERT,
         OTHER_ROOT_SIGNER_KEY, StaticCode::SIGNATURE_NOT_VERIFIABLE},
        {"another signer under the trusted root", OTHER_SIGNER_CERT, OTHER_SIGNER_KEY,
         std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        if (testCase.certificate.empty()) {
            GTEST_SKIP() << "needs the trusted root's key, which only the local profile has";
        }
        const auto path = signedUtility(testCase.certificate, testCase.key);
        const testing::LogCapture log;

        EXPECT_FALSE(Mac_utils::checkSignature(path));
        if (testCase.status) {
            EXPECT_TRUE(log.contains(failedLine(2, path, *testCase.status))) << log.text();
        } else {
            EXPECT_EQ(log.text().find("Mac_utils::checkSignature"), std::string::npos)
                << log.text();
        }
    }
}

// A path that does not exist must fail at step 1, before any signature is read.
TEST_F(CheckSignatureTest, MissingFileFailsTheFirstStep) {
    const auto path = dir_ / "missing";
    const testing::LogCapture log;

    EXPECT_FALSE(Mac_utils::checkSignature(path));
    EXPECT_TRUE(log.contains(failedLine(1, path, StaticCode::STATIC_CODE_NOT_FOUND))) << log.text();
}

// The utility copied into the built bundle must pass the same check as the files signed in the
// tests above.
TEST(BundledUtilityTest, CarriesTheBuildSignature) {
    const testing::LogCapture log;

    EXPECT_TRUE(Mac_utils::checkSignature(BUNDLED_OSTRD_PATH)) << log.text();
}

}  // namespace
}  // namespace teralune::ostrelle
