/*
 * Turns a JsonValue tree into text in two steps: a recursive copy into an ordered nlohmann tree,
 * then a dump of that tree. Values that JSON cannot carry are replaced, not refused: a non-finite
 * number becomes 0 and a container nested too deep becomes null. The converter only raises a flag
 * for such a cut, so one call logs at most one warning however many branches were cut.
 */
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// A float goes out with its own shortest digits (0.7f as 0.7, not 0.699999988079071).
double FloatAsDouble(float f) {
    // to_chars without a precision gives the shortest digits that read back as the same float, and
    // parsing those as a double gives the number that prints just as short. If it fails, the
    // plainly widened value is returned.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    if (ec == std::errc()) std::from_chars(buf, end, d);
    return d;
}

Json Real(double d) { return Json(std::isfinite(d) ? d : 0.0); }

class Converter {
public:
    bool cutOff = false;

    Json Convert(const JsonValue& v, int depth) {
        switch (v.Type()) {
            case JsonType::Null: return Json(nullptr);
            case JsonType::Bool: return Json(v.AsBool());
            case JsonType::Int: return Json(static_cast<int64_t>(v.AsInt()));
            case JsonType::Long: return Json(v.AsLong());
            case JsonType::Float: return Real(std::isfinite(v.AsFloat()) ? FloatAsDouble(v.AsFloat()) : 0.0);
            case JsonType::Double: return Real(v.AsDouble());
            case JsonType::String: return Json(v.AsString());
            case JsonType::List: {
                // The root has depth 0, so containers are written at depths 0 to kMaxDepth - 1.
                // This check is also what ends the recursion for a container that holds itself.
                if (depth >= JsonValue::kMaxDepth) return CutOff();
                Json list = Json::array();
                auto& items = list.get_ref<Json::array_t&>();
                items.reserve(v.Size());
                for (size_t i = 0; i < v.Size(); ++i) items.push_back(Convert(v.At(i), depth + 1));
                return list;
            }
            case JsonType::Dict: {
                if (depth >= JsonValue::kMaxDepth) return CutOff();
                Json dict = Json::object();
                // Keys are unique already; appending skips the map's linear duplicate search.
                auto& entries = static_cast<std::vector<std::pair<const std::string, Json>>&>(
                    dict.get_ref<Json::object_t&>());
                entries.reserve(v.Size());
                for (auto& [key, value] : v.Items()) entries.emplace_back(key, Convert(value, depth + 1));
                return dict;
            }
        }
        return Json(nullptr);
    }

private:
    Json CutOff() {
        cutOff = true;
        return Json(nullptr);
    }
};

}  // namespace

std::string JsonWrite(const JsonValue& value, bool pretty) {
    try {
        Converter converter;
        Json json = converter.Convert(value, 0);
        if (converter.cutOff)
            Log::Warning("JSON writer: nesting deeper than " + std::to_string(JsonValue::kMaxDepth) +
                         " levels (or a container inside itself) written as null");
        // An indent of -1 puts everything on one line. The replace handler swaps invalid UTF-8 for
        // the replacement character; the default handler would throw and lose the whole document.
        return json.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::Error(std::string("JSON writer failed: ") + e.what());
    }
    // Reached only after an exception, so the caller still gets valid JSON text.
    return "null";
}

}  // namespace platform
