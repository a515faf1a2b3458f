#pragma once
#include <cstdint>
#include <vector>

#include "ZR/templates/ZRAssetTemplate.h"

// The game's asset templates, built once for the process. Cargo centres carry the template ids
// the destination table is keyed by: 204, 214, 206 and 215.
class ZRAssetTemplates {
public:
    // Ids the map generator places by name.
    enum Id : int32_t {
        kPine = 100, kOak = 101, kBirch = 102, kBush = 103,
        kSmallHouse = 110, kGabledHouse = 111, kApartments = 112, kShop = 113, kBarn = 114, kFarmhouse = 115,
        kOffice = 116,
        kWoodFence = 120, kHedge = 121, kGuardRail = 122, kStoneWall = 123,
        kRock = 130, kBoulders = 131, kMound = 132, kHayBales = 133,
        kStreetLight = 140, kSpeedSign = 141, kDirectionSign = 142, kBusStop = 143, kSeasonalTree = 144,
        kFuelStation = 150,
        kParkedCar = 160, kParkedVan = 161, kParkedLorry = 162,
        kWorldText = 170, kEffectTrigger = 171,
        kBirdSpot = 180, kBreakableFence = 181, kCrossing = 182, kPavementWalk = 183, kTownSquare = 184,
        kLogisticsCentre = 204, kFactory = 206, kWarehouse = 214, kFarmDepot = 215,
        // More houses, so towns can differ: each town builds from its own set.
        kTownHouse = 400, kBrickTownHouse = 401, kTerrace = 402, kBungalow = 403, kWorkshop = 404,
    };

    static const std::vector<ZRAssetTemplate>& All();
    static const ZRAssetTemplate* Find(int32_t id);
};
