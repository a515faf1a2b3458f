#pragma once
#include <cstdint>
#include <optional>

#include "platform/json/Json.h"
#include "platform/math/Math.h"

// One placed asset of a map cell. Positions (metres) and rotations (degrees) are whole numbers
// in the cell's local frame: pos0 along local X, pos1 along local Z, pos2 the height.
class ZRAssetData {
public:
    int32_t idx = 0;
    int32_t prefabid = 0;
    int32_t pos0 = 0;
    int32_t pos1 = 0;
    int32_t pos2 = 0;
    int32_t rot = 0;   // about the vertical axis
    int32_t rot1 = 0;  // about local X
    int32_t rot2 = 0;  // about local Z
    std::optional<platform::JsonValue> custom;

    ZRAssetData() = default;
    // Copies the index, template id, positions and rotations; custom data stays absent.
    static ZRAssetData CopyOf(const ZRAssetData& other);

    // All eight numbers equal; custom data is not compared.
    bool Equals(const ZRAssetData& other) const;

    // The array form: 5 numbers, the 3 extra numbers when one of them is not 0, then custom.
    platform::JsonValue Data() const;
    // Reads any array of at least 5 numbers (extras from 8 elements, custom at 8 from 9
    // elements, at 5 for 6 or 7). False and unchanged when the array is malformed.
    bool SetData(const platform::JsonValue& array);

    platform::Vec3 LocalPosition() const;
    platform::Vec3 LocalEulerAngles() const;
};
