/*
 * Checks a camera's image effects by comparing pixels from before and after an effect is added,
 * and by the renderer's count of active effects. Start() has to come first, since it creates the
 * renderer, the camera and the wall; Add() then puts effects on that camera's object. A change
 * shows in the pixels and counts only after the next StepFrames().
 */
#include "RenderFixture.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Texture.h"

namespace rendertest {

// A camera looking at a wall of one flat colour that fills the picture.
class ImageEffectsTest : public RenderFixture {
protected:
    void Start(bool withPixels, const Color& wall) {
        StartRenderer(withPixels);
        camera = CameraAt({0, 0, -5}, {0, 0, 0});
        // Unlit keeps ambient light out of the result, so a wall of 0.5 reads as about 128.
        Box("Wall", {0, 0, 0}, Vec3(40, 40, 1), wall)->GetMaterial()->SetUnlit(true);
    }
    template <class Effect>
    Effect* Add() {
        return camera->Object()->AddComponent<Effect>();
    }
    Camera* camera = nullptr;
};

TEST_F(ImageEffectsTest, EnabledEffectsAreCountedAndDisabledOnesAreNot) {
    // No pixels are needed: the null renderer keeps the effect count too.
    Start(false, Color(0.5f, 0.5f, 0.5f, 1));
    auto* glow = Add<GlowEffect>();
    Add<ColorCorrectionEffect>();
    Add<VignetteEffect>();
    auto* aa = Add<AntialiasingEffect>();
    runtime.StepFrames(1);
    EXPECT_EQ(renderer->Stats().imageEffects, 4);
    glow->SetEnabled(false);
    aa->SetEnabled(false);
    runtime.StepFrames(1);
    EXPECT_EQ(renderer->Stats().imageEffects, 2);
}

TEST_F(ImageEffectsTest, EachEffectChangesThePictureAsItSays) {
    Start(true, Color(0.5f, 0.5f, 0.5f, 1));
    runtime.StepFrames(1);
    const Rgba8 plainCentre = Pixel(kWidth / 2, kHeight / 2), plainCorner = Pixel(1, 1);
    EXPECT_TRUE(Near(plainCentre, {128, 128, 128, 255}));
    EXPECT_TRUE(Near(plainCorner, plainCentre));

    auto* vignette = Add<VignetteEffect>();
    vignette->Strength = 0.5f;
    runtime.StepFrames(1);
    EXPECT_EQ(renderer->Stats().imageEffects, 1);
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), plainCentre));
    // From a plain 128 the corner has to fall below 128 * 0.7 = 89.6, while the centre keeps its
    // value.
    EXPECT_LT(Pixel(1, 1).r, plainCorner.r * 0.7);
    // Switched off so that the next effect is measured alone.
    vignette->SetEnabled(false);

    auto* grading = Add<ColorCorrectionEffect>();
    // With contrast, saturation and tint at 1 only exposure acts: 0.5 * 1.5 = 0.75, which is 191
    // of 255.
    grading->Exposure = 1.5f;
    grading->Contrast = 1;
    grading->Saturation = 1;
    grading->Tint = Vec3(1);
    runtime.StepFrames(1);
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), {191, 191, 191, 255}));
    grading->SetEnabled(false);

    runtime.StepFrames(1);
    EXPECT_TRUE(Near(Pixel(1, 1), plainCorner));
}

TEST_F(ImageEffectsTest, GlowSpreadsALampsLightOntoTheDarkAroundIt) {
    Start(true, Color(0.1f, 0.1f, 0.1f, 1));
    Material* lamp = Box("Lamp", {0, 0, -1}, Vec3(1), Color::White())->GetMaterial();
    lamp->SetUnlit(true);
    runtime.StepFrames(1);
    // The lamp's front face lies at z -1.5 and ends at x 0.5, so this point is 0.4 beside it, with
    // the dark wall behind. It is read once before the glow is added, as the value to beat.
    Vec3 beside = camera->WorldToScreenPoint({0.9f, 0, -1.5f});
    const int x = static_cast<int>(beside.x), y = static_cast<int>(beside.y);
    const int dark = Pixel(x, y).r;
    Add<GlowEffect>()->Intensity = 1;
    runtime.StepFrames(1);
    EXPECT_GT(Pixel(x, y).r, dark + 8);
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), {255, 255, 255, 255}));
}

// Edges of a tilted box get blended steps; a flat area keeps its colour.
TEST_F(ImageEffectsTest, AntialiasingSoftensEdgesOnly) {
    Start(true, Color(0, 0, 0, 1));
    SceneObject* tilted = Object("Tilted", {0, 0, -1});
    // Tilted edges cross the pixel rows and columns in steps, which gives the effect something to
    // blend.
    tilted->GetTransform().SetEulerAngles({0, 0, 20});
    tilted->AddComponent<MeshRenderer>(Mesh::Box(Vec3(2)), Material::Create(Color::White()))->GetMaterial()->SetUnlit(true);
    runtime.StepFrames(1);
    auto greys = [&] {
        auto img = renderer->Capture();
        int n = 0;
        // Steps over four bytes a pixel and tests the red one. Black wall and white box both lie
        // outside 21 to 234, so only blended pixels count.
        for (size_t i = 0; i < img->pixels.size(); i += 4) n += img->pixels[i] > 20 && img->pixels[i] < 235;
        return n;
    };
    const int before = greys();
    Add<AntialiasingEffect>();
    runtime.StepFrames(1);
    EXPECT_GT(greys(), before + 40);
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(Pixel(2, 2), {0, 0, 0, 255}));
}

// A camera drawing into a texture gets its canvas quads over its own picture, and a surface that
// shows the camera's own texture is left out of the camera's picture.
TEST_F(ImageEffectsTest, TargetCamerasDrawTheirCanvasAndNeverReadTheirOwnTexture) {
    Start(true, Color(0, 1, 0, 1));
    auto target = Texture::CreateRenderTarget(64, 32);
    camera->SetTargetTexture(target);
    // Stands between the camera and the wall, so it would cover the centre pixel if it were drawn;
    // reading the wall's green there proves it was left out.
    Box("Screen", {0, 0, -2}, Vec3(1), Color::White())->GetMaterial()->SetTexture(target);
    // Covers 16 by 8 pixels from the bottom-left, which takes in (2, 2) but not the centre (32,
    // 16).
    camera->Canvas().DrawRect({0, 0, 16, 8}, Color(1, 0, 0, 1));
    runtime.StepFrames(1);
    EXPECT_TRUE(Near(Pixel(2, 2, target.get()), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(32, 16, target.get()), {0, 255, 0, 255}));
    // Drawn once: the next frame has no quad.
    runtime.StepFrames(1);
    EXPECT_TRUE(Near(Pixel(2, 2, target.get()), {0, 255, 0, 255}));
}

}  // namespace rendertest
