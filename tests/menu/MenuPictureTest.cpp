/*
 * Checks what the menu's pages look like: which texts can be seen, whether they fit the screen
 * without overlapping, and whether the captured image is more than a flat area. TextsOf collects a
 * page's labels, works out their screen rectangles and cuts them to the clipping panels around
 * them; Has and ExpectReadable then work on that list. ExpectAPicture looks at pixels instead and
 * knows nothing of labels. A page has to be open and have run some frames before its texts or its
 * image are taken.
 */
#include "menu/MenuFixture.h"

#include <set>
#include <vector>

#include "platform/render/Image.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRoot.h"
#include "scene/ExitGameSheet.h"
#include "scene/LevelControl.h"
#include "scene/LoadLevelSheet.h"
#include "ui/AccessorySheet.h"
#include "ui/GarageSheet.h"
#include "ui/OptionsSheet.h"
#include "vehicle/VehicleInputManager.h"

namespace menu_test {
namespace {

// The rectangle is in root coordinates with the origin at the centre of the screen, so on a 1280 ×
// 720 screen x runs from -640 to 640 and y from -360 to 360.
struct Shown {
    std::string text;
    Vec2 lo, hi;
};

void Extent(const std::array<Vec2, 4>& corners, Vec2& lo, Vec2& hi) {
    // Starting from a real corner avoids made-up limits, and taking minimum and maximum makes the
    // order of the corners irrelevant. A rotated label gets its enclosing box.
    lo = hi = corners[0];
    for (Vec2 c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
}

// The part of a label that its clipping panels let show (a strip's far entries show nothing);
// false when nothing is left.
bool Visible(const UiLabel& label, Vec2& lo, Vec2& hi) {
    // Narrows lo and hi in place by each clipping ancestor. A label from x 600 to 700 under a
    // panel that ends at 620 keeps 600 to 620; if the panel ends at 590, lo.x is 600 and hi.x 590,
    // so nothing is left.
    for (SceneObject* o = label.Object()->Parent(); o; o = o->Parent()) {
        auto* panel = o->GetComponent<UiPanel>();
        if (!panel || !panel->Clips()) continue;
        Vec2 clo, chi;
        Extent(panel->RootCorners(), clo, chi);
        lo = glm::max(lo, clo);
        hi = glm::min(hi, chi);
    }
    return lo.x < hi.x && lo.y < hi.y;
}

// The texts a player sees on a page: active, not faded out, not scrolled away, with their
// rectangles on screen.
std::vector<Shown> TextsOf(SceneObject& page) {
    std::vector<Shown> out;
    for (UiLabel* label : page.GetComponentsInChildren<UiLabel>()) {
        if (label->Text().empty() || label->FinalAlpha() < 0.01f) continue;
        Vec2 lo, hi;
        Extent(label->RootCorners(), lo, hi);
        if (!Visible(*label, lo, hi)) continue;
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
        // Starting at i + 1 compares each pair once and never a text with itself. Rectangles that
        // merely touch count as apart: x 0 to 100 beside 100 to 180 passes, beside 99 to 180 it
        // fails if the heights overlap too.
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
    // Every fourth pixel in both directions is enough: a 1280 × 720 image gives 320 × 180, or
    // 57,600 samples.
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4) {
            Rgba8 p = image.At(x, y);
            // Five bits are kept per channel, so slight shading does not pass for many colours:
            // 200 and 207 both become 25, while 208 becomes 26.
            colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
            // The sum runs from 0 to 765. A grey of 40 gives 120 and counts as dark, a grey of 160
            // gives 480 and counts as light, and the range between counts as neither.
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
    for (const char* text : {"HAULAGE", "DRIVE", "LEVELS", "GARAGE", "OPTIONS", "EXIT", "100", "25%", "REFILL"})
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

TEST_F(MenuScene, TheCompanyPageOnScreen) {
    Open(true);
    Click("Company");
    Seconds(2.2f);
    std::vector<Shown> company = TextsOf(*Active()->Objs.front());
    for (const char* text : {"COMPANY", "Company name", "Cargo Company Inc.", "none", "SAVE", "BACK"})
        EXPECT_TRUE(Has(company, text)) << text;
    ExpectReadable(company);
    auto picture = renderer->Capture();
    ASSERT_TRUE(picture);
    ExpectAPicture(*picture);
}

TEST_F(MenuScene, EveryPageIsReadableAt1280x720) {
    Open();
    LocalPlayer::Instance().Jobs = 3;
    for (MenuSheet* sheet : Find<MenuGameManager>()->Sheets->GetComponentsInChildren<MenuSheet>(true)) {
        if (dynamic_cast<ExitGameSheet*>(sheet) || dynamic_cast<LoadLevelSheet*>(sheet)) continue;  // they leave
        SCOPED_TRACE(sheet->Object()->Name());
        // The accessory page gets its list from the truck on display, and has to have it before it
        // opens.
        if (auto* list = dynamic_cast<AccessorySheet*>(sheet)) {
            list->SetAccessories(Find<GarageSheet>()->DisplayController()->Accessories());
        }
        ASSERT_TRUE(Sheets()->ActivateSheet(sheet, false, 0));
        Seconds(1);
        ASSERT_EQ(Active(), sheet);
        std::vector<Shown> texts = TextsOf(*sheet->Objs.front());
        // An empty list would pass ExpectReadable without a single check, so a page has to show
        // some texts first.
        EXPECT_GE(texts.size(), 3u);
        ExpectReadable(texts);
    }
    // And the level menu over the welcome page.
    ASSERT_TRUE(Sheets()->ActivateSheet(Welcome(), false, 0));
    Frames(1);
    Click("Levels");
    // The level menu is read from its own object, so the texts of the welcome page beneath it do
    // not count as overlaps.
    ExpectReadable(TextsOf(*LevelControl::Instance()->levelMenu));
}

}  // namespace
}  // namespace menu_test
