/*
 * Builds the roadside props as lists of simple shapes in metres, with solid boxes or a trigger
 * volume where the prop has them. AppendTo adds one template per prop, and TownSquare assembles
 * the largest of them. SquareSlots gives standing places in the same frame as the square, so its
 * coordinates have to move together with the fountain and the benches in TownSquare.
 */
#include "ZR/templates/ZRPropTemplates.h"

#include <cmath>

#include "ZR/templates/ZRAssetTemplates.h"

using platform::Color;
using platform::Vec3;

namespace {

// Gives untextured parts; a part that needs another surface has to be changed afterwards, as the
// square's slab is.
ZRAssetPart Piece(ZRAssetPart::Shape shape, Vec3 centre, Vec3 size, Color c, int segments = 6) {
    return ZRAssetPart::Of(shape, centre, size, c, ZRSurface::Plain, segments);
}

const Color kStone = Color::FromBytes(150, 146, 136), kWater = Color::FromBytes(70, 120, 170),
            kBench = Color::FromBytes(140, 100, 60), kPlanter = Color::FromBytes(110, 108, 104),
            kTrunk = Color::FromBytes(96, 70, 45), kCrown = Color::FromBytes(76, 128, 56);

// A paved square a step up from the street (level with the pavement), a fountain in its middle,
// benches round it and trees in planters at the corners.
ZRAssetTemplate TownSquare() {
    using Shape = ZRAssetPart::Shape;
    const float top = ZRPropTemplates::kSquareTop;
    const float W = ZRPropTemplates::kSquareWidth, D = ZRPropTemplates::kSquareDepth;
    const Vec3 fountain(0, top, -1);
    ZRAssetTemplate t = ZRAssetTemplate::Of(ZRAssetTemplates::kTownSquare, "Town square", ZRAssetType::Misc, ZRAssetRole::TownSquare);
    // Centred at half its height, the slab spans y from 0 to kSquareTop, so everything standing on
    // the square starts at top. The surface is set before push_back because the list stores a
    // copy.
    ZRAssetPart slab = Piece(Shape::Box, Vec3(0, top / 2, 0), Vec3(W, top, D), Color::White());
    slab.surface = ZRSurface::Paving;
    t.parts.push_back(slab);
    t.solids.push_back({Vec3(0, top / 2, 0), Vec3(W, top, D)});
    t.parts.push_back(Piece(Shape::Cylinder, fountain, Vec3(4.4f, 0.55f, 0), kStone, 14));
    // The water is 0.6 m narrower than the stone basin, which leaves a 0.3 m rim, and it ends
    // slightly higher so that the stone does not hide it.
    t.parts.push_back(Piece(Shape::Cylinder, fountain + Vec3(0, 0.05f, 0), Vec3(3.8f, 0.52f, 0), kWater, 14));
    t.parts.push_back(Piece(Shape::Cylinder, fountain, Vec3(0.5f, 1.8f, 0), kStone, 8));
    t.parts.push_back(Piece(Shape::Cylinder, fountain + Vec3(0, 1.4f, 0), Vec3(1.6f, 0.15f, 0), kStone, 10));
    // A square box round the round basin: its corners lie 2.2 x 1.41 = 3.1 m from the centre, just
    // inside the 3.3 m ring of slots. It is 0.8 m high, so the upper part of the column has no
    // solid.
    t.solids.push_back({fountain + Vec3(0, 0.4f, 0), Vec3(4.4f, 0.8f, 4.4f)});
    // Benches face the fountain from three sides; the side toward the street stays open.
    const struct {
        Vec3 at;
        float yaw;
    } benches[] = {{Vec3(-6, top, -1), 90}, {Vec3(6, top, -1), -90}, {Vec3(0, top, -6.2f), 0}};
    for (const auto& b : benches) {
        // The backrest sits off the bench's centre, so its offset must turn with the bench. At yaw
        // 90 the offset (0, 0, -0.22) becomes (-0.22, 0, 0), which puts the rest of the bench at x
        // = -6 on the side away from the fountain.
        const Vec3 back = platform::QuatAngleAxis(b.yaw, platform::kVecUp) * Vec3(0, 0, -0.22f);
        ZRAssetPart seat = Piece(Shape::Box, b.at + Vec3(0, 0.45f, 0), Vec3(1.8f, 0.08f, 0.5f), kBench);
        ZRAssetPart rest = Piece(Shape::Box, b.at + back + Vec3(0, 0.75f, 0), Vec3(1.8f, 0.45f, 0.06f), kBench);
        ZRAssetPart legs = Piece(Shape::Box, b.at + Vec3(0, 0.2f, 0), Vec3(1.6f, 0.4f, 0.3f), kStone);
        for (ZRAssetPart* p : {&seat, &rest, &legs}) p->yaw = b.yaw;
        t.parts.insert(t.parts.end(), {seat, rest, legs});
        // The solids are given without a yaw, so a bench turned by 90 degrees swaps width and
        // depth instead. This fits quarter turns only; a bench at another angle would get a box
        // that does not match it.
        const bool across = std::abs(b.yaw) > 45;
        t.solids.push_back({b.at + Vec3(0, 0.5f, 0), across ? Vec3(0.6f, 1, 1.8f) : Vec3(1.8f, 1, 0.6f)});
    }
    // The planters stand 1.2 m in from the edges, at x = 9.8 and z = 6.55 on the positive side, so
    // their outer faces keep 0.5 m of paving. Only the planter gets a solid, not the trunk or
    // crown.
    for (float x : {-W / 2 + 1.2f, W / 2 - 1.2f})
        for (float z : {-D / 2 + 1.2f, D / 2 - 1.2f}) {
            const Vec3 at(x, top, z);
            t.parts.push_back(Piece(Shape::Box, at + Vec3(0, 0.25f, 0), Vec3(1.4f, 0.5f, 1.4f), kPlanter));
            t.parts.push_back(Piece(Shape::Cylinder, at, Vec3(0.24f, 2.4f, 0), kTrunk));
            t.parts.push_back(Piece(Shape::Cylinder, at + Vec3(0, 2.0f, 0), Vec3(2.4f, 1.8f, 0), kCrown, 8));
            t.solids.push_back({at + Vec3(0, 0.25f, 0), Vec3(1.4f, 0.5f, 1.4f)});
        }
    return t;
}

}  // namespace

// Built on the first call and kept for the process, so the reference stays valid. Indices 0 to 4
// are round the fountain, 5 to 7 at the benches and 8 and 9 at the front.
const std::vector<ZRAssetSpot>& ZRPropTemplates::SquareSlots() {
    // Round the fountain facing it, at the benches, and at the front looking out at the street.
    static const std::vector<ZRAssetSpot> slots = [] {
        const float top = kSquareTop;
        std::vector<ZRAssetSpot> s;
        for (int i = 0; i < 5; ++i) {
            // Angles run -150, -75, 0, 75, 150 degrees, with 0 toward the street. The yaw points
            // back along the radius: the slot at -150 lies at (-1.65, -3.86) in x and z and gets
            // yaw 30.
            const float a = (-150.0f + 75.0f * static_cast<float>(i)) * platform::kDegToRad;
            const Vec3 at = Vec3(0, top, -1) + Vec3(std::sin(a), 0, std::cos(a)) * 3.3f;
            s.push_back({at, std::atan2(-std::sin(a), -std::cos(a)) * platform::kRadToDeg});
        }
        // Each of these three stands 1.2 m in front of its bench's centre, clear of the bench's
        // solid, and shares the bench's yaw.
        s.push_back({Vec3(-4.8f, top, -1), 90});
        s.push_back({Vec3(4.8f, top, -1), -90});
        s.push_back({Vec3(0, top, -5.0f), 0});
        s.push_back({Vec3(-6, top, kSquareDepth / 2 - 1.5f), 0});
        s.push_back({Vec3(6, top, kSquareDepth / 2 - 1.5f), 0});
        return s;
    }();
    return slots;
}

void ZRPropTemplates::AppendTo(std::vector<ZRAssetTemplate>& all) {
    using Shape = ZRAssetPart::Shape;
    {
        ZRAssetTemplate t = ZRAssetTemplate::Of(ZRAssetTemplates::kBirdSpot, "Bird tree", ZRAssetType::Tree, ZRAssetRole::BirdSpot);
        t.parts = {Piece(Shape::Cylinder, Vec3(0), Vec3(0.5f, 5, 0), Color::FromBytes(96, 70, 45)),
                   Piece(Shape::Cylinder, Vec3(0, 3.5f, 0), Vec3(6.4f, 6, 0), Color::FromBytes(70, 120, 50))};
        all.push_back(t);
    }
    // The pieces are built by the fence itself, so broken ones can be mended when reused.
    all.push_back(
        ZRAssetTemplate::Of(ZRAssetTemplates::kBreakableFence, "Breakable fence", ZRAssetType::Fence, ZRAssetRole::BreakableFence));
    {
        ZRAssetTemplate t =
            ZRAssetTemplate::Of(ZRAssetTemplates::kCrossing, "Pedestrian crossing", ZRAssetType::Misc, ZRAssetRole::Crossing);
        // Seven stripes from -3 to 3, 0.5 m wide with equal gaps; the extra 0.01 in the bound
        // keeps the last one despite float rounding.
        for (float x = -3.0f; x <= 3.01f; x += 1.0f)
            t.parts.push_back(Piece(Shape::Box, Vec3(x, 0.03f, 0), Vec3(0.5f, 0.02f, 3), Color::White()));
        // Covers y from 0 to 2 and the full depth of the stripes, and reaches 0.75 m past the
        // outermost stripe on either side.
        t.triggerCentre = Vec3(0, 1, 0);
        t.triggerSize = Vec3(8, 2, 3);
        all.push_back(t);
    }
    // The pavement's top, its nodes and walkers are the walk's own (its length is map data).
    all.push_back(
        ZRAssetTemplate::Of(ZRAssetTemplates::kPavementWalk, "Pavement walk", ZRAssetType::Misc, ZRAssetRole::PavementWalk));
    all.push_back(TownSquare());
}
