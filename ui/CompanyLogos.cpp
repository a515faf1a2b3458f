/*
 * Draws a logo for each company in code and finds the sprite that belongs to a company name.
 * CompanyToIcon is the one source of sprite names for both FindSpriteName and Build, so a name
 * found in the table has a picture in the atlas. A logo's colour comes from its sprite name and
 * its emblem from its place in the table. Names that aren't found fall back to kNoLogo, which has
 * a plain grey picture of its own.
 */
#include "ui/CompanyLogos.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/ShapeImage.h"
#include "platform/ui/UiAtlas.h"

namespace CompanyLogos {

const std::map<std::string, std::string>& CompanyToIcon() {
    static const std::map<std::string, std::string> table = {
        {"Joe's Machinery", "joes_machinery_logo"},
        {"Easy Materials", "easy_materials_logo"},
        {"Flints Food & Drinks", "flints_food_and_drinks_logo"},
        {"Epic Logistics", "epic_logistics_logo"},
        {"Nice Construction", "nice_construction_logo"},
        {"Trier Petroleum", "trier_petroleum_logo"},
        {"Fruity Fruits CO", "FuityFruits_co_logo"},
        {"Fast Cars Dealership", "fast_cars_dealership_logo"},
        {"Alfred Farms", "alfred_farms_logo"},
        {"BVK Logistics", "BVK_logistics_logo"},
        {"Sparky Electronics", "Sparky_electronics_logo"},
        {"Luigi's Vehicles", "Luigis_vehicles_logo"},
        {"Vato Home Electronics", "Vato_Home_electronics_logo"},
        {"Muddy Tipper CO", "Muddy_Tipper_CO_logo"},
        {"UnderHill Logistics", "Underhill_logistics_logo"},
        {"Ger Highway CO", "Ger_highway_CO_logo"},
        {"Custom Cars CO", "Custom_Cars_CO_logo"},
    };
    return table;
}

// A prefix up to the first colon is dropped with the blanks after it, so "Depot: Epic Logistics"
// finds Epic Logistics. A colon in first place doesn't count as a prefix. The rest must match the
// table exactly, including case; if only blanks follow the colon, the name becomes empty and gives
// kNoLogo.
std::string FindSpriteName(const std::string& name) {
    std::string company = name;
    if (size_t colon = name.find(':'); colon != std::string::npos && colon > 0) {
        company = name.substr(colon + 1);
        company.erase(0, company.find_first_not_of(" \t\r\n"));
    }
    auto it = CompanyToIcon().find(company);
    return it == CompanyToIcon().end() ? kNoLogo : it->second;
}

platform::Color LogoColor(const std::string& spriteName) {
    if (spriteName.empty() || spriteName == kNoLogo) return platform::Color(0.35f, 0.36f, 0.4f, 1);
    // An FNV-1a hash; its unsigned wrap-around is well defined, so a sprite name gives the same
    // colour on every run.
    uint32_t h = 2166136261u;
    for (unsigned char c : spriteName) h = (h ^ c) * 16777619u;
    // A bright hue on the colour wheel, from the name.
    const float hue = static_cast<float>(h % 360) / 60.0f;
    // x is the channel that rises or falls within a sixth of the wheel, and i picks the sixth. A
    // hash remainder of 90 gives hue 1.5, x 0.5 and i 1, so red is 0.575, green 0.9 and blue 0.25.
    // The final scaling keeps channels between 0.25 and 0.9, so the white emblem stands out.
    const float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
    const float r[6] = {1, x, 0, 0, x, 1}, g[6] = {x, 1, 1, x, 0, 0}, b[6] = {0, 0, x, 1, 1, x};
    const int i = static_cast<int>(hue) % 6;
    return platform::Color(0.25f + 0.65f * r[i], 0.25f + 0.65f * g[i], 0.25f + 0.65f * b[i], 1);
}

namespace {

using namespace platform::ShapeImage;
using platform::Image;
using platform::Vec2;
using platform::Vec4;

Image Logo(const platform::Color& colour, int emblem) {
    const Vec4 badge(colour.r, colour.g, colour.b, 1), white(1, 1, 1, 1);
    const Vec2 c(kSize / 2.0f);
    return Draw(kSize, kSize, [=](Vec2 p) {
        // The shape functions give signed distances, negative inside. From 0 down to -4 is the
        // dark rim, and deeper points belong to the badge or its emblem.
        float shape = RoundBox(p, c, c - Vec2(3), 18);
        if (shape >= 0) return kClear;
        if (shape > -4) return Vec4(0.1f, 0.1f, 0.12f, 1);
        float mark = 1;
        switch (emblem % 6) {
            // The absolute value turns the disc into a ring: points within 7 of the radius 24 are
            // marked, from 17 to 31.
            case 0: mark = std::abs(Circle(p, c, 24)) - 7; break;
            case 1: mark = Polygon(p, {{48, 18}, {78, 72}, {18, 72}}); break;
            case 2: mark = Polygon(p, {{48, 14}, {80, 48}, {48, 82}, {16, 48}}); break;
            case 3:
                mark = std::min({RoundBox(p, {30, 48}, {7, 26}, 3), RoundBox(p, {48, 48}, {7, 26}, 3),
                                 RoundBox(p, {66, 48}, {7, 26}, 3)});
                break;
            // The minimum of several distances joins the shapes, here two strokes that meet in a
            // chevron.
            case 4: mark = std::min(Segment(p, {22, 64}, {48, 32}, 8), Segment(p, {48, 32}, {74, 64}, 8)); break;
            default: mark = std::min(RoundBox(p, c, {28, 8}, 3), RoundBox(p, c, {8, 28}, 3)); break;
        }
        return mark < 0 ? white : badge;
    });
}

Image EmptyLogo() {
    const Vec2 c(kSize / 2.0f);
    const platform::Color grey = LogoColor(kNoLogo);
    return Draw(kSize, kSize, [=](Vec2 p) {
        if (RoundBox(p, c, c - Vec2(3), 18) >= 0) return kClear;
        return RoundBox(p, c, {24, 5}, 3) < 0 ? Vec4(0.75f, 0.75f, 0.78f, 1) : Vec4(grey.r, grey.g, grey.b, 1);
    });
}

}  // namespace

std::shared_ptr<platform::UiAtlas> Build() {
    // The pictures are drawn once; each scene packs its own texture.
    static const std::vector<std::pair<std::string, Image>> images = [] {
        std::vector<std::pair<std::string, Image>> out;
        int n = 0;
        // The map is walked in name order, so n depends on the sorting, not on the order written
        // in the table. A company added in the middle shifts the emblems of those after it, but
        // not their colours.
        for (const auto& [company, sprite] : CompanyToIcon()) out.emplace_back(sprite, Logo(LogoColor(sprite), n++));
        out.emplace_back(kNoLogo, EmptyLogo());
        return out;
    }();
    return platform::UiAtlas::Pack(images, 2);
}

}  // namespace CompanyLogos
