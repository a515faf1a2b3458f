/*
 * Implements JsonValue on top of a variant that holds scalars directly and containers through
 * shared pointers. Container methods first ask List() or Dict() for the shared data and fall back
 * to a default or false when there is none. Dictionaries keep an ordered vector of entries and,
 * once large, a hash index beside it that must change in step. Comparing and cloning walk nested
 * containers recursively and count the depth, so cycles come to an end.
 */
#include "platform/json/Json.h"

#include <optional>
#include <unordered_map>

namespace platform {

struct JsonValue::ListData {
    std::vector<JsonValue> items;
};

// Below kIndexFrom entries the index is empty; from there on it holds the position of every key.
// Position relies on this, so whatever changes entries has to keep it true.
struct JsonValue::DictData {
    // Small dictionaries (most of a document) are searched in order; larger ones get an index.
    static constexpr size_t kIndexFrom = 12;

    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t> index;  // key -> position in entries, once large

    std::optional<size_t> Position(std::string_view key) const {
        if (entries.size() < kIndexFrom) {
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].first == key) return i;
            return std::nullopt;
        }
        // The map is keyed by std::string, so the lookup needs a temporary copy of the key.
        auto it = index.find(std::string(key));
        if (it == index.end()) return std::nullopt;
        return it->second;
    }
    // The pointer leads into entries and is good only until an entry is added or erased.
    const JsonValue* Find(std::string_view key) const {
        auto at = Position(key);
        return at ? &entries[*at].second : nullptr;
    }
    // Replacing keeps the entry's position, so the index needs no change. The 12th key makes Put
    // index all entries at 0 to 11 in one go; the 13th adds just itself at 12.
    void Put(std::string_view key, JsonValue value) {
        if (auto at = Position(key)) {
            entries[*at].second = std::move(value);
            return;
        }
        entries.emplace_back(std::string(key), std::move(value));
        if (entries.size() == kIndexFrom) {
            for (size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].first, i);
        } else if (entries.size() > kIndexFrom) {
            index.emplace(entries.back().first, entries.size() - 1);
        }
    }
    bool Erase(std::string_view key) {
        auto at = Position(key);
        if (!at) return false;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*at));
        // Every entry behind the erased one has moved down by one, so the index is rebuilt whole.
        // Going from 12 entries to 11 leaves it empty, and lookups return to the linear search.
        index.clear();
        if (entries.size() >= kIndexFrom)
            for (size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].first, i);
        return true;
    }
};

JsonValue JsonValue::MakeList() {
    JsonValue v;
    v._data = std::make_shared<ListData>();
    return v;
}

JsonValue JsonValue::MakeDict() {
    JsonValue v;
    v._data = std::make_shared<DictData>();
    return v;
}

// The numbers are positions in the Data variant, with null at 0. Reordering or inserting an
// alternative there means renumbering here.
JsonType JsonValue::Type() const {
    switch (_data.index()) {
        case 1: return JsonType::Bool;
        case 2: return JsonType::Int;
        case 3: return JsonType::Long;
        case 4: return JsonType::Float;
        case 5: return JsonType::Double;
        case 6: return JsonType::String;
        case 7: return JsonType::List;
        case 8: return JsonType::Dict;
        default: return JsonType::Null;
    }
}

// No conversion takes place: the parser stores whole numbers as Long, so AsInt on a parsed 5 gives
// 0.
int32_t JsonValue::AsInt() const {
    auto* v = std::get_if<int32_t>(&_data);
    return v ? *v : 0;
}
int64_t JsonValue::AsLong() const {
    auto* v = std::get_if<int64_t>(&_data);
    return v ? *v : 0;
}
float JsonValue::AsFloat() const {
    auto* v = std::get_if<float>(&_data);
    return v ? *v : 0.0f;
}
double JsonValue::AsDouble() const {
    auto* v = std::get_if<double>(&_data);
    return v ? *v : 0.0;
}
bool JsonValue::AsBool() const {
    auto* v = std::get_if<bool>(&_data);
    return v ? *v : false;
}
// The reference points into this value. Get and At return copies, so a reference taken from
// Get(key).AsString() dies with the temporary at the end of the expression.
const std::string& JsonValue::AsString() const {
    static const std::string empty;
    auto* v = std::get_if<std::string>(&_data);
    return v ? *v : empty;
}

// Gives changeable data even from a const value, since const covers the pointer and not the shared
// container. A moved-from list holds an empty pointer and gives null too.
JsonValue::ListData* JsonValue::List() const {
    auto* p = std::get_if<std::shared_ptr<ListData>>(&_data);
    return p ? p->get() : nullptr;
}
JsonValue::DictData* JsonValue::Dict() const {
    auto* p = std::get_if<std::shared_ptr<DictData>>(&_data);
    return p ? p->get() : nullptr;
}

size_t JsonValue::Size() const {
    if (auto* l = List()) return l->items.size();
    if (auto* d = Dict()) return d->entries.size();
    return 0;
}

// The result is a copy: changing a scalar obtained this way leaves the list alone, while a nested
// container is still shared with it.
JsonValue JsonValue::At(size_t index) const {
    auto* l = List();
    if (!l || index >= l->items.size()) return {};
    return l->items[index];
}

bool JsonValue::Add(JsonValue value) {
    auto* l = List();
    if (!l) return false;
    l->items.push_back(std::move(value));
    return true;
}

bool JsonValue::Insert(size_t index, JsonValue value) {
    auto* l = List();
    // An index equal to the size appends: with 3 items, 3 is accepted and 4 is refused.
    if (!l || index > l->items.size()) return false;
    l->items.insert(l->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
    return true;
}

bool JsonValue::RemoveAt(size_t index) {
    auto* l = List();
    if (!l || index >= l->items.size()) return false;
    l->items.erase(l->items.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool JsonValue::RemoveSame(const JsonValue& value) {
    auto* l = List();
    if (!l) return false;
    for (auto it = l->items.begin(); it != l->items.end(); ++it) {
        if (it->IsSame(value)) {
            // Move the element out first: it may be the only owner of what value refers to.
            JsonValue removed = std::move(*it);
            l->items.erase(it);
            // Returning at once matters, as erase has invalidated the iterator. Later equal
            // elements stay.
            return true;
        }
    }
    return false;
}

bool JsonValue::Clear() {
    if (auto* l = List()) {
        // The contents are swapped out and destroyed on return, when the container is already
        // empty. Elements that refer back to this container therefore never meet it half cleared.
        std::vector<JsonValue> old;
        old.swap(l->items);
        return true;
    }
    if (auto* d = Dict()) {
        std::vector<Entry> old;
        old.swap(d->entries);
        d->index.clear();
        return true;
    }
    return false;
}

std::vector<JsonValue> JsonValue::Elements() const {
    auto* l = List();
    return l ? l->items : std::vector<JsonValue>{};
}

bool JsonValue::Has(std::string_view key) const {
    auto* d = Dict();
    return d && d->Find(key) != nullptr;
}

JsonValue JsonValue::Get(std::string_view key) const {
    auto* d = Dict();
    if (!d) return {};
    const JsonValue* v = d->Find(key);
    return v ? *v : JsonValue{};
}

bool JsonValue::Set(std::string_view key, JsonValue value) {
    auto* d = Dict();
    if (!d) return false;
    d->Put(key, std::move(value));
    return true;
}

bool JsonValue::Remove(std::string_view key) {
    auto* d = Dict();
    return d && d->Erase(key);
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    if (auto* d = Dict()) {
        keys.reserve(d->entries.size());
        for (auto& e : d->entries) keys.push_back(e.first);
    }
    return keys;
}

std::vector<JsonValue::Entry> JsonValue::Items() const {
    auto* d = Dict();
    return d ? d->entries : std::vector<Entry>{};
}

// Containers are compared by address: a copy of a list is the same as the original, but two
// separate empty lists are not.
bool JsonValue::IsSame(const JsonValue& other) const {
    if (_data.index() != other._data.index()) return false;
    if (auto* l = List()) return l == other.List();
    if (auto* d = Dict()) return d == other.Dict();
    // A NaN is not equal even to itself, so RemoveSame can't find one.
    return _data == other._data;
}

bool JsonValue::DeepEquals(const JsonValue& other) const { return DeepEquals(other, 0); }

bool JsonValue::DeepEquals(const JsonValue& other, int depth) const {
    if (_data.index() != other._data.index()) return false;
    auto* l = List();
    auto* d = Dict();
    if (!l && !d) return _data == other._data;
    // The unused pair is null on both sides, so one test serves lists and dictionaries. It also
    // ends the comparison of a self-containing list with its own copy at once.
    if (l == other.List() && d == other.Dict()) return true;  // one container seen twice
    // Containers at depths 0 to 255 are compared; distinct ones further down count as different
    // without being looked at.
    if (depth >= kMaxDepth) return false;
    if (l) {
        auto* o = other.List();
        if (l->items.size() != o->items.size()) return false;
        for (size_t i = 0; i < l->items.size(); ++i)
            if (!l->items[i].DeepEquals(o->items[i], depth + 1)) return false;
        return true;
    }
    auto* o = other.Dict();
    if (d->entries.size() != o->entries.size()) return false;
    for (size_t i = 0; i < d->entries.size(); ++i) {
        if (d->entries[i].first != o->entries[i].first) return false;
        if (!d->entries[i].second.DeepEquals(o->entries[i].second, depth + 1)) return false;
    }
    return true;
}

JsonValue JsonValue::Clone() const { return Clone(0); }

// A container reached by two paths is cloned twice, so the copies no longer share it. A list
// holding only itself becomes 256 nested lists with a null in the innermost.
JsonValue JsonValue::Clone(int depth) const {
    auto* l = List();
    auto* d = Dict();
    if (!l && !d) return *this;
    if (depth >= kMaxDepth) return {};
    if (l) {
        JsonValue copy = MakeList();
        auto* c = copy.List();
        c->items.reserve(l->items.size());
        for (auto& item : l->items) c->items.push_back(item.Clone(depth + 1));
        return copy;
    }
    JsonValue copy = MakeDict();
    auto* c = copy.Dict();
    c->entries.reserve(d->entries.size());
    // Going through Put builds the index once the copy is large enough.
    for (auto& e : d->entries) c->Put(e.first, e.second.Clone(depth + 1));
    return copy;
}

}  // namespace platform
