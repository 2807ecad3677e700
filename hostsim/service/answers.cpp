/*
 * Builds the HTTP answers the local service sends, as plain Answer values of status, content type,
 * body and redirect location. jsonAnswer wraps each writer callback in one JSON object, so
 * resolverAnswer, unknownResolverAnswer and ipAnswer only write members. resolverAnswer also
 * embeds the resolver's profile text from mobileconfig as Base64. faulty takes a finished normal
 * answer and swaps it for the fault a knob names; for any other knob it returns the answer
 * unchanged.
 */
#include "hostsim/service/answers.h"

#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "hostsim/service/mobileconfig.h"

namespace teralune::ostrelle::hostsim {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

const char* const HTML_PAGE =
    "<!DOCTYPE html>\n<html><head><title>502 Bad Gateway</title></head>\n"
    "<body><h1>Bad Gateway</h1><p>The upstream server is not reachable.</p></body></html>\n";

// A reply that starts like a successful resolver answer but stops inside a string, so a JSON
// parser fails on it while a check of its first bytes would not.
const char* const TRUNCATED_JSON = R"({"success": true, "body": {"resolver": {"doh": "https://)";

void writeString(Writer& writer, const char* name, const std::string& value) {
    writer.Key(name);
    // Passing the length keeps any embedded zero bytes of the value in the output.
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

void writeStrings(Writer& writer, const char* name, const std::vector<std::string>& values) {
    writer.Key(name);
    writer.StartArray();
    for (const auto& value : values) writer.String(value.c_str());
    writer.EndArray();
}

// A JSON object answer whose members fill writes.
template <typename Fill>
Answer jsonAnswer(int status, Fill&& fill) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    fill(writer);
    writer.EndObject();
    // The body is copied from the buffer by size; location stays empty because none of these
    // answers redirects.
    return {status, "application/json", {buffer.GetString(), buffer.GetSize()}, ""};
}

}  // namespace

Answer resolverAnswer(const Resolver& resolver) {
    return jsonAnswer(200, [&resolver](Writer& writer) {
        writer.Key("success");
        writer.Bool(true);
        writer.Key("body");
        writer.StartObject();
        writer.Key("resolver");
        writer.StartObject();
        writeString(writer, "doh", resolver.doh);
        writeStrings(writer, "v4", resolver.v4);
        writeStrings(writer, "v6", resolver.v6);
        // The whole property list goes out as one Base64 string, so a client must decode it before
        // reading the profile.
        writeString(writer, "profile", base64(mobileconfig(resolver)));
        writer.EndObject();
        writer.EndObject();
    });
}

Answer unknownResolverAnswer(const std::string& id) {
    return jsonAnswer(404, [&id](Writer& writer) {
        writer.Key("success");
        writer.Bool(false);
        writer.Key("error");
        writer.StartObject();
        writer.Key("code");
        writer.Int(404);
        writeString(writer, "message", "Resolver " + id + " not found");
        writer.EndObject();
    });
}

Answer ipAnswer(const std::string& clientAddress) {
    return jsonAnswer(
        200, [&clientAddress](Writer& writer) { writeString(writer, "ip", clientAddress); });
}

Answer faulty(Knob knob, Answer normal) {
    switch (knob) {
        case Knob::HTML:
            return {200, "text/html", HTML_PAGE, ""};
        case Knob::EMPTY:
            return {200, "application/json", "", ""};
        case Knob::INVALID_JSON:
            return {200, "application/json", TRUNCATED_JSON, ""};
        case Knob::STATUS500:
            // Keeps the normal body and type so that only the status differs, e.g. a full resolver
            // JSON under status 500.
            return {500, normal.contentType, normal.body, ""};
        case Knob::REDIRECT:
            return {302, "text/html",
                    "<html><body>Moved to <a href=\"/moved\">/moved</a></body></html>\n", "/moved"};
        // NORMAL lands here, as would STALL and DROP, which respond handles before it ever calls
        // faulty.
        default:
            return normal;
    }
}

}  // namespace teralune::ostrelle::hostsim
