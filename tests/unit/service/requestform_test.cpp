/*
 * Checks that requestForm builds the urlencoded request body with the given curl handle: uid, then
 * client_id, then protocol, with client_id dropped when the name is empty. Each value is
 * percent-encoded byte by byte, so a space becomes %20, & becomes %26, = becomes %3D and + becomes
 * %2B.
 */
#include <gtest/gtest.h>

#include <curl/curl.h>

#include "service/handles.h"
#include "service/requestform.h"

namespace teralune::ostrelle {
namespace {

TEST(RequestForm, FieldsAreJoinedAndEachValueEncoded) {
    const struct {
        const char* resolverId;
        const char* protocol;
        const char* clientName;
        const char* form;
    } cases[] = {
        {"abc123", "legacy", "office", "uid=abc123&client_id=office&protocol=legacy"},
        {"abc123", "secure", "", "uid=abc123&protocol=secure"},
        {"a-b_c", "secure", "my mac & co=1+2",
         "uid=a-b_c&client_id=my%20mac%20%26%20co%3D1%2B2&protocol=secure"},
        {"abc123", "legacy", "caf\xC3\xA9/%",
         "uid=abc123&client_id=caf%C3%A9%2F%25&protocol=legacy"},
    };
    // requestForm needs a live easy handle, so a failed curl_easy_init stops the test here.
    CurlHandle curl(curl_easy_init());
    ASSERT_TRUE(curl);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.form);
        EXPECT_EQ(requestForm(curl.get(), row.resolverId, row.protocol, row.clientName), row.form);
    }
}

}  // namespace
}  // namespace teralune::ostrelle
