#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ZR/ZRAssetType.h"
#include "ZR/templates/ZRSurface.h"
#include "platform/math/Math.h"
#include "platform/render/Color.h"

// Which component an asset template carries: the plain asset, or one of the kinds with
// behaviour of their own (cargo centre, fuel station, decor vehicle, street light, stop,
// seasonal tree, world text, effect trigger).
enum class ZRAssetRole {
    Plain,
    CargoCenter,
    FuelStation,
    Vehicle,
    StreetLight,
    CustomStop,
    SeasonalTree,
    Text,
    EffectTrigger,
    BirdSpot,
    BreakableFence,
    Crossing,
    PavementWalk,
    TownSquare,
};

// A low-poly piece of an asset's model, in the asset's frame (+Z faces the road).
struct ZRAssetPart {
    enum class Shape { Box, Cylinder };
    Shape shape = Shape::Box;
    platform::Vec3 centre{0};  // a cylinder's base centre
    platform::Vec3 size{1};    // box extents; a cylinder's (diameter, height, -)
    float yaw = 0;
    platform::Color color = platform::Color::White();
    int slot = 0;              // material slot: a decor vehicle's paint goes to slot 0
    ZRSurface surface = ZRSurface::Plain;  // its texture; walls show whole bays and storeys
    int segments = 8;

    static ZRAssetPart Of(Shape shape, platform::Vec3 centre, platform::Vec3 size, platform::Color color,
                          ZRSurface surface = ZRSurface::Plain, int segments = 8) {
        ZRAssetPart p;
        p.shape = shape;
        p.centre = centre;
        p.size = size;
        p.color = color;
        p.surface = surface;
        p.segments = segments;
        return p;
    }
};

// A spot in the asset's frame: a cargo centre's spawn spot, a lamp.
struct ZRAssetSpot {
    platform::Vec3 position{0};
    float yaw = 0;
};

// A light probe: where a roof takes part of the ambient light away from what drives under it.
struct ZRAssetProbe {
    platform::Vec3 position{0};
    float ambientShare = 1;  // of the scene's ambient light that reaches the spot
    float range = 10;
};

// The logical content of an asset template.
struct ZRAssetTemplate {
    int32_t id = 0;
    std::string name;
    ZRAssetType type = ZRAssetType::Misc;
    ZRAssetRole role = ZRAssetRole::Plain;
    std::vector<ZRAssetPart> parts;
    // Solid boxes (centre, size) the truck collides with; none for small decor.
    std::vector<std::pair<platform::Vec3, platform::Vec3>> solids;
    // Cargo centres: spawn spots for trailers and light cargo, and the parking zone's size.
    std::vector<ZRAssetSpot> spawns;
    platform::Vec3 parkingSize{0};
    // Fuel stations and effect triggers: the trigger volume (centre, size).
    platform::Vec3 triggerCentre{0}, triggerSize{0};
    // Street lights: lamp positions.
    std::vector<ZRAssetSpot> lamps;
    // Decor vehicles: the paints the map's material index chooses from.
    std::vector<platform::Color> paints;
    std::vector<ZRAssetProbe> probes;

    static ZRAssetTemplate Of(int32_t id, std::string name, ZRAssetType type, ZRAssetRole role = ZRAssetRole::Plain) {
        ZRAssetTemplate t;
        t.id = id;
        t.name = std::move(name);
        t.type = type;
        t.role = role;
        return t;
    }
};
