#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZR/ZRAssetData.h"
#include "ZR/ZRNPCData.h"
#include "platform/core/Ref.h"
#include "platform/json/Json.h"

class ZRCell;
class ZRSubLevel;

// The map record of one grid cell; owned by the world's cell table.
class ZRCellData {
public:
    int32_t prefabid = 0;                   // the cell template's id
    platform::Ref<ZRCell> cell;             // the live cell made from this record, or empty
    std::string assetlink;                  // key of a cell whose assets this cell shows as well
    bool destinations = false;              // the record lists destination assets ("dst")
    int32_t altitude = 0;                   // world height of the cell, metres
    std::optional<std::vector<int32_t>> destassets;  // per template destination point: serving asset idx, or < 0
    std::vector<ZRAssetData> assets;        // in file order
    std::optional<std::vector<ZRNPCData>> npctargets;
    int32_t maxnpcs = 0;                    // 0: no pedestrians
    int32_t minnpcs = 0;
    std::shared_ptr<ZRSubLevel> sublevel;   // the sub-level that last wrote this record

    ZRCellData() = default;
    explicit ZRCellData(int32_t templateId) : prefabid(templateId) {}

    std::string ToString() const { return std::to_string(prefabid); }

    // The record as a map cell object.
    platform::JsonValue Data() const;
    // Applies a map cell object on top of what the record holds: id and link replace, "dst" and
    // "alt" replace when present, assets and pedestrian targets are appended. Malformed parts are
    // logged (naming `where`) and skipped; the rest is read.
    void SetData(const platform::JsonValue& object, std::string_view where = {});

    // The first asset with this index, or nullptr.
    const ZRAssetData* FindAsset(int32_t idx) const;
};
