#include "menu/MenuFixture.h"

#include <set>
#include <vector>

#include "platform/render/Image.h"
#include "platform/ui/UiRoot.h"
#include "ui/OptionsSheet.h"

namespace menu_test {
namespace {

struct Shown {
    std::string text;
    Vec2 lo, hi;
};

// The texts a player sees on a page: active, not faded out, with their rectangles on screen.
std::vector<Shown> TextsOf(SceneObject& page) {
    std::vector<Shown> out;
    for (UiLabel* label : page.GetComponentsInChildren<UiLabel>()) {
        if (label->Text().empty() || label->FinalAlpha() < 0.01f) continue;
        auto corners = label->RootCorners();
        Vec2 lo = corners[0], hi = corners[0];
        for (Vec2 c : corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
        out.push_back({label->Text(), lo, hi});
    }
    return out;
}

bool Has(const std::vector<Shown>& texts, const std::string& text) {
    for (const Shown& s : texts)
        if (s.text == text) return true;
    return false;
}

// Readable: every text inside the 1280 × 720 screen and clear of every other text.
void ExpectReadable(const std::vector<Shown>& texts) {
    const Vec2 half(640, 360);
    for (size_t i = 0; i < texts.size(); ++i) {
        const Shown& a = texts[i];
        EXPECT_TRUE(a.lo.x >= -half.x && a.lo.y >= -half.y && a.hi.x <= half.x && a.hi.y <= half.y) << a.text;
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Shown& b = texts[j];
            bool apart = a.hi.x <= b.lo.x || b.hi.x <= a.lo.x || a.hi.y <= b.lo.y || b.hi.y <= a.lo.y;
            EXPECT_TRUE(apart) << "'" << a.text << "' overlaps '" << b.text << "'";
        }
    }
}

// Not a flat picture: many colours, spread over light and dark.
void ExpectAPicture(const Image& image) {
    ASSERT_FALSE(image.Empty());
    std::set<uint32_t> colours;
    int dark = 0, light = 0;
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4) {
            Rgba8 p = image.At(x, y);
            colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
            int sum = p.r + p.g + p.b;
            dark += sum < 150;
            light += sum > 450;
        }
    EXPECT_GT(colours.size(), 50u);
    EXPECT_GT(dark, 100);
    EXPECT_GT(light, 100);
}

TEST_F(MenuScene, TheWelcomeAndOptionsPagesOnScreen) {
    Open(true);
    Frames(2);
    std::vector<Shown> welcome = TextsOf(*Welcome()->Objs.front());
    for (const char* text : {"HAULAGE", "DRIVE", "LEVELS", "GARAGE", "OPTIONS", "EXIT", "100", "25%"})
        EXPECT_TRUE(Has(welcome, text)) << text;
    ExpectReadable(welcome);
    auto picture = renderer->Capture();
    ASSERT_TRUE(picture);
    ExpectAPicture(*picture);

    Click("Options");
    Frames(2);
    std::vector<Shown> options = TextsOf(*Find<OptionsSheet>()->Objs.front());
    for (const char* text : {"OPTIONS", "Music", "Effects", "Steering", "Steering Wheel", "Graphics", "Low",
                             "Gearbox", "Semi-Automatic", "Street traffic", "No traffic", "BACK"})
        EXPECT_TRUE(Has(options, text)) << text;
    ExpectReadable(options);
    picture = renderer->Capture();
    ASSERT_TRUE(picture);
    ExpectAPicture(*picture);
}

}  // namespace
}  // namespace menu_test
