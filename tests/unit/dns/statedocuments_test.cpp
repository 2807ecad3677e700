/*
 * Checks the JSON documents behind restore.json and lastconfig.json. restoreJson and
 * savedDnsSettings write and read the saved service name and servers. recordConfigResult updates
 * the configuration result, and configuredByUtility and recordedProfileName read it back. The
 * local parsed and compact helpers turn strings into documents and back, so expected strings are
 * compared in member order.
 */
#include <gtest/gtest.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "dns/lastconfigfile.h"
#include "dns/restorefile.h"

namespace teralune::ostrelle::utils {
namespace {

rapidjson::Document parsed(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.c_str());
    return document;
}

// The writer keeps members in document order and adds no spaces, so expected strings must list
// members in the order the code leaves them.
std::string compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

TEST(RestoreJson, NamesTheServiceAndListsServersOnlyWhenThereAreSome) {
    // dnsServers is left out when the list is empty. In the second document the quotes are escaped
    // and "ü" is written as is.
    EXPECT_EQ(compact(restoreJson({"Wi-Fi", {}})), R"({"networkLocalizedName":"Wi-Fi"})");
    EXPECT_EQ(compact(restoreJson({"Büro \"LAN\"", {"8.8.8.8", "::1"}})),
              R"({"networkLocalizedName":"Büro \"LAN\"","dnsServers":["8.8.8.8","::1"]})");
}

TEST(RestoreJson, ReadsWhatItWroteAndToleratesOddMembers) {
    const SavedDnsSettings settings{"USB 10/100/1000 LAN", {"1.1.1.1", "8.8.8.8"}};
    const auto back = savedDnsSettings(restoreJson(settings));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->serviceName, settings.serviceName);
    EXPECT_EQ(back->servers, settings.servers);

    const struct {
        const char* json;
        // A missing or non-string networkLocalizedName gives no settings at all. A dnsServers that
        // is not an array gives an empty list, and array elements that are not strings are
        // dropped.
        std::optional<std::vector<std::string>> servers;  // nothing: no service to restore
    } cases[] = {
        {R"({"dnsServers":["1.1.1.1"]})", std::nullopt},
        {R"({"networkLocalizedName":7})", std::nullopt},
        {R"({"networkLocalizedName":"Wi-Fi","dnsServers":"1.1.1.1"})", std::vector<std::string>{}},
        {R"({"networkLocalizedName":"Wi-Fi","dnsServers":[1,"9.9.9.9",null]})",
         std::vector<std::string>{"9.9.9.9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto read = savedDnsSettings(parsed(c.json));
        ASSERT_EQ(read.has_value(), c.servers.has_value());
        if (read) {
            EXPECT_EQ(read->servers, *c.servers);
        }
    }
}

TEST(LastConfigJson, RecordsTheResultAndKeepsEverythingElse) {
    auto lastConfig = parsed(R"({"configured":"no","other":{"kept":[1,2]},"profile_name":"A"})");
    // Recording success removes "configured" and "profile_name" and adds them again at the end. A
    // second call replaces the name without adding a second member, and "other" stays untouched.
    recordConfigResult(lastConfig, true, "Ostrelle DNS");
    recordConfigResult(lastConfig, true, "Ostrelle DNS 2");
    EXPECT_EQ(compact(lastConfig),
              R"({"other":{"kept":[1,2]},"configured":"yes","profile_name":"Ostrelle DNS 2"})");
    // Recording failure moves "configured" to the end and keeps the earlier profile_name, so the
    // name passed in is not used.
    recordConfigResult(lastConfig, false, "ignored");
    EXPECT_EQ(compact(lastConfig),
              R"({"other":{"kept":[1,2]},"profile_name":"Ostrelle DNS 2","configured":"no"})");
}

// Only the exact string "yes" means configured, so "Yes", "yes " and true do not. A profile name
// is returned only when it is a string, even an empty one.
TEST(LastConfigJson, OnlyTheExactYesMeansConfiguredByTheUtility) {
    const struct {
        const char* json;
        bool configured;
        std::optional<std::string> profileName;
    } cases[] = {
        {R"({"configured":"yes","profile_name":"Ostrelle"})", true, "Ostrelle"},
        {R"({"configured":"Yes"})", false, std::nullopt},
        {R"({"configured":"yes "})", false, std::nullopt},
        {R"({"configured":true,"profile_name":3})", false, std::nullopt},
        {R"({"configured":"no","profile_name":""})", false, ""},
        {R"({})", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto lastConfig = parsed(c.json);
        EXPECT_EQ(configuredByUtility(lastConfig), c.configured);
        EXPECT_EQ(recordedProfileName(lastConfig), c.profileName);
    }
}

}  // namespace
}  // namespace teralune::ostrelle::utils
