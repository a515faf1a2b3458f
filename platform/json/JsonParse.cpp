/*
 * Turns JSON text into a JsonValue by letting nlohmann's event parser drive a Builder. The Builder
 * keeps a stack of open containers and puts each value into the innermost one, or into root when
 * none is open. JsonParse hands out the finished tree only on success, and otherwise an error
 * text.
 */
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/json/Json.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Builds JsonValues straight from the parser's events; the parser itself keeps no tree.
class Builder {
public:
    JsonValue root;
    std::string error;

    // In all these handlers, true lets the parser go on and false stops it.
    bool null() { return Put(JsonValue()); }
    bool boolean(bool v) { return Put(JsonValue(v)); }
    bool number_integer(Json::number_integer_t v) { return Put(JsonValue(static_cast<int64_t>(v))); }
    // Whole numbers without a minus sign arrive here: 9223372036854775807 stays a Long, one more
    // becomes a Double.
    bool number_unsigned(Json::number_unsigned_t v) {
        // Beyond the 64-bit signed range a whole number can only be kept approximately.
        if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Put(JsonValue(static_cast<double>(v)));
        return Put(JsonValue(static_cast<int64_t>(v)));
    }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(JsonValue(static_cast<double>(v))); }
    bool string(Json::string_t& v) { return Put(JsonValue(std::move(v))); }
    bool binary(Json::binary_t&) {
        error = "binary values are not JSON";
        return false;
    }
    bool start_object(std::size_t) { return Open(JsonValue::MakeDict()); }
    // One string is enough despite nesting, because Open stores an inner container under its key
    // before the inner keys arrive.
    bool key(Json::string_t& k) {
        _key = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(JsonValue::MakeList()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        std::string what = e.what();
        // Drops the library's bracketed exception name from the front of the message.
        auto cut = what.find("] ");
        error = cut == std::string::npos ? what : what.substr(cut + 2);
        return false;
    }

private:
    bool Put(JsonValue v) {
        if (_open.empty()) {
            root = std::move(v);
        } else if (_open.back().IsList()) {
            _open.back().Add(std::move(v));
        } else {
            // A repeated key replaces the earlier value in place: {"a":1,"b":2,"a":3} gives a 3,
            // then b 2.
            _open.back().Set(_key, std::move(v));
        }
        return true;
    }
    bool Open(JsonValue container) {
        if (_open.size() >= static_cast<size_t>(JsonValue::kMaxDepth)) {
            error = "nesting deeper than " + std::to_string(JsonValue::kMaxDepth) + " levels";
            return false;
        }
        // The container joins its parent before it becomes the innermost one. Both views share the
        // same data, so what is added later shows in the tree.
        Put(container);
        _open.push_back(std::move(container));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    std::vector<JsonValue> _open;
    std::string _key;
};

}  // namespace

JsonParseResult JsonParse(std::string_view text) {
    JsonParseResult result;
    try {
        Builder builder;
        // The final true makes text after the value an error.
        bool ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true);
        if (!ok) {
            result.error = builder.error.empty() ? "not valid JSON" : builder.error;
            return result;
        }
        result.ok = true;
        result.value = std::move(builder.root);
    } catch (const std::exception& e) {
        // Resetting discards whatever was set before the exception.
        result = {};
        result.error = e.what();
    } catch (...) {
        result = {};
        result.error = "not valid JSON";
    }
    return result;
}

}  // namespace platform
