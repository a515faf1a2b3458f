/*
 * Builds small widget trees, runs frames so that they are drawn, then reads the picture back as
 * RGBA bytes and judges the pixels. The root turns UI positions into pixels, so a test can compare
 * where a widget says it is with where its colours appear. Taps and typed text go through the
 * scripted input and take effect as frames run. A changed widget needs a new frame and a new
 * reading before its pixels can be checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/log/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRawImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTextInput.h"
#include "UiFixture.h"

namespace uitest {
namespace {

// Start, the read-back and the index arithmetic share this size and have to agree on it.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

// Drawn offscreen by the GL renderer (EGL, no window).
class ToolkitRenderTest : public UiFixture {
protected:
    // Calls Start directly, because the base SetUp would start the runtime without pixels and at
    // another size.
    void SetUp() override { Start(true, kWidth, kHeight); }

    // EXPECT is used because gtest's ASSERT macros only work in functions that return void.
    std::vector<uint8_t> Screen() {
        std::vector<uint8_t> px;
        EXPECT_TRUE(renderer->ReadPixels(nullptr, 0, 0, kWidth, kHeight, px));
        return px;
    }
    static bool Whiteish(const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }
    static bool Blue(const uint8_t* p) { return p[0] < 40 && p[1] < 40 && p[2] > 200; }
};

TEST_F(ToolkitRenderTest, LabelOnAButtonIsDrawnInsideItAndATapClicksOnce) {
    SceneObject* panelObject = Child("Panel");
    panelObject->AddComponent<UiPanel>();
    auto* backdrop = panelObject->AddComponent<UiSprite>();
    backdrop->SetSize({1280, 720});
    backdrop->SetColor(Color(0.1f, 0.1f, 0.1f, 1));

    SceneObject* buttonObject = Child("Button", panelObject);
    buttonObject->GetTransform().SetLocalPosition({-200, 100, 0});
    auto* face = buttonObject->AddComponent<UiSprite>();
    face->SetSize({360, 140});
    face->SetColor(Color(0, 0, 1, 1));
    auto* button = buttonObject->AddComponent<UiButton>();
    auto* label = Child("Label", buttonObject)->AddComponent<UiLabel>("PLAY", 72);
    label->SetColor(Color::White());
    int clicks = 0;
    button->Clicked().Add([&] { ++clicks; });

    Frames(1);
    ASSERT_EQ(button->ChildLabel(), label);
    auto corners = face->RootCorners();
    // Corners 0 and 2 are opposite ones and must map to the smaller and larger pixel coordinates,
    // or no pixel would count as inside.
    const Vec2 lo = root->RootToScreen(corners[0]), hi = root->RootToScreen(corners[2]);
    const auto px = Screen();
    int whiteInside = 0, whiteOutside = 0, blueInside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Rows are kWidth pixels of 4 bytes: x = 10, y = 2 starts at (2 * 640 + 10) * 4 =
            // 5160.
            const uint8_t* p = &px[static_cast<size_t>((y * kWidth + x) * 4)];
            const bool inside = x + 0.5f > lo.x && x + 0.5f < hi.x && y + 0.5f > lo.y && y + 0.5f < hi.y;
            // A half-blended glyph edge such as (128, 128, 255) is neither white nor blue, so it
            // counts nowhere. The backdrop at 0.1 is far too dark to count as white.
            if (Whiteish(p)) (inside ? whiteInside : whiteOutside)++;
            if (inside && Blue(p)) ++blueInside;
        }
    EXPECT_GT(whiteInside, 150);  // the glyphs
    EXPECT_EQ(whiteOutside, 0);
    EXPECT_GT(blueInside, 10000);  // the button around them

    Tap((lo + hi) * 0.5f);
    EXPECT_EQ(clicks, 1);
    Tap(hi + Vec2(40, 40));  // beside it
    EXPECT_EQ(clicks, 1);
    // Further frames give a late or repeated click the chance to show up.
    Frames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ToolkitRenderTest, MaskedInputNeverShowsOrLogsItsValue) {
    // Created before the field, so that it is there to capture lines from the whole life of the
    // value.
    LogCapture log;
    SceneObject* fieldObject = Child("Password");
    auto* back = fieldObject->AddComponent<UiSprite>();
    back->SetSize({400, 60});
    back->SetColor(Color(0.2f, 0.2f, 0.2f, 1));
    auto* field = fieldObject->AddComponent<UiTextInput>();
    auto* text = Child("Text", fieldObject)->AddComponent<UiLabel>("", 32);
    field->SetPlaceholder("Password");
    field->SetMasked(true);
    Frames(1);
    EXPECT_EQ(text->Text(), "Password");

    Tap(root->RootToScreen(Vec2(0, 0)));
    ASSERT_TRUE(field->Focused());
    const std::string secret = "hunter2";
    for (char c : secret) {
        // One character per frame, so that a value shown briefly while typing would be caught too.
        input->FeedText(std::string(1, c));
        Frames(1);
        for (char shown : text->Text()) EXPECT_TRUE(shown == '*' || shown == '|') << text->Text();
    }
    input->FeedKey(Key::Return, true);
    Frames(1);
    input->FeedKey(Key::Return, false);
    Frames(1);
    EXPECT_FALSE(field->Focused());
    // Without focus the text must be exactly one star for each of the seven characters.
    EXPECT_EQ(text->Text(), "*******");
    EXPECT_EQ(field->Value(), secret);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;

    // The same picture as a plain label of stars: nothing of the value reaches the screen.
    const auto masked = Screen();
    // Hides the masked field, so that only the plain copy is in the second picture. The copy must
    // match it in size, colour and font size, because the pictures are compared byte for byte.
    fieldObject->SetActive(false);
    SceneObject* plain = Child("Plain");
    auto* plainBack = plain->AddComponent<UiSprite>();
    plainBack->SetSize({400, 60});
    plainBack->SetColor(Color(0.2f, 0.2f, 0.2f, 1));
    Child("Text", plain)->AddComponent<UiLabel>("*******", 32);
    Frames(1);
    EXPECT_EQ(Screen(), masked);
}

Image Solid(int w, int h, Rgba8 c) {
    Image img;
    img.width = w;
    img.height = h;
    // Appends four bytes per pixel, so an 8 x 8 image ends up with 256 bytes.
    for (int i = 0; i < w * h; ++i) img.pixels.insert(img.pixels.end(), {c.r, c.g, c.b, c.a});
    return img;
}

TEST_F(ToolkitRenderTest, SpritesFromAnAtlasAndRawImagesDrawTheirPixels) {
    auto atlas = UiAtlas::Pack({{"red", Solid(8, 8, {255, 0, 0, 255})}, {"green", Solid(8, 8, {0, 255, 0, 255})}});
    ASSERT_NE(atlas, nullptr);
    SceneObject* a = Child("Logo");
    a->GetTransform().SetLocalPosition({-300, 0, 0});
    auto* sprite = a->AddComponent<UiSprite>(atlas, "green");
    sprite->SetSize({100, 100});
    SceneObject* b = Child("Icon");
    b->GetTransform().SetLocalPosition({300, 0, 0});
    auto* image = b->AddComponent<UiRawImage>(Texture::FromImage(Solid(4, 4, {255, 255, 0, 255})));
    image->SetSize({100, 100});
    Frames(1);
    auto px = Screen();
    // Holds px by reference, so after px is read again the same lambda looks at the new picture.
    // The casts cut off the fraction and give the pixel that contains the point.
    auto at = [&](Vec2 ui) {
        Vec2 p = root->RootToScreen(ui);
        const uint8_t* q = &px[static_cast<size_t>((static_cast<int>(p.y) * kWidth + static_cast<int>(p.x)) * 4)];
        return Rgba8{q[0], q[1], q[2], q[3]};
    };
    EXPECT_EQ(at({-300, 0}), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(at({300, 0}), (Rgba8{255, 255, 0, 255}));
    sprite->SetSpriteName("red");
    Frames(1);
    px = Screen();
    EXPECT_EQ(at({-300, 0}), (Rgba8{255, 0, 0, 255}));
}

}  // namespace
}  // namespace uitest
