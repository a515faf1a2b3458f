/*
 * Keeps the entries in a vector in the order of first adding, beside a hash map from key to vector
 * position.
 */
#include "ZR/ZRCellTable.h"

ZRCellData* ZRCellTable::Find(std::string_view key) {
    auto it = _index.find(std::string(key));
    return it == _index.end() ? nullptr : _entries[it->second].data.get();
}

const ZRCellData* ZRCellTable::Find(std::string_view key) const {
    auto it = _index.find(std::string(key));
    return it == _index.end() ? nullptr : _entries[it->second].data.get();
}

ZRCellData& ZRCellTable::GetOrAdd(const std::string& key) { return Add(key, 0); }

ZRCellData& ZRCellTable::Add(const std::string& key, int32_t templateId) {
    if (ZRCellData* existing = Find(key)) return *existing;
    // The size before the push is the position the new entry will get, so the index is written
    // first.
    _index.emplace(key, _entries.size());
    _entries.push_back({key, std::make_unique<ZRCellData>(templateId)});
    return *_entries.back().data;
}
