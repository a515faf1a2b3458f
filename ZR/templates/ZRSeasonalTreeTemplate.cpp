/*
 * Stacks a tub, a trunk, four shrinking tiers and a crossed star into one asset template, working
 * upward from the ground. The bulbs are separate parts placed by angle round each tier and are
 * told apart from the rest by their material slot.
 */
#include "ZR/templates/ZRSeasonalTreeTemplate.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "ZR/templates/ZRAssetTemplates.h"

using platform::Color;
using platform::Vec3;

namespace {

const Color kTub = Color::FromBytes(120, 80, 45), kTrunk = Color::FromBytes(96, 70, 45),
            kFir = Color::FromBytes(34, 92, 48), kStar = Color::FromBytes(240, 200, 60);

}  // namespace

ZRAssetTemplate ZRSeasonalTreeTemplate::Make() {
    using Shape = ZRAssetPart::Shape;
    ZRAssetTemplate t =
        ZRAssetTemplate::Of(ZRAssetTemplates::kSeasonalTree, "Seasonal tree", ZRAssetType::Tree, ZRAssetRole::SeasonalTree);
    t.parts.push_back(ZRAssetPart::Of(Shape::Box, Vec3(0, 0.3f, 0), Vec3(1.6f, 0.6f, 1.6f), kTub));
    t.parts.push_back(ZRAssetPart::Of(Shape::Cylinder, Vec3(0, 0.6f, 0), Vec3(0.5f, 1.2f, 0), kTrunk, ZRSurface::Bark));
    // Each tier starts below the top of the one before, so no gap shows: the first ends at 1.4 +
    // 1.8 = 3.2 and the second starts at 2.9.
    const struct {
        float base, radius, height;
    } tiers[] = {{1.4f, 2.6f, 1.8f}, {2.9f, 2.0f, 1.7f}, {4.3f, 1.4f, 1.6f}, {5.6f, 0.8f, 1.4f}};
    for (size_t i = 0; i < std::size(tiers); ++i) {
        const auto& tier = tiers[i];
        t.parts.push_back(ZRAssetPart::Of(Shape::Cylinder, Vec3(0, tier.base, 0), Vec3(tier.radius * 2, tier.height, 0), kFir, ZRSurface::Leaves));
        // A bulb about every metre round the tier, above the one below it, each ring turned half
        // a step from the last.
        const int bulbs = std::max(4, static_cast<int>(std::lround(2 * platform::kPi * tier.radius / 1.1f)));
        for (int b = 0; b < bulbs; ++b) {
            const float angle = (static_cast<float>(b) + (i % 2 ? 0.5f : 0.0f)) * 2 * platform::kPi / static_cast<float>(bulbs);
            const Vec3 at(std::sin(angle) * tier.radius * 0.95f, tier.base + tier.height * 0.55f, std::cos(angle) * tier.radius * 0.95f);
            ZRAssetPart bulb = ZRAssetPart::Of(Shape::Box, at, Vec3(0.24f), Color::White());
            // Must be set before push_back, which stores a copy.
            bulb.slot = kLightsSlot;
            t.parts.push_back(bulb);
        }
    }
    // Two thin plates crossed at right angles, so the star shows from every side. Their lower edge
    // at 6.95 dips into the top tier, which ends at 7.0.
    for (float yaw : {0.0f, 90.0f}) {
        ZRAssetPart star = ZRAssetPart::Of(Shape::Box, Vec3(0, 7.35f, 0), Vec3(0.8f, 0.8f, 0.12f), kStar);
        star.yaw = yaw;
        t.parts.push_back(star);
    }
    return t;
}
