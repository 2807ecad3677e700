#pragma once

#include <rapidjson/rapidjson.h>

namespace teralune::ostrelle {

// Forwards SAX events to a handler and stops the parse once arrays and objects nest deeper
// than a limit, so that hostile input cannot make the parser's stack grow without bound.
template <typename Handler>
class DepthLimitedHandler {
public:
    using Ch = typename Handler::Ch;

    DepthLimitedHandler(Handler& target, unsigned maxDepth) : target_(target), maxDepth_(maxDepth) {}

    bool Null() { return target_.Null(); }
    bool Bool(bool b) { return target_.Bool(b); }
    bool Int(int i) { return target_.Int(i); }
    bool Uint(unsigned u) { return target_.Uint(u); }
    bool Int64(int64_t i) { return target_.Int64(i); }
    bool Uint64(uint64_t u) { return target_.Uint64(u); }
    bool Double(double d) { return target_.Double(d); }
    bool RawNumber(const Ch* s, rapidjson::SizeType n, bool copy) {
        return target_.RawNumber(s, n, copy);
    }
    bool String(const Ch* s, rapidjson::SizeType n, bool copy) {
        return target_.String(s, n, copy);
    }
    bool Key(const Ch* s, rapidjson::SizeType n, bool copy) { return target_.Key(s, n, copy); }
    bool StartObject() { return enter() && target_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return leave() && target_.EndObject(members); }
    bool StartArray() { return enter() && target_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return leave() && target_.EndArray(elements); }

private:
    bool enter() { return ++depth_ <= maxDepth_; }
    bool leave() {
        --depth_;
        return true;
    }

    Handler& target_;
    unsigned maxDepth_;
    unsigned depth_ = 0;
};

}  // namespace teralune::ostrelle
