#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "MapDescription.h"
#include "ZR/ZRCellData.h"
#include "ZR/templates/ZRCellTemplate.h"

// Places the assets and pedestrian targets of one cell: the cargo centre or fuel station of a
// site, houses, street lights and bus stops in towns and a seasonal tree at each town's main
// junction, trees, farms and rocks in the country, signs by the highways, and the rain triggers
// where a road crosses the edge of the rain. Positions avoid the template's road surfaces and each
// other; the choice depends only on the map's seed and the cell's position.
class AssetPlacer {
public:
    struct CellContext {
        int32_t x = 0, y = 0;
        const ZRCellTemplate* tmpl = nullptr;
        std::string townName;                     // empty outside towns
        std::string townStyle;
        bool townCentre = false;                  // the town's main junction
        const MapDescription::Cargo* cargo = nullptr;
        // Sides where the road leaves the rain: from inside it (start triggers) or outside (stop).
        int32_t rainStart = 0, rainStop = 0;
    };

    explicit AssetPlacer(uint32_t seed) : _seed(seed) {}
    void Place(const CellContext& ctx, ZRCellData& record);

private:
    void Scenery(const CellContext& ctx, ZRCellData& record);
    uint32_t _seed;
};
