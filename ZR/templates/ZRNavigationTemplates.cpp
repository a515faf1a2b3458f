#include "ZR/templates/ZRNavigationTemplates.h"

#include <cmath>

#include "ZR/templates/ZRCellTemplateBuilder.h"

using platform::Vec3;
using B = ZRCellTemplateBuilder;

namespace {

constexpr float kTown = 50, kCountry = 80, kBendSpeed = 40;

// A town street between roadFrom and its opposite side with a bus terminal on siteSide: a yard
// with a platform island, reached by a driveway in and one out.
ZRCellTemplate BusTerminal(int32_t id, const char* name, int32_t roadFrom, int32_t siteSide) {
    B b(id, name, ZRCellKind::BusTerminal, ZRRoadStyle::Town);
    b.StraightRoad(roadFrom, 1, GetOppositeDirection(roadFrom), 1, kTown);
    ZRCellTemplate& t = b.Template();
    const Vec3 out = -B::Inward(siteSide);
    const Vec3 along = B::RightOf(out);
    const float roadEdge = B::HalfWidth(1), depth = 24, length = 64, near = roadEdge + 5;
    t.siteCentre = out * (near + depth / 2);
    t.siteYaw = B::YawOf(-out);
    t.siteSize = {length, depth};
    b.AddSurface(ZRSurfaceSpec::Kind::Yard, {t.siteCentre - along * (length / 2), t.siteCentre + along * (length / 2)}, depth);
    b.AddSurface(ZRSurfaceSpec::Kind::Island, {t.siteCentre - along * (length / 3), t.siteCentre + along * (length / 3)}, 4, 0.2f);
    for (float s : {-length / 3, length / 3})
        b.AddSurface(ZRSurfaceSpec::Kind::Yard, {along * s + out * (roadEdge - 0.5f), along * s + out * (near + 1)}, 8);
    for (int32_t side : {roadFrom, static_cast<int32_t>(GetOppositeDirection(roadFrom))}) {
        if (glm::dot(B::RightOf(B::Inward(side)), out) > 0.5f) t.turnRightEntry = side;
        if (glm::dot(-B::Inward(side), B::RightOf(-out)) > 0.5f) t.turnRightExit = side;
    }
    return b.Finish();
}

// A country road between roadFrom and its opposite side that swings kSwing metres toward
// swingSide at the cell's middle and back, level with the borders at both ends.
ZRCellTemplate Swing(int32_t id, const char* name, int32_t roadFrom, int32_t swingSide) {
    B b(id, name, ZRCellKind::CustomOrigin, ZRRoadStyle::Country);
    ZRCellTemplate& t = b.Template();
    const Vec3 in = B::Inward(roadFrom), aside = -B::Inward(swingSide);
    auto centre = [&](float d) {  // d: 54 at roadFrom's border, -54 at the other; straight near both
        constexpr float kReach = 50;
        const float swing = std::abs(d) >= kReach ? 0 : 0.5f * (1 + std::cos(platform::kPi * d / kReach));
        return -in * d + aside * (ZRNavigationTemplates::kSwing * swing);
    };
    auto lane = [&](float sign, float offset) {  // sign 1: from roadFrom, -1: toward it
        std::vector<Vec3> pts;
        for (int k = 0; k <= 12; ++k) {
            const float d = sign * (52 - 104.0f * k / 12);
            const Vec3 ahead = platform::SafeNormalize(centre(d - sign) - centre(d + sign));
            pts.push_back(centre(d) + B::RightOf(ahead) * offset);
        }
        return pts;
    };
    const float o = B::LaneOffset(1, 0);
    std::vector<int> forth = b.Chain(lane(1, o), kBendSpeed), back = b.Chain(lane(-1, o), kBendSpeed);
    for (int k : {0, 12}) {
        t.waypoints[forth[k]].speedLimit = kCountry;
        t.waypoints[back[k]].speedLimit = kCountry;
    }
    const int32_t far = GetOppositeDirection(roadFrom);
    b.SetEntry(roadFrom, 0, forth.front());
    b.SetExit(far, 0, forth.back());
    b.SetEntry(far, 0, back.front());
    b.SetExit(roadFrom, 0, back.back());
    b.PairOpposites(forth, back);
    std::vector<Vec3> line;
    for (int k = 0; k <= 16; ++k) line.push_back(centre(54 - 108.0f * k / 16));
    b.RoadSurface(line, 1);
    t.cellOrigin = centre(0);
    return b.Finish();
}

}  // namespace

void ZRNavigationTemplates::AppendTo(std::vector<ZRCellTemplate>& templates) {
    templates.push_back(BusTerminal(kBusTerminalWE, "Bus terminal, street W-E, bays north", ZRWest, ZRNorth));
    templates.push_back(BusTerminal(kBusTerminalNS, "Bus terminal, street N-S, bays west", ZRNorth, ZRWest));
    templates.push_back(Swing(kSwingNS, "Country road N-S, swinging west", ZRNorth, ZRWest));
    templates.push_back(Swing(kSwingWE, "Country road W-E, swinging north", ZRWest, ZRNorth));
}
