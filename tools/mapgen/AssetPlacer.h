#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "MapDescription.h"
#include "ZR/ZRCellData.h"
#include "ZR/templates/ZRCellTemplate.h"

// Places the assets and pedestrian targets of one cell: the cargo centre or fuel station of a
// site, houses and street lights in towns, trees, farms and rocks in the country, signs by the
// highways. Positions avoid the template's road surfaces and each other; the choice depends only
// on the map's seed and the cell's position.
class AssetPlacer {
public:
    struct CellContext {
        int32_t x = 0, y = 0;
        const ZRCellTemplate* tmpl = nullptr;
        std::string townName;                     // empty outside towns
        std::string townStyle;
        const MapDescription::Cargo* cargo = nullptr;
    };

    explicit AssetPlacer(uint32_t seed) : _seed(seed) {}
    void Place(const CellContext& ctx, ZRCellData& record);

private:
    uint32_t _seed;
};
