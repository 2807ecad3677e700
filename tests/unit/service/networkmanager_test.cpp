/*
 * Tests NetworkManager against the local service process. getDnsConfiguration posts a form, and
 * the answer becomes a configuration, an InvalidIdentifierException, a format error, a
 * missing-data error or a network error. verifyOstrelle succeeds only when machine.json routes DNS
 * through the service and a transfer completes. The fixture registers the roots before each test.
 * lastRequest reads the service's request log to check what was sent. Certificate tests confirm
 * that bad server certificates fail both transfers and that environment trust settings are
 * ignored.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <rapidjson/document.h>

#include "core/exceptions.h"
#include "localserviceprocess.h"
#include "logcapture.h"
#include "service/networkmanager.h"

namespace teralune::ostrelle {
namespace {

using testing::LocalServiceProcess;

const std::string POST_TAG = "NetworkManager::Impl::postRequest ";
const std::string CHECK_TAG = "NetworkManager::Impl::checkUrl ";
const std::string API_URL = "https://localhost:18443/utility";
const std::string VERIFY_URL = "https://localhost:18443/ip";
const std::string USER_CONFIGURED = R"({"userConfiguredDns": true})";

// Builds a resolvers.json that gives resolver r1 the named answer knob.
std::string resolverWithAnswer(const std::string& answer) {
    return R"({"resolvers": {"r1": {"answer": ")" + answer + R"("}}})";
}

// The fields of the last request the service received, as it decoded them.
rapidjson::Document lastRequest(const LocalServiceProcess& service) {
    // The service appends one JSON object per request, so the last line is the most recent. If
    // nothing was logged, last stays empty and the document holds a parse error.
    std::ifstream in(service.hostRoot() / "service-requests.jsonl");
    std::string line, last;
    while (std::getline(in, line)) last = line;
    rapidjson::Document request;
    request.Parse(last.c_str());
    return request;
}

class NetworkManagerTest : public ::testing::Test {
protected:
    // A failing ASSERT in SetUp stops the test before any transfer runs.
    void SetUp() override { ASSERT_TRUE(NetworkManager::initCertificates()); }

    testing::LogCapture log_;
    NetworkManager manager_;
};

TEST_F(NetworkManagerTest, SuccessAnswerBecomesConfigurationWithResolverId) {
    LocalServiceProcess service;
    // An empty client name means no client_id field is sent, as checked below.
    const auto config = manager_.getDnsConfiguration("abc123", "legacy", "");
    ASSERT_TRUE(config);
    // resolverId comes from the requested id, not from the server's answer.
    EXPECT_EQ(config->resolverId, L"abc123");
    EXPECT_EQ(config->doh, L"https://dns.ostrelle.example/abc123");
    EXPECT_EQ(config->v4.size(), 2u);
    EXPECT_FALSE(config->profile.empty());
    EXPECT_TRUE(log_.contains(
        POST_TAG + "Start getting dns configuration for resolverId=abc123 protocol=legacy"));
    EXPECT_TRUE(log_.contains(POST_TAG + "Request to the url " + API_URL + " was successful."));
    const auto request = lastRequest(service);
    EXPECT_STREQ(request["uid"].GetString(), "abc123");
    EXPECT_STREQ(request["protocol"].GetString(), "legacy");
    EXPECT_FALSE(request.HasMember("client_id"));
}

TEST_F(NetworkManagerTest, ClientNameArrivesUnchangedAfterFormDecoding) {
    LocalServiceProcess service;
    // The quote, &, =, +, a literal %20 and UTF-8 é each need escaping, so only correct encoding
    // and decoding brings the name back unchanged.
    const std::string clientName = "Anna's office & lab = 1+1 %20 caf\xC3\xA9";
    manager_.getDnsConfiguration("abc123", "secure", clientName);
    const auto request = lastRequest(service);
    ASSERT_TRUE(request.HasMember("client_id"));
    EXPECT_EQ(request["client_id"].GetString(), clientName);
    EXPECT_STREQ(request["protocol"].GetString(), "secure");
}

TEST_F(NetworkManagerTest, UnknownResolverIsAnInvalidIdentifier) {
    LocalServiceProcess service;
    try {
        manager_.getDnsConfiguration("nosuch", "legacy", "");
        FAIL() << "no exception";
    } catch (const InvalidIdentifierException& error) {
        EXPECT_NE(std::string(error.what()).find("\n ERROR_CODE: 404\n"), std::string::npos);
    }
}

enum class Outcome { CONFIGURATION, FORMAT_ERROR, NO_DATA, NETWORK_ERROR };

// A null configuration and the "didn't return any data" NetworkErrorException both count as
// NO_DATA. Any other network error is NETWORK_ERROR, and any other runtime_error must carry the
// format-error message.
Outcome fetch(NetworkManager& manager, const std::string& resolverId) {
    try {
        return manager.getDnsConfiguration(resolverId, "legacy", "") ? Outcome::CONFIGURATION
                                                                     : Outcome::NO_DATA;
    } catch (const NetworkErrorException& error) {
        return error.what() == std::string("Remote server answered but didn't return any data.")
                   ? Outcome::NO_DATA
                   : Outcome::NETWORK_ERROR;
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Json returned from server has invalid format.");
        return Outcome::FORMAT_ERROR;
    }
}

// The HTTP status is not consulted and redirects are not followed: the body alone decides.
TEST_F(NetworkManagerTest, ServiceAnswersTurnIntoTheirOutcomes) {
    const struct {
        const char* answer;
        Outcome outcome;
    } cases[] = {
        {"normal", Outcome::CONFIGURATION},  {"status500", Outcome::CONFIGURATION},
        {"html", Outcome::FORMAT_ERROR},     {"invalid-json", Outcome::FORMAT_ERROR},
        {"redirect", Outcome::FORMAT_ERROR}, {"empty", Outcome::NO_DATA},
        {"drop", Outcome::NETWORK_ERROR},
    };
    LocalServiceProcess service;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.answer);
        // Rewriting the table between rows changes r1's answer without restarting the service.
        service.write("resolvers.json", resolverWithAnswer(row.answer));
        EXPECT_EQ(fetch(manager_, "r1"), row.outcome);
    }
    // Logged by getDnsConfiguration when the post request fails.
    EXPECT_TRUE(
        log_.contains("NetworkManager::Impl::getDnsConfiguration Error to make answer from "
                      "the API using post request."));
}

// Any completed transfer verifies, whatever its status or body; a dropped one does not.
TEST_F(NetworkManagerTest, VerificationSucceedsWhenTheTransferCompletes) {
    const struct {
        const char* machine;
        const char* ipAnswer;
        bool verified;
    } cases[] = {
        {nullptr, "normal", false},
        {"{}", "normal", false},
        {USER_CONFIGURED.c_str(), "normal", true},
        {USER_CONFIGURED.c_str(), "redirect", true},
        {USER_CONFIGURED.c_str(), "status500", true},
        {USER_CONFIGURED.c_str(), "html", true},
        {USER_CONFIGURED.c_str(), "empty", true},
        {USER_CONFIGURED.c_str(), "drop", false},
    };
    for (const auto& row : cases) {
        // A null machine means no machine.json is written at all.
        SCOPED_TRACE(std::string(row.machine ? row.machine : "no machine.json") + " " +
                     row.ipAnswer);
        LocalServiceProcess service;
        // Without machine.json, or with one that does not mark DNS as user-configured,
        // verification fails even though the service answers normally.
        if (row.machine) service.write("machine.json", row.machine);
        service.write("resolvers.json", std::string(R"({"ip": ")") + row.ipAnswer + "\"}");
        EXPECT_EQ(manager_.verifyOstrelle(), row.verified);
    }
    EXPECT_TRUE(log_.contains(CHECK_TAG + "Request to the url " + VERIFY_URL + " was successful."));
}

// Each certificate fails the handshake's verification (libcurl's code 60), not the connection.
TEST_F(NetworkManagerTest, CertificatesThatDoNotVerifyFailBothTransfers) {
    for (const auto* name : {"rogue", "wronghost", "expired"}) {
        SCOPED_TRACE(name);
        // The service is started with the named test certificate instead of its usual one.
        LocalServiceProcess service(LocalServiceProcess::testCertificate(name));
        service.write("machine.json", USER_CONFIGURED);
        testing::LogCapture log;
        EXPECT_FALSE(manager_.verifyOstrelle());
        EXPECT_EQ(fetch(manager_, "abc123"), Outcome::NETWORK_ERROR);
        EXPECT_TRUE(log.contains(CHECK_TAG + "Request to the url " + VERIFY_URL +
                                 " returned with error code \"60\""));
        EXPECT_TRUE(log.contains(POST_TAG + "curl_easy_perform() returned with error 60"));
    }
}

// The process environment's trust settings, which OpenSSL and the curl tool honour, change
// nothing: only the compiled-in roots count.
TEST_F(NetworkManagerTest, EnvironmentTrustStoreIsIgnored) {
    // Both variables point at the rogue-ca PEM file, and setenv's last argument 1 overwrites any
    // existing value.
    const auto rogueCa = LocalServiceProcess::testCertificate("rogue-ca").string() + ".pem";
    for (const auto* variable : {"SSL_CERT_FILE", "CURL_CA_BUNDLE"})
        ::setenv(variable, rogueCa.c_str(), 1);
    LocalServiceProcess service(LocalServiceProcess::testCertificate("rogue"));
    service.write("machine.json", USER_CONFIGURED);
    // Verification still fails, because only the compiled-in roots decide.
    EXPECT_FALSE(manager_.verifyOstrelle());
}

}  // namespace
}  // namespace teralune::ostrelle
