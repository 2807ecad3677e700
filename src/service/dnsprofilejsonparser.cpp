/*
 * Validates the service's JSON answer and converts it into a DnsConfiguration. parse reads the
 * text with a bounded, iterative SAX parse into a Document, then isValid checks the shape chosen
 * by the success flag. Only after that check does parse read members through unchecked operator[]
 * lookups and GetString or GetInt calls, which depend on it. Each failed check is logged by member
 * name through fail and ends as std::runtime_error, while a well-formed error report becomes
 * InvalidIdentifierException. The public class only forwards to Impl once it has confirmed that
 * Impl exists.
 */
#include "service/dnsprofilejsonparser.h"

#include <array>

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "core/exceptions.h"
#include "core/logger.h"
#include "core/utils.h"
#include "service/depthlimitedhandler.h"

namespace teralune::ostrelle {

using rapidjson::Document;
using rapidjson::Value;

class DnsProfileJsonParser::Impl {
public:
    std::shared_ptr<DnsConfiguration> parse(const std::string& json) const;
    bool isValid(const Document& document) const;
    std::vector<std::wstring> parseArray(const Value& array) const;

private:
    // Each enumerator is an index into NAMES, so the two lists must keep the same order and
    // length: NAMES[V4] is "v4" only because V4 is the ninth entry in both.
    enum Name { BODY, CODE, DOH, ERROR, MESSAGE, PROFILE, RESOLVER, SUCCESS, V4, V6 };
    static constexpr std::array<const char*, 10> NAMES = {
        "body", "code", "doh", "error", "message", "profile", "resolver", "success", "v4", "v6"};

    bool isValidError(const Value& root) const;
    bool isValidResolver(const Value& root) const;
    static bool fail(const char* prefix, Name name);
    static bool allStrings(const Value& array);
};

namespace {

const char* const VALIDATION_TAG = "DnsProfileJsonParser::Impl::isValid";
const char* const PARSE_TAG = "DnsProfileJsonParser::Impl::parse";
// fail appends the member name to one of these prefixes, giving log lines such as "No property or
// property is not ARRAY: v4".
const char* const NOT_BOOL = "No property or property is not BOOL: ";
const char* const NOT_OBJECT = "No property or property is not OBJECT: ";
const char* const NOT_STRING = "No property or property is not STRING: ";
const char* const NOT_ARRAY = "No property or property is not ARRAY: ";
const char* const NO_PROPERTY = "No property: ";
// The starting size of the document's internal parse stack, which grows as needed; it does not
// limit nesting, MAX_DEPTH does.
constexpr std::size_t PARSE_STACK_CAPACITY = 1024;

// Looks up a member, or null when the value is not an object or lacks it.
const Value* member(const Value& object, const char* name) {
    // A non-object gives null instead of asserting, so callers need no separate type check before
    // a lookup.
    if (!object.IsObject()) return nullptr;
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// Takes the stored length instead of relying on the terminator, so embedded NUL bytes survive; the
// value must already be known to be a string.
std::string text(const Value& value) {
    return std::string(value.GetString(), value.GetStringLength());
}

// Strict, iterative parse: no recursion, and nesting beyond MAX_DEPTH is a parse error that
// leaves the document null.
void parseBounded(Document& document, const std::string& json) {
    // The Document is itself the SAX handler that builds the tree, and DepthLimitedHandler sits
    // between it and the reader. The iterative flag keeps the reader off the call stack. Example:
    // 65 nested "[" make the 65th StartArray fail enter(), the parse reports an error, Populate
    // keeps the document null, and isValid then fails on "success".
    auto generator = [&json](Document& target) {
        rapidjson::MemoryStream stream(json.data(), json.size());
        rapidjson::Reader reader;
        DepthLimitedHandler<Document> handler(target, DnsProfileJsonParser::MAX_DEPTH);
        return !reader.Parse<rapidjson::kParseIterativeFlag>(stream, handler).IsError();
    };
    document.Populate(generator);
}

}  // namespace

// Returns false so that every check can end with return fail(...).
bool DnsProfileJsonParser::Impl::fail(const char* prefix, Name name) {
    Logger::log(VALIDATION_TAG, std::string(prefix) + NAMES[name]);
    return false;
}

// The value must be an array; an empty array passes.
bool DnsProfileJsonParser::Impl::allStrings(const Value& array) {
    for (const auto& element : array.GetArray())
        if (!element.IsString()) return false;
    return true;
}

// Only a boolean success is accepted, and its value chooses which shape the rest of the document
// must have.
bool DnsProfileJsonParser::Impl::isValid(const Document& document) const {
    const Value* success = member(document, NAMES[SUCCESS]);
    if (!success || !success->IsBool()) return fail(NOT_BOOL, SUCCESS);
    return success->GetBool() ? isValidResolver(document) : isValidError(document);
}

bool DnsProfileJsonParser::Impl::isValidError(const Value& root) const {
    const Value* error = member(root, NAMES[ERROR]);
    if (!error || !error->IsObject()) return fail(NOT_OBJECT, ERROR);
    const Value* message = member(*error, NAMES[MESSAGE]);
    // The NO_PROPERTY prefix is used here for a wrong type as well as for an absent member.
    if (!message || !message->IsString()) return fail(NO_PROPERTY, MESSAGE);
    const Value* code = member(*error, NAMES[CODE]);
    if (!code || !code->IsInt()) return fail(NO_PROPERTY, CODE);
    Logger::log(VALIDATION_TAG, "Json object contains the error message.");
    return true;
}

// v4 and v6 may be empty, but every element must be a string; the v4 elements are checked before
// the v6 elements, so a document wrong in both logs only v4.
bool DnsProfileJsonParser::Impl::isValidResolver(const Value& root) const {
    const Value* body = member(root, NAMES[BODY]);
    if (!body || !body->IsObject()) return fail(NOT_OBJECT, BODY);
    const Value* resolver = member(*body, NAMES[RESOLVER]);
    if (!resolver || !resolver->IsObject()) return fail(NOT_OBJECT, RESOLVER);
    const Value* doh = member(*resolver, NAMES[DOH]);
    if (!doh || !doh->IsString()) return fail(NOT_STRING, DOH);
    const Value* v6 = member(*resolver, NAMES[V6]);
    if (!v6 || !v6->IsArray()) return fail(NOT_ARRAY, V6);
    const Value* v4 = member(*resolver, NAMES[V4]);
    if (!v4 || !v4->IsArray()) return fail(NOT_ARRAY, V4);
    if (!allStrings(*v4)) return fail(NOT_STRING, V4);
    if (!allStrings(*v6)) return fail(NOT_STRING, V6);
    const Value* profile = member(*resolver, NAMES[PROFILE]);
    if (!profile || !profile->IsString()) return fail(NOT_STRING, PROFILE);
    return true;
}

// Every element must be a string, which isValidResolver has already ensured.
std::vector<std::wstring> DnsProfileJsonParser::Impl::parseArray(const Value& array) const {
    std::vector<std::wstring> values;
    values.reserve(array.Size());
    for (const auto& element : array.GetArray()) values.push_back(utils::strToWstr(text(element)));
    return values;
}

std::shared_ptr<DnsConfiguration> DnsProfileJsonParser::Impl::parse(const std::string& json) const {
    // An empty text is not treated as an error: it gives an empty pointer rather than an
    // exception.
    if (json.empty()) {
        Logger::log(PARSE_TAG, "The empty json was provided.");
        return {};
    }
    // With a null allocator the document creates and owns its own.
    Document document(nullptr, PARSE_STACK_CAPACITY);
    parseBounded(document, json);
    if (!isValid(document)) {
        Logger::log(PARSE_TAG, "Json document is invalid.");
        throw std::runtime_error("Json returned from server has invalid format.");
    }
    // These unchecked lookups rely on isValid. Example:
    // {"success":false,"error":{"code":7,"message":"bad"}} throws with the text "Server returned
    // with error.\n ERROR_CODE: 7\nError message: \"bad\"".
    if (!document[NAMES[SUCCESS]].GetBool()) {
        const Value& error = document[NAMES[ERROR]];
        throw InvalidIdentifierException("Server returned with error.\n ERROR_CODE: " +
                                         std::to_string(error[NAMES[CODE]].GetInt()) +
                                         "\nError message: \"" + text(error[NAMES[MESSAGE]]) +
                                         "\"");
    }
    const Value& resolver = document[NAMES[BODY]][NAMES[RESOLVER]];
    auto config = std::make_shared<DnsConfiguration>();
    config->doh = utils::strToWstr(text(resolver[NAMES[DOH]]));
    config->v6 = parseArray(resolver[NAMES[V6]]);
    config->v4 = parseArray(resolver[NAMES[V4]]);
    config->profile = text(resolver[NAMES[PROFILE]]);
    return config;
}

DnsProfileJsonParser::DnsProfileJsonParser() : impl_(new Impl) {}

void DnsProfileJsonParser::ImplDeleter::operator()(Impl* impl) const { delete impl; }

// Throws instead of dereferencing when construction left impl_ null.
std::shared_ptr<DnsConfiguration> DnsProfileJsonParser::parse(const std::string& json) const {
    if (!utils::initialized(impl_.get(), " Impl is not initialized."))
        throw std::runtime_error("Error to parse json data returned from ostrelle server.");
    return impl_->parse(json);
}

}  // namespace teralune::ostrelle
