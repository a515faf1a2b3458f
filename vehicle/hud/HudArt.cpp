/*
 * Draws the HUD pictures from formulas at run time and packs them into one atlas under the names
 * the control builders use. Each small function hands Draw a size and a rule that gives the colour
 * at a point, mainly from the signed distance to a shape, negative inside. In these pictures y
 * grows downward. Build calls them all, packs the results, then gives two of the sprites slicing
 * borders.
 */
#include "vehicle/hud/HudArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Image.h"
#include "platform/render/ShapeImage.h"
#include "platform/ui/UiAtlas.h"

using namespace platform;

namespace HudArt {

namespace {

using namespace ShapeImage;

const Vec4 kOutline{0.08f, 0.09f, 0.11f, 0.9f};
const Vec4 kRim{0.82f, 0.84f, 0.88f, 1};

Image GearButton() {
    return Draw(96, 72, [](Vec2 p) {
        return Banded(RoundBox(p, {48, 36}, {46, 34}, 14), 3, {0.16f, 0.18f, 0.22f, 0.88f}, kRim);
    });
}

Image RoundPlate() {
    return Draw(128, 128, [](Vec2 p) {
        return Banded(Circle(p, {64, 64}, 61), 4, {0.10f, 0.12f, 0.15f, 0.6f}, {0.85f, 0.86f, 0.9f, 0.9f});
    });
}

Image Arrow(bool right) {
    std::vector<Vec2> shape{{10, 48}, {46, 14}, {46, 36}, {86, 36}, {86, 60}, {46, 60}, {46, 82}};
    // Mirrored about x = 48: the tip at 10 moves to 86.
    if (right)
        for (Vec2& v : shape) v.x = 96 - v.x;
    // The white fill leaves the arrow free to take a tint.
    return Draw(96, 96, [shape](Vec2 p) { return Banded(Polygon(p, shape), 3, Vec4(1), kOutline); });
}

Image HornIcon() {
    const std::vector<Vec2> bell{{16, 38}, {34, 38}, {70, 14}, {80, 14}, {80, 82}, {70, 82}, {34, 58}, {16, 58}};
    return Draw(96, 96, [bell](Vec2 p) { return Banded(Polygon(p, bell), 3, Vec4(1), kOutline); });
}

// A pedal plate with dark ribs across it.
Image Pedal(int width, int height) {
    return Draw(width, height, [width, height](Vec2 p) {
        Vec2 c(width * 0.5f, height * 0.5f);
        float d = RoundBox(p, c, c - Vec2(2), 18);
        if (d >= 0) return kClear;
        if (d > -4) return Vec4(0.2f, 0.21f, 0.24f, 1);
        // Ribs start 16 in from the edge and repeat every 22 pixels, 8 dark and 14 light, so the
        // 200-high pedal has eight and the 130-high one five. The margin tests come first, as fmod
        // of a negative offset would also be below 8.
        bool rib = std::abs(p.x - c.x) < c.x - 16 && std::abs(p.y - c.y) < c.y - 16 &&
                   std::fmod(p.y - 16, 22.0f) < 8;
        return rib ? Vec4(0.32f, 0.34f, 0.38f, 1) : Vec4(0.78f, 0.8f, 0.83f, 0.95f);
    });
}

Image SteeringWheel() {
    return Draw(256, 256, [](Vec2 p) {
        const Vec2 c(128, 128);
        const float r = glm::length(p - c);
        // Tested from the outside in, each ring returning before the next, so the rim hides the
        // spokes' outer ends and the hub their inner ones.
        if (r > 124) return kClear;
        // The rim, with a mark at the top so the turn shows.
        if (r > 96) {
            if (r > 120 || r < 100) return kOutline;
            if (std::abs(p.x - c.x) < 9 && p.y < c.y) return Vec4(0.95f, 0.6f, 0.1f, 1);
            return Vec4(0.2f, 0.2f, 0.23f, 1);
        }
        if (r < 30) return r > 26 ? kRim : Vec4(0.3f, 0.32f, 0.36f, 1);
        // The smallest distance joins the three spokes into one shape.
        float spokes = std::min({Segment(p, c, {32, 140}, 11), Segment(p, c, {224, 140}, 11),
                                 Segment(p, c, {128, 224}, 11)});
        if (spokes < 0) return spokes > -3 ? kOutline : Vec4(0.26f, 0.27f, 0.31f, 1);
        return kClear;
    });
}

Image Track() {
    return Draw(32, 32, [](Vec2 p) {
        return Banded(RoundBox(p, {16, 16}, {15, 15}, 14), 2.5f, {0.1f, 0.1f, 0.12f, 0.75f}, kRim);
    });
}

Image Thumb() {
    return Draw(72, 72, [](Vec2 p) { return Banded(Circle(p, {36, 36}, 33), 4, {0.9f, 0.91f, 0.93f, 1}, kOutline); });
}

}  // namespace

std::shared_ptr<UiAtlas> Build() {
    std::vector<std::pair<std::string, Image>> images;
    images.emplace_back(kGearButton, GearButton());
    images.emplace_back(kRoundPlate, RoundPlate());
    images.emplace_back(kArrowLeft, Arrow(false));
    images.emplace_back(kArrowRight, Arrow(true));
    images.emplace_back(kHorn, HornIcon());
    images.emplace_back(kAccelPedal, Pedal(100, 200));
    images.emplace_back(kBrakePedal, Pedal(140, 130));
    images.emplace_back(kWheel, SteeringWheel());
    images.emplace_back(kTrack, Track());
    images.emplace_back(kThumb, Thumb());
    auto atlas = UiAtlas::Pack(images, 2);
    if (!atlas) return nullptr;
    // Sliced sprites keep their rounded ends.
    if (const auto* track = atlas->Find(kTrack)) atlas->AddSprite(kTrack, track->rect, Vec4(15));
    // Each border is the shape's margin plus its corner radius: 2 + 14 = 16 here, 1 + 14 = 15 for
    // the track.
    if (const auto* button = atlas->Find(kGearButton)) atlas->AddSprite(kGearButton, button->rect, Vec4(16));
    return atlas;
}

}  // namespace HudArt
