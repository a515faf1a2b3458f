#include "AssetPlacer.h"

#include <algorithm>
#include <cmath>

#include "Rng.h"
#include "ZR/templates/ZRAssetTemplates.h"
#include "ZR/templates/ZRCellTemplateBuilder.h"
#include "ZR/templates/ZRPropTemplates.h"
#include "scene/WorldTextsAndEffects.h"

using platform::JsonValue;
using platform::Vec3;
using A = ZRAssetTemplates;

namespace {

struct Placed {
    Vec3 position;
    float radius;
};

class CellPlan {
public:
    CellPlan(const ZRCellTemplate& t, ZRCellData& record, Rng& rng) : _t(t), _record(record), _rng(rng) {}

    // Distance from a point to the nearest road surface's edge (negative on it).
    float RoadClearance(const Vec3& p) const {
        float best = 1e9f;
        for (const ZRSurfaceSpec& s : _t.surfaces) {
            if (s.kind == ZRSurfaceSpec::Kind::Marking) continue;
            if (s.kind == ZRSurfaceSpec::Kind::Island) {
                best = std::min(best, glm::length(Flat(p - s.line.front())) - s.width / 2);
                continue;
            }
            for (size_t i = 0; i + 1 < s.line.size(); ++i) best = std::min(best, SegmentDistance(p, s.line[i], s.line[i + 1]) - s.width / 2);
        }
        return best;
    }

    bool Free(const Vec3& p, float radius, float roadMargin) const {
        const float h = ZRCellTemplate::kHalf - radius;
        if (std::abs(p.x) > h || std::abs(p.z) > h) return false;
        if (RoadClearance(p) < radius + roadMargin) return false;
        if (_t.siteSize.x > 0) {
            // The site and a margin around it stay free (trailers are parked there).
            Vec3 d = Flat(p - _t.siteCentre);
            float yaw = _t.siteYaw * platform::kDegToRad;
            float along = std::abs(d.x * std::cos(yaw) - d.z * std::sin(yaw));
            float across = std::abs(d.x * std::sin(yaw) + d.z * std::cos(yaw));
            if (along < _t.siteSize.x / 2 + radius + 3 && across < _t.siteSize.y / 2 + radius + 3) return false;
        }
        for (const Placed& o : _placed)
            if (glm::length(Flat(p - o.position)) < radius + o.radius + 1) return false;
        return true;
    }

    // Within the cell and clear of what stands already, wherever the roads and sites are: for
    // spots worked out beside a site.
    bool Clear(const Vec3& p, float radius) const {
        const float h = ZRCellTemplate::kHalf - radius;
        if (std::abs(p.x) > h || std::abs(p.z) > h) return false;
        for (const Placed& o : _placed)
            if (glm::length(Flat(p - o.position)) < radius + o.radius + 1) return false;
        return true;
    }

    // Yaw that turns an asset's +Z toward the nearest road, in whole quarter turns.
    float FacingRoad(const Vec3& p) const {
        Vec3 best(0);
        float bestDist = 1e9f;
        for (const ZRSurfaceSpec& s : _t.surfaces) {
            if (s.kind != ZRSurfaceSpec::Kind::Asphalt) continue;
            for (size_t i = 0; i + 1 < s.line.size(); ++i) {
                Vec3 q = Closest(p, s.line[i], s.line[i + 1]);
                float d = glm::length(Flat(q - p));
                if (d < bestDist) {
                    bestDist = d;
                    best = q;
                }
            }
        }
        Vec3 dir = Flat(best - p);
        float yaw = std::atan2(dir.x, dir.z) * platform::kRadToDeg;
        return std::fmod(std::round(yaw / 90) * 90 + 360, 360.0f);
    }

    ZRAssetData& Add(int32_t id, const Vec3& p, float yaw, float radius) {
        ZRAssetData a;
        a.idx = static_cast<int32_t>(_record.assets.size());
        a.prefabid = id;
        a.pos0 = static_cast<int32_t>(std::lround(p.x));
        a.pos1 = static_cast<int32_t>(std::lround(p.z));
        a.pos2 = static_cast<int32_t>(std::lround(_t.GroundHeight(p.x, p.z)));
        a.rot = static_cast<int32_t>(std::lround(yaw)) % 360;
        _record.assets.push_back(a);
        _placed.push_back({p, radius});
        return _record.assets.back();
    }

    // Tries a few random spots; returns the asset or nullptr.
    ZRAssetData* Scatter(int32_t id, float radius, float roadMargin, bool faceRoad, float maxDistance = 60) {
        for (int attempt = 0; attempt < 12; ++attempt) {
            Vec3 p(static_cast<float>(_rng.Range(-50, 50)), 0, static_cast<float>(_rng.Range(-50, 50)));
            if (RoadClearance(p) > maxDistance) continue;
            if (!Free(p, radius, roadMargin)) continue;
            float yaw = faceRoad ? FacingRoad(p) : static_cast<float>(_rng.Range(0, 359));
            return &Add(id, p, yaw, radius);
        }
        return nullptr;
    }

    Rng& Random() { return _rng; }
    const ZRCellTemplate& Template() const { return _t; }

private:
    static Vec3 Flat(Vec3 v) {
        v.y = 0;
        return v;
    }
    static Vec3 Closest(const Vec3& p, const Vec3& a, const Vec3& b) {
        Vec3 ab = Flat(b - a), ap = Flat(p - a);
        float len2 = glm::dot(ab, ab);
        float t = len2 > 0 ? std::clamp(glm::dot(ap, ab) / len2, 0.0f, 1.0f) : 0;
        return a + (b - a) * t;
    }
    static float SegmentDistance(const Vec3& p, const Vec3& a, const Vec3& b) { return glm::length(Flat(p - Closest(p, a, b))); }

    const ZRCellTemplate& _t;
    ZRCellData& _record;
    Rng& _rng;
    std::vector<Placed> _placed;
};

JsonValue List(std::initializer_list<JsonValue> items) {
    JsonValue l = JsonValue::MakeList();
    for (const JsonValue& v : items) l.Add(v);
    return l;
}

bool IsJunction(ZRCellKind k) {
    return k == ZRCellKind::Cross || k == ZRCellKind::TJunction || k == ZRCellKind::TJunction4Lane ||
           k == ZRCellKind::TJunctionOverpass || k == ZRCellKind::Roundabout;
}

int MainLanes(const ZRCellTemplate& t) {
    int lanes = 0;
    for (const auto& e : t.entries) lanes = std::max(lanes, static_cast<int>(e.size()));
    return lanes;
}

// Along a straight or the arms of a junction: points beside the road at a lateral distance.
std::vector<std::pair<Vec3, float>> Roadside(const ZRCellTemplate& t, float lateral, std::initializer_list<float> along) {
    std::vector<std::pair<Vec3, float>> out;
    for (int32_t side : {ZRNorth, ZRWest}) {
        if (!(t.exits & side) || !(t.exits & GetOppositeDirection(side))) continue;
        Vec3 axis = -ZRCellTemplateBuilder::Inward(side), across = ZRCellTemplateBuilder::RightOf(axis);
        bool left = false;
        for (float a : along) {
            Vec3 p = axis * a + across * (left ? -lateral : lateral);
            out.push_back({p, ZRCellTemplateBuilder::YawOf(left ? across : -across)});
            left = !left;
        }
    }
    return out;
}

// Beside the road's centre line (the template's first strip of asphalt), every `spacing` metres
// on both sides, facing along the road: rails and fences that follow a bending road.
std::vector<std::pair<Vec3, float>> AlongRoad(const ZRCellTemplate& t, float lateral, float spacing) {
    std::vector<std::pair<Vec3, float>> out;
    const ZRSurfaceSpec* road = nullptr;
    for (const ZRSurfaceSpec& s : t.surfaces)
        if (s.kind == ZRSurfaceSpec::Kind::Asphalt && s.line.size() >= 2) {
            road = &s;
            break;
        }
    if (!road) return out;
    float next = spacing / 2, along = 0;
    for (size_t i = 0; i + 1 < road->line.size(); ++i) {
        Vec3 a = road->line[i], b = road->line[i + 1];
        a.y = b.y = 0;
        const float len = glm::length(b - a);
        if (len < 1e-3f) continue;
        const Vec3 dir = (b - a) / len, across = ZRCellTemplateBuilder::RightOf(dir);
        for (; next <= along + len; next += spacing) {
            const Vec3 p = a + dir * (next - along);
            // The piece's length (its x) along the road.
            const float yaw = ZRCellTemplateBuilder::YawOf(-across);
            out.push_back({p + across * lateral, yaw});
            out.push_back({p - across * lateral, yaw});
        }
        along += len;
    }
    return out;
}

void PedestrianTargets(const ZRCellTemplate& t, ZRCellData& record, Rng& rng) {
    const float lateral = ZRCellTemplateBuilder::HalfWidth(1) + 1.25f;
    std::vector<Vec3> spots;
    if (t.kind == ZRCellKind::Straight || t.kind == ZRCellKind::SpawnCell) {
        // Round the block: along one pavement, across, and back along the other.
        const int32_t side = (t.exits & ZRNorth) ? ZRNorth : ZRWest;
        const Vec3 axis = -ZRCellTemplateBuilder::Inward(side), across = ZRCellTemplateBuilder::RightOf(axis);
        spots = {axis * -36.0f + across * lateral, axis * 36.0f + across * lateral, axis * 36.0f - across * lateral,
                 axis * -36.0f - across * lateral};
    } else if (IsJunction(t.kind)) {
        const float c = t.kind == ZRCellKind::Roundabout ? 34 : 16;
        spots = {Vec3(c, 0, c), Vec3(c, 0, -c), Vec3(-c, 0, -c), Vec3(-c, 0, c)};
    }
    if (spots.size() < 2) return;
    std::vector<ZRNPCData> targets;
    for (size_t i = 0; i < spots.size(); ++i) {
        ZRNPCData d(static_cast<int32_t>(i));
        d.posx = static_cast<int32_t>(std::lround(spots[i].x));
        d.posz = static_cast<int32_t>(std::lround(spots[i].z));
        // On to the next spot, or back to the previous one.
        d.targets = {static_cast<int32_t>((i + 1) % spots.size()), static_cast<int32_t>((i + spots.size() - 1) % spots.size())};
        targets.push_back(d);
    }
    record.npctargets = targets;
    record.minnpcs = rng.Range(0, 1);
    record.maxnpcs = rng.Range(1, 3);
}

// Props with behaviour by the road: now and then a breakable fence along a country straight, a
// tree birds fly up from beside it, and a zebra crossing over a town street.
void RoadsideProps(const ZRCellTemplate& t, CellPlan& plan, Rng& rng, bool town) {
    if (t.kind != ZRCellKind::Straight) return;
    const float lateral = ZRCellTemplateBuilder::HalfWidth(1);
    if (town) {
        if (!rng.Chance(0.4)) return;
        const int32_t side = (t.exits & ZRNorth) ? ZRNorth : ZRWest;
        const Vec3 axis = -ZRCellTemplateBuilder::Inward(side);
        const Vec3 at = axis * 18.0f;
        // Stripes run along the road: the crossing's x is across it.
        plan.Add(A::kCrossing, at, ZRCellTemplateBuilder::YawOf(axis), 0);
        return;
    }
    if (rng.Chance(0.35)) {
        const auto spots = Roadside(t, lateral + 6.0f, {rng.Chance(0.5) ? -20.0f : 20.0f});
        if (!spots.empty() && plan.Free(spots[0].first, 1.0f, 1.0f)) {
            // Along the road (the fence's length on its x).
            plan.Add(A::kBreakableFence, spots[0].first, spots[0].second + 90, 5.0f).custom = List({5});
        }
    }
    if (rng.Chance(0.3)) {
        const auto spots = Roadside(t, lateral + 6.0f, {rng.Chance(0.5) ? -35.0f : 35.0f});
        if (!spots.empty() && plan.Free(spots[0].first, 1.0f, 1.0f)) plan.Add(A::kBirdSpot, spots[0].first, spots[0].second, 3.2f);
    }
}

// Where the drive starts, the town's people are out: walkers up and down both pavements of the
// spawn street, and a square beside it, across from the lay-by, where they stroll round a fountain.
void SpawnStreetPedestrians(const ZRCellTemplate& t, CellPlan& plan) {
    if (t.kind != ZRCellKind::SpawnCell) return;
    using B = ZRCellTemplateBuilder;
    const int32_t side = (t.exits & ZRNorth) ? ZRNorth : ZRWest;
    const Vec3 axis = -B::Inward(side), across = B::RightOf(axis);
    const float pavement = B::HalfWidth(1) + B::kPavementWidth / 2;
    for (float s : {1.0f, -1.0f})
        plan.Add(A::kPavementWalk, across * (s * pavement), B::YawOf(across * -s), 0).custom = List({96, 3});
    const float away = glm::dot(t.siteCentre, across) > 0 ? -1.0f : 1.0f;
    const float depth = B::HalfWidth(1) + B::kPavementWidth + ZRPropTemplates::kSquareDepth / 2;
    plan.Add(A::kTownSquare, across * (away * depth), B::YawOf(across * -away), ZRPropTemplates::kSquareWidth / 2).custom = List({3});
}

// The houses a town builds from, by its style; six each, drawn evenly.
const int32_t* TownHouses(const std::string& style) {
    static const int32_t mixed[] = {A::kSmallHouse, A::kGabledHouse, A::kApartments, A::kShop, A::kOffice, A::kSmallHouse};
    static const int32_t brick[] = {A::kGabledHouse, A::kBrickTownHouse, A::kTerrace, A::kShop, A::kGabledHouse, A::kBrickTownHouse};
    static const int32_t plaster[] = {A::kSmallHouse, A::kTownHouse, A::kBungalow, A::kShop, A::kFarmhouse, A::kTownHouse};
    static const int32_t city[] = {A::kApartments, A::kOffice, A::kShop, A::kTownHouse, A::kApartments, A::kBrickTownHouse};
    static const int32_t village[] = {A::kSmallHouse, A::kBungalow, A::kFarmhouse, A::kWorkshop, A::kSmallHouse, A::kGabledHouse};
    if (style == "brick") return brick;
    if (style == "plaster") return plaster;
    if (style == "city") return city;
    if (style == "village") return village;
    return mixed;
}

// The room a house needs round its middle.
float HouseRadius(int32_t id) {
    switch (id) {
        case A::kApartments:
        case A::kOffice:
        case A::kTerrace: return 11;
        case A::kTownHouse:
        case A::kBrickTownHouse: return 6;
        case A::kWorkshop: return 10;
        default: return 7.5f;
    }
}

// A dice of a cell's own for one kind of thing, so adding it moves nothing else of the cell.
Rng CellDice(const AssetPlacer::CellContext& ctx, uint64_t seed, uint64_t kind) {
    return Rng(Rng::Mix(seed ^ kind, (static_cast<uint64_t>(static_cast<uint32_t>(ctx.x)) << 32) | static_cast<uint32_t>(ctx.y)));
}

// Parked and decor vehicles where people stop: a row of cars and vans at the end of a cargo
// yard, cars at the pumps of a fuel station and a van by its shop, cars along town streets. A
// dice of their own, so the other things of the cell stay where they were.
void ParkedVehicles(const AssetPlacer::CellContext& ctx, CellPlan& plan, uint64_t seed) {
    const ZRCellTemplate& t = plan.Template();
    Rng dice = CellDice(ctx, seed, 0xCA125u);
    auto paint = [&] { return List({dice.Range(0, 4)}); };
    const float yaw = t.siteYaw * platform::kDegToRad;
    // The site's own frame: along its length, and toward the road.
    const Vec3 along(std::cos(yaw), 0, -std::sin(yaw)), toRoad(std::sin(yaw), 0, std::cos(yaw));
    if (t.kind == ZRCellKind::CargoCell && ctx.cargo) {
        const int cars = dice.Range(2, 4);
        for (int i = 0; i < cars; ++i) {
            const Vec3 p = t.siteCentre - along * (t.siteSize.x / 2 + 5) + toRoad * (6 - 3.4f * i);
            if (plan.Clear(p, 1.6f)) plan.Add(dice.Chance(0.75) ? A::kParkedCar : A::kParkedVan, p, t.siteYaw + 90, 1.6f).custom = paint();
        }
    } else if (t.kind == ZRCellKind::FuelStationCell) {
        // Beside the pumps (x = -4 and 4 of the station) and by the shop at its back.
        for (float x : {5.6f, -5.6f})
            if (dice.Chance(0.6)) plan.Add(A::kParkedCar, t.siteCentre + along * x + toRoad * 2.0f, t.siteYaw, 0).custom = paint();
        if (dice.Chance(0.5)) plan.Add(A::kParkedVan, t.siteCentre + along * 8.5f - toRoad * 8.0f, t.siteYaw, 0).custom = paint();
    } else if (t.kind == ZRCellKind::Straight && t.style == ZRRoadStyle::Town) {
        using B = ZRCellTemplateBuilder;
        const int32_t side = (t.exits & ZRNorth) ? ZRNorth : ZRWest;
        const Vec3 axis = -B::Inward(side), across = B::RightOf(axis);
        const float kerbside = B::HalfWidth(1) + B::kPavementWidth + 1.2f;
        for (float a : {-40.0f, -14.0f, 12.0f, 38.0f})
            for (float s : {1.0f, -1.0f}) {
                if (!dice.Chance(0.22)) continue;
                const Vec3 p = axis * a + across * (s * kerbside);
                // The body clear of the pavement, the length clear of houses and lights.
                if (plan.Free(p, 2.4f, -1.3f)) plan.Add(A::kParkedCar, p, B::YawOf(axis * s), 2.4f).custom = paint();
            }
    }
}
// Now and then a bus stop on a town street: a shelter just behind the pavement in the middle of
// the cell, its open front to the road. Its side is 0 when it serves the traffic driving north or
// west (the stop on that traffic's right), 1 when it serves the other way.
void BusStop(const AssetPlacer::CellContext& ctx, CellPlan& plan, uint64_t seed) {
    using B = ZRCellTemplateBuilder;
    const ZRCellTemplate& t = plan.Template();
    if (t.kind != ZRCellKind::Straight) return;
    Rng dice = CellDice(ctx, seed, 0x5709u);
    if (!dice.Chance(0.35)) return;
    const int32_t side = (t.exits & ZRNorth) ? ZRNorth : ZRWest;
    const Vec3 axis = -B::Inward(side), across = B::RightOf(axis);
    const int opposite = dice.Range(0, 1);
    const float s = opposite ? -1.0f : 1.0f;
    const float behindPavement = B::HalfWidth(1) + B::kPavementWidth + 0.8f;
    for (float along : {0.0f, -8.0f, 8.0f}) {
        const Vec3 p = axis * along + across * (s * behindPavement);
        if (!plan.Free(p, 1.6f, -0.9f)) continue;
        plan.Add(A::kBusStop, p, B::YawOf(across * -s), 1.6f).custom = List({opposite});
        return;
    }
}

// The town's seasonal tree on a corner of its main junction, clear of the roads and the lights.
void SeasonalTree(CellPlan& plan) {
    for (float corner : {22.0f, 28.0f, 36.0f, 42.0f})
        for (const Vec3 dir : {Vec3(1, 0, 1), Vec3(-1, 0, 1), Vec3(-1, 0, -1), Vec3(1, 0, -1)}) {
            const Vec3 p = dir * corner;
            if (!plan.Free(p, 3.0f, 1.5f)) continue;
            plan.Add(A::kSeasonalTree, p, plan.FacingRoad(p), 3.0f);
            return;
        }
}

const int32_t kTrees[] = {A::kPine, A::kPine, A::kOak, A::kBirch, A::kBush};

// Where a road crosses the edge of the rain, a trigger over each carriageway near the border:
// inside the rain it starts it, outside it stops it, so whichever way the truck drives through,
// the last one it meets is right. Laid over the lanes' first and last waypoints, moved in to
// 40 m from the middle so the two cells' triggers stand well apart.
void RainTriggers(const AssetPlacer::CellContext& ctx, ZRCellData& record) {
    const ZRCellTemplate& t = *ctx.tmpl;
    for (int s = 0; s < 4; ++s) {
        const int32_t side = kZRSideOrder[s];
        const bool start = (ctx.rainStart & side) != 0;
        if (!start && !(ctx.rainStop & side)) continue;
        for (const std::vector<int>* lanes : {&t.entries[s], &t.exitLanes[s]}) {
            Vec3 p(0);
            int n = 0;
            for (int w : *lanes) {
                if (w < 0) continue;
                p += t.waypoints[w].position;
                ++n;
            }
            if (!n) continue;
            p = p / static_cast<float>(n) + ZRCellTemplateBuilder::Inward(side) * 12.0f;
            ZRAssetData a;
            a.idx = static_cast<int32_t>(record.assets.size());
            a.prefabid = A::kEffectTrigger;
            a.pos0 = static_cast<int32_t>(std::lround(p.x));
            a.pos1 = static_cast<int32_t>(std::lround(p.z));
            a.pos2 = static_cast<int32_t>(std::lround(t.GroundHeight(p.x, p.z)));
            a.rot = static_cast<int32_t>(std::lround(ZRCellTemplateBuilder::YawOf(ZRCellTemplateBuilder::Inward(side)))) % 360;
            a.custom = List({start ? 1 : 0, static_cast<int32_t>(WorldTextsAndEffects::kRain)});
            record.assets.push_back(a);
        }
    }
}

}  // namespace

void AssetPlacer::Place(const CellContext& ctx, ZRCellData& record) {
    Scenery(ctx, record);
    // Last, so the cell's other assets stay where they were.
    RainTriggers(ctx, record);
}

void AssetPlacer::Scenery(const CellContext& ctx, ZRCellData& record) {
    Rng rng(Rng::Mix(_seed, (static_cast<uint64_t>(static_cast<uint32_t>(ctx.x)) << 32) | static_cast<uint32_t>(ctx.y)));
    const ZRCellTemplate& t = *ctx.tmpl;
    CellPlan plan(t, record, rng);
    const bool town = !ctx.townName.empty() && t.style == ZRRoadStyle::Town;

    // The site's own asset comes first and serves the destination point.
    if (t.kind == ZRCellKind::CargoCell && ctx.cargo) {
        ZRAssetData& a = plan.Add(ctx.cargo->templateId, t.siteCentre, t.siteYaw, 0);
        const ZRAssetTemplate* at = ZRAssetTemplates::Find(ctx.cargo->templateId);
        JsonValue custom = JsonValue::MakeDict();
        custom.Set("CargoCenter", List({static_cast<int32_t>(at ? at->spawns.size() : 0), ctx.cargo->name, ctx.cargo->regular,
                                        ctx.cargo->availTrailers, ctx.cargo->receiveTrailers, ctx.cargo->availCargo,
                                        ctx.cargo->receiveCargo}));
        a.custom = custom;
        record.destinations = true;
        record.destassets = std::vector<int32_t>{a.idx};
        // A lorry waits beside the hall.
        Vec3 side = t.siteCentre + platform::Vec3(std::cos(t.siteYaw * platform::kDegToRad), 0, -std::sin(t.siteYaw * platform::kDegToRad)) * (t.siteSize.x / 2 + 6);
        if (plan.Clear(side, 5)) plan.Add(A::kParkedLorry, side, t.siteYaw, 5).custom = List({rng.Range(0, 4)});
    } else if (t.kind == ZRCellKind::FuelStationCell) {
        ZRAssetData& a = plan.Add(A::kFuelStation, t.siteCentre, t.siteYaw, 0);
        record.destinations = true;
        record.destassets = std::vector<int32_t>{a.idx};
    }

    if (t.kind == ZRCellKind::Roundabout && !ctx.townName.empty()) {
        // The town's name on the island.
        ZRAssetData& a = plan.Add(A::kWorldText, Vec3(0), 0, 0);
        a.pos2 = 3;
        a.custom = List({ctx.townName, 48, List({1.0, 1.0, 1.0, 1.0}), 1.0});
    }

    const int lanes = MainLanes(t);
    if (town) {
        SpawnStreetPedestrians(t, plan);
        // Street lights and bus stops along the road, houses behind the pavement.
        const float lateral = ZRCellTemplateBuilder::HalfWidth(1) + 2.8f;
        // Lights stand just off the pavement, never on a lay-by or another surface.
        for (const auto& [p, yaw] : Roadside(t, lateral, {-27, 27}))
            if (plan.Free(p, 0.5f, -0.4f)) plan.Add(A::kStreetLight, p, yaw, 0.5f);
        BusStop(ctx, plan, _seed);
        if (IsJunction(t.kind))
            for (const Vec3& p : {Vec3(14, 0, 14), Vec3(30, 0, 30)})
                if (plan.Free(p, 0.5f, 0.5f)) {
                    plan.Add(A::kStreetLight, p, 225, 0.5f);
                    break;
                }
        if (ctx.townCentre) SeasonalTree(plan);
        const int32_t* houses = TownHouses(ctx.townStyle);
        for (int i = 0; i < 8; ++i) {
            int32_t id = houses[rng.Range(0, 5)];
            float radius = HouseRadius(id);
            if (ZRAssetData* house = plan.Scatter(id, radius, 3, true, 30)) {
                if (rng.Chance(0.35)) {
                    Vec3 beside(house->pos0 + 0.0f, 0, house->pos1 + 0.0f);
                    beside += Vec3(std::sin(house->rot * platform::kDegToRad), 0, std::cos(house->rot * platform::kDegToRad)) * (radius + 1.5f);
                    beside += Vec3(std::cos(house->rot * platform::kDegToRad), 0, -std::sin(house->rot * platform::kDegToRad)) * 4.0f;
                    if (plan.Free(beside, 2.5f, 1.5f))
                        plan.Add(rng.Chance(0.7) ? A::kParkedCar : A::kParkedVan, beside, house->rot + 90.0f, 2.5f).custom = List({rng.Range(-1, 4)});
                }
            }
        }
        for (int i = 0; i < 4; ++i) plan.Scatter(kTrees[rng.Range(2, 4)], 2.5f, 2, false);
        PedestrianTargets(t, record, rng);
        RoadsideProps(t, plan, rng, true);
        ParkedVehicles(ctx, plan, _seed);
        return;
    }

    if (lanes >= 2) {
        // Highways: signs before the junctions, rails on the ramps, woods beyond the verges.
        if (IsJunction(t.kind))
            for (const auto& [p, yaw] : Roadside(t, 14, {-40, 40})) plan.Add(A::kDirectionSign, p, yaw, 2);
        if (t.kind == ZRCellKind::Ramp)
            for (const auto& [p, yaw] : AlongRoad(t, 10.2f, 12)) plan.Add(A::kGuardRail, p, yaw, 0.2f);
        if (t.kind == ZRCellKind::Straight && rng.Chance(0.3))
            for (const auto& [p, yaw] : Roadside(t, 13, {-20})) plan.Add(A::kSpeedSign, p, yaw, 0.5f);
        for (int i = 0; i < 10; ++i) plan.Scatter(kTrees[rng.Range(0, 3)], 3, 6, false);
        ParkedVehicles(ctx, plan, _seed);
        return;
    }

    // Country: woods, now and then a farm, rocks and a parked car.
    const int trees = rng.Range(5, 12);
    for (int i = 0; i < trees; ++i) plan.Scatter(kTrees[rng.Range(0, 4)], 2.5f, 3, false);
    if (t.kind == ZRCellKind::Straight && rng.Chance(0.3)) {
        if (ZRAssetData* farm = plan.Scatter(A::kFarmhouse, 8, 6, true, 30)) {
            (void)farm;
            plan.Scatter(A::kBarn, 10, 6, true, 40);
            plan.Scatter(A::kHayBales, 3, 4, false);
            for (int i = 0; i < 3; ++i) plan.Scatter(A::kWoodFence, 5.2f, 3, true, 20);
        }
    }
    if (rng.Chance(0.5)) {
        // Rocks lie tilted: the long array form with its two extra angles.
        if (ZRAssetData* rock = plan.Scatter(rng.Chance(0.5) ? A::kRock : A::kBoulders, 3, 4, false)) {
            rock->rot1 = rng.Range(-12, 12);
            rock->rot2 = rng.Range(1, 12);
        }
    }
    if (rng.Chance(0.2)) plan.Scatter(A::kMound, 7.5f, 6, false);
    if (t.kind == ZRCellKind::Ramp && rng.Chance(0.6)) {
        // A car parked up the slope: height, paint and all.
        if (ZRAssetData* car = plan.Scatter(A::kParkedCar, 2.5f, 2, true, 10)) {
            car->custom = List({rng.Range(0, 4)});
            if (car->pos2 == 0) car->pos2 = 1;
        }
    }
    if (t.kind == ZRCellKind::Straight && rng.Chance(0.15))
        for (const auto& [p, yaw] : Roadside(t, 7, {30})) plan.Add(A::kSpeedSign, p, yaw, 0.5f);
    if (t.kind == ZRCellKind::DeadEnd) plan.Scatter(A::kStoneWall, 5.2f, 4, true, 12);
    RoadsideProps(t, plan, rng, false);
    ParkedVehicles(ctx, plan, _seed);
}
