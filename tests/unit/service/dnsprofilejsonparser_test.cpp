/*
 * Feeds server answers to DnsProfileJsonParser::parse. A success object yields a configuration
 * with doh, v4, v6 and profile copied and any other members ignored. Malformed or incomplete
 * answers throw runtime_error with a fixed message, and isValid logs which member failed. An
 * answer with success false and a well-formed error object becomes InvalidIdentifierException
 * carrying its code and message. Also covers nesting against MAX_DEPTH, and invalid UTF-8, which
 * logs a conversion error and yields empty strings rather than failing.
 */
#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "logcapture.h"
#include "service/dnsprofilejsonparser.h"

namespace teralune::ostrelle {
namespace {

// Extra members of several types, at the top level and inside resolver, show that unknown members
// are ignored rather than rejected.
const std::string VALID = R"({"success": true, "extra": [1, {"x": null}],
  "body": {"resolver": {"doh": "https://dns.example/abc", "v4": ["192.0.2.1", "192.0.2.2"],
  "v6": ["2001:db8::1"], "profile": "UEsDBA==", "unused": 3}}})";

// Wraps the given member text in a success answer's body.resolver object, so each case varies only
// the resolver's members.
std::string resolverWith(const std::string& members) {
    return R"({"success": true, "body": {"resolver": {)" + members + "}}}";
}

TEST(DnsProfileJsonParser, ValidAnswerFillsTheConfiguration) {
    const auto config = DnsProfileJsonParser().parse(VALID);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->doh, L"https://dns.example/abc");
    EXPECT_EQ(config->v4, (std::vector<std::wstring>{L"192.0.2.1", L"192.0.2.2"}));
    EXPECT_EQ(config->v6, (std::vector<std::wstring>{L"2001:db8::1"}));
    EXPECT_EQ(config->profile, "UEsDBA==");
    // The parser leaves resolverId empty; the caller fills it in.
    EXPECT_EQ(config->resolverId, L"");
}

TEST(DnsProfileJsonParser, EmptyArraysAndEmptyTextAreAccepted) {
    testing::LogCapture log;
    const auto config = DnsProfileJsonParser().parse(
        resolverWith(R"("profile": "", "v6": [], "doh": "d", "v4": [])"));
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->v4.empty());
    EXPECT_TRUE(config->v6.empty());
    // Empty input gives an empty result and a log line rather than an exception.
    EXPECT_FALSE(DnsProfileJsonParser().parse(""));
    EXPECT_TRUE(log.contains("DnsProfileJsonParser::Impl::parse The empty json was provided."));
}

// Each row fails validation at one step; the log names the member of that step.
TEST(DnsProfileJsonParser, InvalidAnswersAreFormatErrors) {
    // Prefixes of isValid's log lines, followed by the name of the member that failed the type
    // check.
    const std::string bool_ = "No property or property is not BOOL: ";
    const std::string object = "No property or property is not OBJECT: ";
    const std::string string = "No property or property is not STRING: ";
    const std::string array = "No property or property is not ARRAY: ";
    const struct {
        std::string json;
        std::string logged;
    } cases[] = {
        {"<html><body>502 Bad Gateway</body></html>", bool_ + "success"},
        {"[1, 2]", bool_ + "success"},
        {"{}", bool_ + "success"},
        {R"({"success": "true"})", bool_ + "success"},
        {R"({"success": true} trailing)", bool_ + "success"},
        {R"({"success": true,})", bool_ + "success"},
        {R"({"success": true})", object + "body"},
        {R"({"success": true, "body": []})", object + "body"},
        {R"({"success": true, "body": {}})", object + "resolver"},
        {resolverWith(R"("v4": [], "v6": [], "profile": "")"), string + "doh"},
        {resolverWith(R"("doh": 1, "v4": [], "v6": [], "profile": "")"), string + "doh"},
        {resolverWith(R"("doh": "", "v4": [], "profile": "")"), array + "v6"},
        {resolverWith(R"("doh": "", "v6": [], "v4": {}, "profile": "")"), array + "v4"},
        {resolverWith(R"("doh": "", "v6": [], "v4": [1], "profile": "")"), ""},
        {resolverWith(R"("doh": "", "v6": [null], "v4": [], "profile": "")"), ""},
        {resolverWith(R"("doh": "", "v6": [], "v4": [])"), string + "profile"},
        {R"({"success": false})", ""},
        {R"({"success": false, "error": "bad"})", ""},
        {R"({"success": false, "error": {"code": 404}})", "No property: message"},
        {R"({"success": false, "error": {"message": "x", "code": "404"}})", "No property: code"},
        {R"({"success": false, "error": {"message": "x", "code": 1.5}})", "No property: code"},
        {R"({"success": false, "error": {"message": "x", "code": 4294967296}})",
         "No property: code"},
    };
    // Each row gets its own LogCapture, so one row's log lines cannot satisfy the next row's
    // checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        testing::LogCapture log;
        try {
            DnsProfileJsonParser().parse(c.json);
            ADD_FAILURE() << "no exception";
        } catch (const InvalidIdentifierException&) {
            ADD_FAILURE() << "read as an error report";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Json returned from server has invalid format.");
        }
        // An empty expectation marks rows, such as arrays holding non-strings, whose log wording
        // is not pinned; only the generic invalid-document line is checked.
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.contains("DnsProfileJsonParser::Impl::isValid " + c.logged)) << log.text();
        }
        EXPECT_TRUE(log.contains("DnsProfileJsonParser::Impl::parse Json document is invalid."));
    }
}

// Member order in the error object does not matter, and the extra "more" member is ignored.
TEST(DnsProfileJsonParser, ErrorReportBecomesInvalidIdentifier) {
    testing::LogCapture log;
    try {
        DnsProfileJsonParser().parse(
            R"({"error": {"message": "Not found", "code": 404, "more": 1}, "success": false})");
        FAIL() << "no exception";
    } catch (const InvalidIdentifierException& e) {
        EXPECT_STREQ(e.what(),
                     "Server returned with error.\n ERROR_CODE: 404\nError message: \"Not found\"");
    }
    EXPECT_TRUE(log.contains(
        "DnsProfileJsonParser::Impl::isValid Json object contains the error message."));
}

TEST(DnsProfileJsonParser, DeepNestingIsAFormatErrorNotACrash) {
    for (const auto& [open, close] : {std::pair{'[', ']'}, std::pair{'{', '}'}}) {
        std::string json;
        // For objects each level is {"a": so the value nests one object deeper per step, 100000
        // levels in all.
        for (int i = 0; i < 100000; ++i) json += open == '{' ? std::string(R"({"a":)") : "[";
        json += "1";
        json += std::string(100000, close);
        // Such depth must end in runtime_error instead of exhausting the stack.
        EXPECT_THROW(DnsProfileJsonParser().parse(json), std::runtime_error);
    }
    // Nesting up to the limit still parses; extra members may be deep.
    std::string deep = "1";
    // Starting at 3 counts the root, body and resolver objects, so the deepest array sits exactly
    // MAX_DEPTH levels down; with a limit of 10, seven brackets plus the three objects make 10.
    for (unsigned i = 3; i < DnsProfileJsonParser::MAX_DEPTH; ++i) deep = "[" + deep + "]";
    EXPECT_TRUE(DnsProfileJsonParser().parse(
        resolverWith(R"("doh": "", "v4": [], "v6": [], "profile": "", "x": )" + deep)));
}

TEST(DnsProfileJsonParser, InvalidUtf8EndsInConversionFailure) {
    testing::LogCapture log;
    const auto config = DnsProfileJsonParser().parse(
        resolverWith("\"doh\": \"\xC3(\", \"v4\": [\"\xFF\"], \"v6\": [], \"profile\": \"\xFE\""));
    ASSERT_TRUE(config);
    // A failed conversion leaves an empty wide string, and parse still returns a configuration.
    EXPECT_EQ(config->doh, L"");
    EXPECT_EQ(config->v4, std::vector<std::wstring>{L""});
    EXPECT_TRUE(log.contains("utils::strToWstr Error to convert string."));
}

}  // namespace
}  // namespace teralune::ostrelle
