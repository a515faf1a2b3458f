#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ZR/ZRCellData.h"

// The world's cell records by key. Table order is the order in which keys were first added;
// records are never removed, and a record's address stays the same for the table's life.
class ZRCellTable {
public:
    struct Entry {
        std::string key;
        std::unique_ptr<ZRCellData> data;
    };

    ZRCellData* Find(std::string_view key);
    const ZRCellData* Find(std::string_view key) const;
    // The record of the key, added (template 0, no live cell) when missing.
    ZRCellData& GetOrAdd(const std::string& key);
    // Adds a record; an existing record of the key is returned unchanged.
    ZRCellData& Add(const std::string& key, int32_t templateId);

    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    // In table order.
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _index;
};
