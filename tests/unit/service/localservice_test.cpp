/*
 * Drives the local test service over HTTPS with cpp-httplib to check its error replies. Each
 * malformed or unknown request gets a specific status and text body. With resolvers.json broken, a
 * well-formed request answers 500 naming that file. Once the file is rewritten, the same request
 * succeeds. The client trusts only the service's own CA.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include "localserviceprocess.h"

namespace teralune::ostrelle {
namespace {

using testing::LocalServiceProcess;

const char* const FORM = "application/x-www-form-urlencoded";

// The CA file sits beside the service certificate. With verification on, every request fails
// unless the service presents a certificate chaining to it.
void trustLocalCa(httplib::SSLClient& client) {
    const auto ca = LocalServiceProcess::serviceCertificate().parent_path() / "service-ca.pem";
    client.set_ca_cert_path(ca.c_str());
    client.enable_server_certificate_verification(true);
}

// For GET the body and content type are ignored.
httplib::Result send(httplib::SSLClient& client, const std::string& method, const std::string& path,
                     const std::string& body, const char* type) {
    if (method == "GET") return client.Get(path.c_str());
    return client.Post(path.c_str(), body, type);
}

// Every bad request gets a clear HTTP error, and the service answers the next one as usual.
TEST(LocalService, BadInputGetsClearErrorsAndTheServiceGoesOn) {
    const struct {
        const char* method;
        const char* path;
        const char* body;
        const char* type;
        int status;
        const char* message;
    } cases[] = {
        {"POST", "/utility", "protocol=legacy", FORM, 400, "The form has no uid.\n"},
        {"POST", "/utility", "uid=abc123&protocol=fast", FORM, 400,
         "The form's protocol must be secure or legacy.\n"},
        {"POST", "/utility", R"({"uid": "abc123"})", "application/json", 400,
         "The request body must be a form (application/x-www-form-urlencoded).\n"},
        {"GET", "/utility", "", FORM, 404, "No such resource: GET /utility\n"},
        {"POST", "/nowhere", "uid=abc123", FORM, 404, "No such resource: POST /nowhere\n"},
    };
    LocalServiceProcess service;
    // The table is broken before the bad-input rows, so their 400 and 404 answers show those
    // checks come before the file is read.
    service.write("resolvers.json", "{ not json");
    httplib::SSLClient client("localhost", 18443);
    trustLocalCa(client);
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.method) + " " + row.path + " " + row.body);
        const auto result = send(client, row.method, row.path, row.body, row.type);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, row.status);
        EXPECT_EQ(result->body, row.message);
    }
    // The first well-formed request reaches the broken table and must fail with 500 rather than a
    // guess.
    const auto broken = client.Post("/utility", "uid=abc123&protocol=legacy", FORM);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->status, 500);
    EXPECT_NE(broken->body.find("resolvers.json"), std::string::npos);

    // A plain HTTP client on the TLS port gets no result at all.
    EXPECT_FALSE(httplib::Client("localhost", 18443).Get("/ip"));  // plain HTTP on the TLS port
    service.write("resolvers.json", "{}");
    const auto fine = client.Post("/utility", "uid=abc123&protocol=legacy", FORM);
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->status, 200);
    // rfind at position 0 is a prefix test on the JSON body.
    EXPECT_EQ(fine->body.rfind(R"({"success":true,)", 0), 0u);
}

}  // namespace
}  // namespace teralune::ostrelle
