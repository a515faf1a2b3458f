#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// Every kind is kept apart: the game's lenient getters read a 32-bit integer asked for as a
// real as 0, so an Int is never a Long and a Float is never a Double.
enum class JsonType { Null, Bool, Int, Long, Float, Double, String, List, Dict };

// A JSON value. Scalars are held by value; lists and dictionaries are shared by reference:
// copying a JsonValue that holds one gives another view of the same container, and changes
// through either view show in both. Clone() makes an independent deep copy.
// Dictionaries keep their keys in insertion order. Accessors never throw: a value of another
// kind, a missing key or an index out of range reads as the zero/empty/null default.
class JsonValue {
public:
    using Entry = std::pair<std::string, JsonValue>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : _data(value) {}
    JsonValue(int32_t value) : _data(value) {}
    JsonValue(int64_t value) : _data(value) {}
    JsonValue(long long value) : _data(static_cast<int64_t>(value)) {}
    JsonValue(float value) : _data(value) {}
    JsonValue(double value) : _data(value) {}
    JsonValue(std::string value) : _data(std::move(value)) {}
    JsonValue(std::string_view value) : _data(std::string(value)) {}
    JsonValue(const char* value) : _data(std::string(value ? value : "")) {}
    // Any other pointer would silently turn into a bool.
    template <class T>
    JsonValue(T*) = delete;

    static JsonValue MakeList();
    static JsonValue MakeDict();

    JsonType Type() const;
    bool IsNull() const { return Type() == JsonType::Null; }
    bool IsList() const { return Type() == JsonType::List; }
    bool IsDict() const { return Type() == JsonType::Dict; }

    // The stored value when the kind matches exactly, else 0 / false / "".
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;
    const std::string& AsString() const;

    // Lists (and Size() of a dictionary). On a value of another kind: Size() 0, At() null,
    // changes do nothing and report false.
    size_t Size() const;
    JsonValue At(size_t index) const;
    bool Add(JsonValue value);
    bool Insert(size_t index, JsonValue value);  // index <= Size()
    bool RemoveAt(size_t index);
    // Removes the first element that is the same as value: the same list or dictionary
    // instance, or a scalar of the same kind and value.
    bool RemoveSame(const JsonValue& value);
    bool Clear();  // lists and dictionaries
    // A snapshot of the elements (views of the same containers); safe to iterate while changing the list.
    std::vector<JsonValue> Elements() const;

    // Dictionaries. A key present with a null value is present (Has is true, Get gives null).
    bool Has(std::string_view key) const;
    JsonValue Get(std::string_view key) const;
    bool Set(std::string_view key, JsonValue value);  // replaces in place, else appends
    bool Remove(std::string_view key);
    std::vector<std::string> Keys() const;
    // A snapshot of the (key, value) pairs in order; safe to iterate while changing the dictionary.
    std::vector<Entry> Items() const;

    // Same container instance, or same kind and value for scalars.
    bool IsSame(const JsonValue& other) const;
    // Same kinds and values all the way down (Int 1 is not Long 1), dictionaries in the same key order.
    bool DeepEquals(const JsonValue& other) const;
    JsonValue Clone() const;

    // Containers nested deeper than this are refused by the parser, and cut off (written as
    // null, cloned as null) elsewhere, so a list that contains itself cannot recurse forever.
    static constexpr int kMaxDepth = 256;

private:
    struct ListData;
    struct DictData;
    using Data = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                              std::shared_ptr<ListData>, std::shared_ptr<DictData>>;

    ListData* List() const;
    DictData* Dict() const;
    bool DeepEquals(const JsonValue& other, int depth) const;
    JsonValue Clone(int depth) const;

    Data _data;
};

struct JsonParseResult {
    bool ok = false;
    JsonValue value;
    std::string error;  // empty when ok
};

// Parses JSON text; never throws. Whole numbers become Long (a number beyond the 64-bit range
// becomes Double), numbers with a fraction or exponent become Double. Nesting deeper than
// JsonValue::kMaxDepth, invalid UTF-8 and anything after the value are errors.
JsonParseResult JsonParse(std::string_view text);

// Writes JSON text; never throws. Int and Long are written as integers; Float and Double as
// reals that read back as reals (1.0, not 1) with the digits needed to read back the same value;
// non-finite reals are written as 0.0. Invalid UTF-8 in texts is replaced by U+FFFD.
std::string JsonWrite(const JsonValue& value, bool pretty = false);

}  // namespace platform
