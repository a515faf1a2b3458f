/*
 * Builds the catalogue of asset templates as plain data: parts, solid boxes, spawn spots, lamps,
 * triggers and light probes, with no scene objects involved. Small helpers shape single parts,
 * larger ones put together whole families such as houses, vehicles and cargo centres, and BuildAll
 * calls them and adjusts the odd ones by hand. The list is built on the first call of All and
 * stays unchanged afterwards, so pointers into it, such as those Find returns, can be kept.
 */
#include "ZR/templates/ZRAssetTemplates.h"

#include <algorithm>
#include <cmath>

#include "ZR/templates/ZRPropTemplates.h"
#include "ZR/templates/ZRSeasonalTreeTemplate.h"
#include "ZR/templates/ZRSurfaceTextures.h"

using platform::Color;
using platform::Vec3;
using Part = ZRAssetPart;
using T = ZRAssetTemplates;

namespace {

const Color kTrunk = Color::FromBytes(96, 70, 45), kPineGreen = Color::FromBytes(38, 86, 44),
            kLeaf = Color::FromBytes(70, 120, 50), kBirchLeaf = Color::FromBytes(120, 160, 70),
            kWall = Color::FromBytes(225, 214, 190),
            kRoof = Color::FromBytes(150, 60, 45), kRoofGrey = Color::FromBytes(80, 80, 90),
            kConcrete = Color::FromBytes(170, 170, 165), kSteel = Color::FromBytes(120, 125, 130),
            kWood = Color::FromBytes(140, 105, 70), kStone = Color::FromBytes(130, 128, 120),
            kGlass = Color::FromBytes(60, 80, 100), kTyre = Color::FromBytes(25, 25, 25),
            kRed = Color::FromBytes(200, 40, 30), kWhite = Color::White(), kYellow = Color::FromBytes(230, 190, 40),
            kHay = Color::FromBytes(210, 180, 90);

// The centre is the middle of the box in all three axes, so a box standing on the ground needs y
// at half its height. Cyl differs: it takes the middle of the base.
Part Box(Vec3 centre, Vec3 size, Color c, float yaw = 0, int slot = 0) {
    Part p = Part::Of(Part::Shape::Box, centre, size, c);
    p.yaw = yaw;
    p.slot = slot;
    return p;
}

// The part stores a diameter, hence the doubled radius; the third size component has no meaning
// for a cylinder.
Part Cyl(Vec3 base, float radius, float height, Color c, int segments = 8, int slot = 0) {
    Part p = Part::Of(Part::Shape::Cylinder, base, Vec3(radius * 2, height, 0), c, ZRSurface::Plain, segments);
    p.slot = slot;
    return p;
}

// Works on a copy and returns it, so it can wrap Box or Cyl directly inside a parts list.
Part On(Part p, ZRSurface surface) {
    p.surface = surface;
    return p;
}

// The crown starts at 35% of the height and the trunk ends at 45%, so they overlap and no gap
// shows. For the 11 m pine the trunk reaches 4.95 m and the crown runs from 3.85 m to 11 m. There
// are no solids, so the truck does not collide with these trees.
ZRAssetTemplate Tree(int32_t id, const char* name, float height, float crown, Color leaves, int segments) {
    ZRAssetTemplate t = ZRAssetTemplate::Of(id, name, ZRAssetType::Tree);
    t.parts = {On(Cyl({0, 0, 0}, 0.25f, height * 0.45f, kTrunk, 5), ZRSurface::Bark),
               On(Cyl({0, height * 0.35f, 0}, crown, height * 0.65f, leaves, segments), ZRSurface::Leaves)};
    return t;
}

// A house of width w, depth d and wall height h with a roof slab on top. The front door stands
// between two bays of windows.
ZRAssetTemplate House(int32_t id, const char* name, float w, float d, float h, Color wall, Color roof,
                      ZRSurface front = ZRSurface::Plaster) {
    ZRAssetTemplate t = ZRAssetTemplate::Of(id, name, ZRAssetType::Building);
    // This must stay the same sum as Repeats in ZRAssetGeometry, which fits the wall texture;
    // otherwise the door would drift away from the joints between bays.
    const float bays = std::max(1.0f, std::round(w / ZRSurfaceTextures::TileMetres(front).x));
    // With an even number of bays a joint lies in the middle of the wall. With an odd number a bay
    // does, so the door moves half a bay aside: a 12 m front with 3 bays has joints at -2 and 2,
    // and the door goes to 12 / 3 / 2 = 2.
    const float doorX = static_cast<int>(bays) % 2 ? w / bays / 2 : 0;
    // The order is walls, roof, door; the terrace in BuildAll relies on the door being parts[2].
    // The slab is 1.2 m thick and centred 0.6 m above the walls, so it rests on them, and it
    // overhangs by 0.4 m on each side.
    t.parts = {On(Box({0, h / 2, 0}, {w, h, d}, wall), front), On(Box({0, h + 0.6f, 0}, {w + 0.8f, 1.2f, d + 0.8f}, roof), ZRSurface::Roof),
               On(Box({doorX, 1.1f, d / 2 + 0.05f}, {1.2f, 2.2f, 0.1f}, kWood), ZRSurface::Door)};
    t.solids = {{Vec3(0, h / 2, 0), Vec3(w, h, d)}};
    return t;
}

// One 10 m section along X, without a solid box.
ZRAssetTemplate Fence(int32_t id, const char* name, float height, float thick, Color c) {
    ZRAssetTemplate t = ZRAssetTemplate::Of(id, name, ZRAssetType::Fence);
    t.parts = {Box({0, height / 2, 0}, {10, height, thick}, c)};
    return t;
}

// The length runs along Z. Only the body is in slot 0; glass and tyres use slot 1, so that the
// material AddTo clones for each copy is the body's alone.
ZRAssetTemplate Vehicle(int32_t id, const char* name, float length, float width, float height) {
    ZRAssetTemplate t = ZRAssetTemplate::Of(id, name, ZRAssetType::Vehicles, ZRAssetRole::Vehicle);
    const float wheel = 0.35f;
    t.parts = {Box({0, wheel + height * 0.3f, 0}, {width, height * 0.45f, length}, kWhite, 0, 0),
               Box({0, wheel + height * 0.72f, -length * 0.05f}, {width * 0.9f, height * 0.4f, length * 0.55f}, kGlass, 0, 1)};
    // The wheels are square boxes whose centre height equals half their size, so they touch the
    // ground at y = 0.
    for (float x : {-width / 2, width / 2})
        for (float z : {-length * 0.33f, length * 0.33f}) t.parts.push_back(Box({x, wheel, z}, {0.3f, wheel * 2, wheel * 2}, kTyre, 0, 1));
    // The box is raised by 0.2 m: for the 1.5 m high car it spans 0.2 m to 1.7 m.
    t.solids = {{Vec3(0, height / 2 + 0.2f, 0), Vec3(width, height, length)}};
    t.paints = {Color::FromBytes(180, 30, 30), Color::FromBytes(30, 60, 150), Color::FromBytes(220, 220, 215),
                Color::FromBytes(40, 40, 45), Color::FromBytes(60, 120, 70)};
    return t;
}

// A cargo centre: a hall at the back of the yard and a row of trailer spots in front of it.
ZRAssetTemplate CargoCentre(int32_t id, const char* name, int spots, float hallWidth, float hallHeight, Color wall) {
    ZRAssetTemplate t = ZRAssetTemplate::Of(id, name, ZRAssetType::Building, ZRAssetRole::CargoCenter);
    const float hallDepth = 12;
    // The back wall is fixed at z = -19, so with a depth of 12 the hall is centred at -13 and its
    // front stands at -7, whatever the centre's width.
    const Vec3 hall(0, hallHeight / 2, -19 + hallDepth / 2);
    t.parts = {On(Box(hall, {hallWidth, hallHeight, hallDepth}, wall), ZRSurface::Cladding), Box({0, hallHeight + 0.3f, hall.z}, {hallWidth + 1, 0.6f, hallDepth + 1}, kRoofGrey),
               Box({hallWidth / 2 + 3, 4, 15}, {0.3f, 8, 0.3f}, kSteel), Box({hallWidth / 2 + 3, 7.5f, 15}, {3, 1.5f, 0.2f}, kYellow)};
    // Loading doors.
    for (int i = 0; i < spots; ++i) {
        // Centres the row on x = 0 at 7 m spacing: 4 spots give -10.5, -3.5, 3.5 and 10.5.
        // Dividing by 2.0f keeps the half step that even counts need. The hall must be wide enough
        // for the row, as it does not grow with spots.
        float x = (i - (spots - 1) / 2.0f) * 7;
        t.parts.push_back(Box({x, 2.2f, -19 + hallDepth + 0.05f}, {3.5f, 4.4f, 0.1f}, kSteel));
        // Each spawn spot lies straight in front of its door, 11 m from the hall's front.
        t.spawns.push_back({Vec3(x, 0, 4), 0});
    }
    t.solids = {{hall, Vec3(hallWidth, hallHeight, hallDepth)}};
    // Keep this the same for every centre: the parking mesh in ZRAssetPrefabs is made once, from
    // the first size it sees.
    t.parkingSize = Vec3(4, 3, 16);
    return t;
}

// The order here is the order of All() and of the prefabs made from it. Ids must be unique, since
// Find stops at the first match and the mesh cache is keyed by id.
std::vector<ZRAssetTemplate> BuildAll() {
    std::vector<ZRAssetTemplate> all;
    all.push_back(Tree(T::kPine, "Pine", 11, 2.2f, kPineGreen, 6));
    all.push_back(Tree(T::kOak, "Oak", 9, 3.2f, kLeaf, 7));
    all.push_back(Tree(T::kBirch, "Birch", 10, 2.0f, kBirchLeaf, 6));
    {
        ZRAssetTemplate t = ZRAssetTemplate::Of(T::kBush, "Bush", ZRAssetType::Tree);
        t.parts = {On(Cyl({0, 0, 0}, 1.2f, 1.4f, kLeaf, 6), ZRSurface::Leaves)};
        all.push_back(t);
    }
    all.push_back(House(T::kSmallHouse, "Small house", 8, 8, 3.2f, kWall, kRoof));
    all.push_back(House(T::kGabledHouse, "Gabled house", 10, 9, 5.5f, kWhite, kRoof, ZRSurface::Brick));
    all.push_back(House(T::kApartments, "Apartment block", 16, 12, 12, kConcrete, kRoofGrey));
    {
        ZRAssetTemplate t = House(T::kShop, "Shop", 12, 10, 4, kWall, kRoofGrey);
        // Centred at 5.06 and not at 5.05 like the door, so the glass front lies at 5.11, ahead of
        // the door's 5.10, and the two do not flicker in one plane.
        t.parts.push_back(Box({0, 1.6f, 5.06f}, {9, 2.2f, 0.1f}, kGlass));
        t.parts.push_back(Box({0, 3.5f, 5.3f}, {10, 0.8f, 0.5f}, kRed));
        all.push_back(t);
    }
    all.push_back(House(T::kBarn, "Barn", 14, 10, 6, Color::FromBytes(150, 50, 40), kRoofGrey, ZRSurface::Cladding));
    all.push_back(House(T::kFarmhouse, "Farmhouse", 11, 9, 6, kWall, Color::FromBytes(120, 70, 50)));
    all.push_back(House(T::kOffice, "Office building", 14, 14, 20, Color::FromBytes(190, 200, 210), kRoofGrey, ZRSurface::Glazing));
    all.push_back(House(T::kTownHouse, "Town house", 6, 9, 9, Color::FromBytes(236, 214, 168), kRoof));
    all.push_back(House(T::kBrickTownHouse, "Brick town house", 6, 9, 9, kWhite, kRoofGrey, ZRSurface::Brick));
    {
        // Three houses in a row, a door each.
        ZRAssetTemplate t = House(T::kTerrace, "Terraced houses", 18, 8, 6.5f, kWhite, kRoof, ZRSurface::Brick);
        // Each house takes 6 m of the 18 m front, so the middles are at -6, 0 and 6; z is half the
        // depth of 8 plus 0.05, as in House.
        for (float x : {-6.0f, 6.0f}) t.parts.push_back(On(Box({x, 1.1f, 4.05f}, {1.2f, 2.2f, 0.1f}, kWood), ZRSurface::Door));
        // House may have moved its own door half a bay aside; this brings it to the middle of the
        // centre house.
        t.parts[2].centre.x = 0;
        all.push_back(t);
    }
    all.push_back(House(T::kBungalow, "Bungalow", 13, 9, 3.2f, Color::FromBytes(206, 216, 226), Color::FromBytes(110, 60, 45)));
    all.push_back(House(T::kWorkshop, "Workshop", 16, 12, 6, Color::FromBytes(170, 180, 190), kRoofGrey, ZRSurface::Cladding));
    all.push_back(Fence(T::kWoodFence, "Wooden fence", 1.2f, 0.1f, kWood));
    {
        ZRAssetTemplate t = Fence(T::kHedge, "Hedge", 1.6f, 1.0f, kPineGreen);
        t.parts[0].surface = ZRSurface::Leaves;
        all.push_back(t);
    }
    {
        ZRAssetTemplate t = ZRAssetTemplate::Of(T::kGuardRail, "Guard rail", ZRAssetType::Fence);
        t.parts = {Box({0, 0.7f, 0}, {12, 0.35f, 0.08f}, kSteel)};
        // The posts stand behind the rail, away from the road: their front at z = -0.04 just meets
        // the rail's back.
        for (float x : {-5.5f, 0.0f, 5.5f}) t.parts.push_back(Box({x, 0.4f, -0.1f}, {0.12f, 0.8f, 0.12f}, kSteel));
        all.push_back(t);
    }
    all.push_back(Fence(T::kStoneWall, "Stone wall", 1.0f, 0.6f, kStone));
    {
        ZRAssetTemplate t = ZRAssetTemplate::Of(T::kRock, "Rock", ZRAssetType::Terrain);
        t.parts = {Box({0, 0.8f, 0}, {2.5f, 1.6f, 2}, kStone, 20)};
        all.push_back(t);
    }
    {
        ZRAssetTemplate t = ZRAssetTemplate::Of(T::kBoulders, "Boulders", ZRAssetType::Terrain);
        t.parts = {Box({0, 1, 0}, {3, 2, 2.6f}, kStone, 15), Box({2.5f, 0.6f, 1}, {1.6f, 1.2f, 1.5f}, kStone, 40),
                   Box({-2, 0.5f, -1}, {1.2f, 1, 1.2f}, kStone, 70)};
        all.push_back(t);
    }
    {
        ZRAssetTemplate t = ZRAssetTemplate::Of(T::kMound, "Grass mound", ZRAssetType::Terrain);
        // The base is sunk 0.5 m, so the mound rises 1.5 m and its edge stays hidden where the
        // ground dips a little.
        t.parts = {On(Cyl({0, -0.5f, 0}, 7, 2, kWhite, 8), ZRSurface::Grass)};
        all.push_back(t);
    }
    {
        ZRAssetTemplate t = ZRAssetTemplate::Of(T::kHayBales, "Hay bales", ZRAssetType::Terrain);
        for (float x : {-1.5f, 0.0f, 1.5f}) t.parts.push_back(Box({x, 0.6f, 0}, {1.2f, 1.2f, 2.2f}, kHay));
        all.push_back(t);
    }
    {
        ZRAssetTemplate t = ZRAssetTemplate::Of(T::kStreetLight, "Street light", ZRAssetType::Misc, ZRAssetRole::StreetLight);
        t.parts = {Cyl({0, 0, 0}, 0.12f, 8, kSteel, 5), Box({0, 8, 1}, {0.2f, 0.2f, 2}, kSteel), Box({0, 7.85f, 1.9f}, {0.5f, 0.15f, 0.7f}, kWhite)};
        // The lamp hangs just below the head, whose underside is at 7.775 m, so the light does not
        // start inside the box.
        t.lamps = {{Vec3(0, 7.6f, 1.9f), 0}};
        all.push_back(t);
    }
    {
        ZRAssetTemplate t = ZRAssetTemplate::Of(T::kSpeedSign, "Speed sign", ZRAssetType::Misc);
        // The white plate is smaller and its face is further forward, 0.09 against 0.075, which
        // leaves a red rim 0.1 m wide.
        t.parts = {Cyl({0, 0, 0}, 0.05f, 2.2f, kSteel, 4), Box({0, 2.5f, 0.05f}, {0.7f, 0.7f, 0.05f}, kRed), Box({0, 2.5f, 0.08f}, {0.5f, 0.5f, 0.02f}, kWhite)};
        all.push_back(t);
    }
    {
        ZRAssetTemplate t = ZRAssetTemplate::Of(T::kDirectionSign, "Direction sign", ZRAssetType::Misc);
        t.parts = {Cyl({-1.2f, 0, 0}, 0.06f, 2.4f, kSteel, 4), Cyl({1.2f, 0, 0}, 0.06f, 2.4f, kSteel, 4),
                   Box({0, 2.8f, 0.05f}, {3, 1.2f, 0.06f}, Color::FromBytes(20, 90, 160))};
        all.push_back(t);
    }
    {
        ZRAssetTemplate t = ZRAssetTemplate::Of(T::kBusStop, "Bus stop", ZRAssetType::Misc, ZRAssetRole::CustomStop);
        // The shelter has a back wall and one side wall, and is open towards the road at +Z.
        t.parts = {Box({0, 1.2f, -0.6f}, {3, 2.4f, 0.1f}, kGlass), Box({-1.45f, 1.2f, -0.1f}, {0.1f, 2.4f, 1.0f}, kGlass),
                   Box({0, 2.5f, 0}, {3.2f, 0.1f, 1.5f}, kSteel), Box({0.2f, 0.45f, -0.3f}, {2.0f, 0.08f, 0.45f}, kWood),
                   Box({0.2f, 0.22f, -0.3f}, {1.8f, 0.44f, 0.2f}, kSteel),
                   Cyl({1.8f, 0, 0.6f}, 0.05f, 2.6f, kSteel, 4), Box({1.8f, 2.7f, 0.6f}, {0.5f, 0.5f, 0.05f}, kYellow)};
        all.push_back(t);
    }
    {
        ZRAssetTemplate t = ZRAssetTemplate::Of(T::kFuelStation, "Fuel station", ZRAssetType::Building, ZRAssetRole::FuelStation);
        // The red band is 0.1 m wider than the white roof on each side, so it stands out as an
        // edge beneath it.
        t.parts = {Box({0, 5.6f, 2}, {22, 0.6f, 12}, kWhite), Box({0, 5.1f, 2}, {22.2f, 0.4f, 12.2f}, kRed)};
        for (float x : {-9.0f, 9.0f})
            for (float z : {-3.0f, 7.0f}) t.parts.push_back(Cyl({x, 0, z}, 0.25f, 5, kSteel, 5));
        for (float x : {-4.0f, 4.0f}) t.parts.push_back(Box({x, 0.8f, 2}, {0.8f, 1.6f, 1.2f}, kRed));
        t.parts.push_back(On(Box({0, 1.8f, -8}, {12, 3.6f, 5}, kWall), ZRSurface::Plaster));
        t.parts.push_back(Box({0, 1.6f, -5.45f}, {8, 2, 0.1f}, kGlass));
        // Only the shop is solid; the canopy's columns and the pumps do not stop the truck.
        t.solids = {{Vec3(0, 1.8f, -8), Vec3(12, 3.6f, 5)}};
        // The volume covers the ground under the canopy, z from -4 to 8 and up to 4 m high, but
        // ends 1 m inside it at each side: x from -10 to 10.
        t.triggerCentre = Vec3(0, 2, 2);
        t.triggerSize = Vec3(20, 4, 12);
        // The canopy keeps much of the sky's light off a truck at the pumps.
        for (float x : {-6.0f, 0.0f, 6.0f}) t.probes.push_back({Vec3(x, 2, 2), 0.55f, 7});
        all.push_back(t);
    }
    all.push_back(Vehicle(T::kParkedCar, "Parked car", 4.3f, 1.8f, 1.5f));
    all.push_back(Vehicle(T::kParkedVan, "Parked van", 5.2f, 2.0f, 2.4f));
    all.push_back(Vehicle(T::kParkedLorry, "Parked lorry", 8.5f, 2.5f, 3.4f));
    {
        // The text itself is drawn by the world-text kind from its map data.
        ZRAssetTemplate t = ZRAssetTemplate::Of(T::kWorldText, "World text", ZRAssetType::Misc, ZRAssetRole::Text);
        all.push_back(t);
    }
    {
        ZRAssetTemplate t = ZRAssetTemplate::Of(T::kEffectTrigger, "Effect trigger", ZRAssetType::Misc, ZRAssetRole::EffectTrigger);
        // Half the height of 4, so the volume starts at the ground; it has no model to show where
        // it is.
        t.triggerCentre = Vec3(0, 2, 0);
        t.triggerSize = Vec3(8, 4, 8);
        all.push_back(t);
    }
    ZRPropTemplates::AppendTo(all);
    all.push_back(ZRSeasonalTreeTemplate::Make());
    all.push_back(CargoCentre(T::kLogisticsCentre, "Logistics centre", 6, 48, 10, Color::FromBytes(200, 205, 210)));
    all.push_back(CargoCentre(T::kFactory, "Factory", 4, 34, 12, Color::FromBytes(185, 150, 120)));
    all.push_back(CargoCentre(T::kWarehouse, "Warehouse", 5, 40, 9, Color::FromBytes(160, 175, 150)));
    all.push_back(CargoCentre(T::kFarmDepot, "Farm depot", 4, 30, 7, Color::FromBytes(170, 70, 50)));
    return all;
}

}  // namespace

// The vector is never changed after it is built, so its elements keep their addresses; the prefabs
// depend on this, as they hold pointers to them.
const std::vector<ZRAssetTemplate>& ZRAssetTemplates::All() {
    static const std::vector<ZRAssetTemplate> all = BuildAll();
    return all;
}

// A linear search from the front. An unknown id gives null, which the caller must check.
const ZRAssetTemplate* ZRAssetTemplates::Find(int32_t id) {
    for (const ZRAssetTemplate& t : All())
        if (t.id == id) return &t;
    return nullptr;
}
