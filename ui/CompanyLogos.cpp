#include "ui/CompanyLogos.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/ShapeImage.h"
#include "platform/ui/UiAtlas.h"
#include "ui/JobDestinationUI.h"

using namespace platform;
using namespace platform::ShapeImage;

namespace CompanyLogos {

namespace {

const Vec4 kWhite{1, 1, 1, 1};

// A badge in the company's colour with one of a few emblems on it, so each logo reads apart.
Image Logo(int n) {
    const float hue = std::fmod(static_cast<float>(n) * 0.618f, 1.0f);
    const Vec3 rgb = glm::clamp(glm::abs(glm::mod(hue * 6.0f + Vec3(0, 4, 2), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    const Vec4 badge(glm::mix(Vec3(0.25f), rgb, 0.75f), 1);
    const int emblem = n % 6;
    const Vec2 c(kSize / 2.0f);
    return Draw(kSize, kSize, [=](Vec2 p) {
        float shape = RoundBox(p, c, c - Vec2(3), 18);
        if (shape >= 0) return kClear;
        if (shape > -4) return Vec4(0.1f, 0.1f, 0.12f, 1);
        float mark = 1;
        switch (emblem) {
            case 0: mark = std::abs(Circle(p, c, 24)) - 7; break;
            case 1: mark = Polygon(p, {{48, 18}, {78, 72}, {18, 72}}); break;
            case 2: mark = Polygon(p, {{48, 14}, {80, 48}, {48, 82}, {16, 48}}); break;
            case 3:
                mark = std::min({RoundBox(p, {30, 48}, {7, 26}, 3), RoundBox(p, {48, 48}, {7, 26}, 3),
                                 RoundBox(p, {66, 48}, {7, 26}, 3)});
                break;
            case 4: mark = std::min(Segment(p, {22, 64}, {48, 32}, 8), Segment(p, {48, 32}, {74, 64}, 8)); break;
            default: mark = std::min(RoundBox(p, c, {28, 8}, 3), RoundBox(p, c, {8, 28}, 3)); break;
        }
        return mark < 0 ? kWhite : badge;
    });
}

Image EmptyLogo() {
    const Vec2 c(kSize / 2.0f);
    return Draw(kSize, kSize, [=](Vec2 p) {
        float shape = RoundBox(p, c, c - Vec2(3), 18);
        if (shape >= 0) return kClear;
        return RoundBox(p, c, {24, 5}, 3) < 0 ? Vec4(0.75f, 0.75f, 0.78f, 1) : Vec4(0.3f, 0.31f, 0.34f, 1);
    });
}

}  // namespace

std::shared_ptr<UiAtlas> Build() {
    // The pictures are drawn once; each scene packs its own texture.
    static const std::vector<std::pair<std::string, Image>> images = [] {
        std::vector<std::pair<std::string, Image>> out;
        int n = 0;
        for (const auto& [company, sprite] : JobDestinationUI::CompanyToIcon()) out.emplace_back(sprite, Logo(n++));
        out.emplace_back(JobDestinationUI::kEmptySprite, EmptyLogo());
        return out;
    }();
    return UiAtlas::Pack(images, 2);
}

}  // namespace CompanyLogos
