#include <cmath>

#include "RenderFixture.h"
#include "platform/render/ScreenCanvas.h"
#include "platform/render/Texture.h"

namespace rendertest {

class OffscreenTest : public RenderFixture {
protected:
    void SetUp() override { StartRenderer(true); }
};

// A red cube seen face-on, lit straight on by the sun plus ambient light: its front face covers
// the square the projection predicts, in the lit colour, on the camera's clear colour.
TEST_F(OffscreenTest, LitBoxCoversTheExpectedSquareInTheLitColour) {
    renderer->Settings().ambient = Color(0.2f, 0.2f, 0.2f, 1);
    Camera* cam = CameraAt({0, 0, -5}, {0, 0, 0});
    Box("Box", {0, 0, 0}, Vec3(2), Color(1, 0, 0, 1));
    Sun({0, 0, 1}, 0.6f);
    runtime.StepFrames(1);

    // Face at z = -1, 4 m from the camera: half of 60 degrees gives 4 tan 30° per half screen.
    float halfPx = 1.0f / (4 * std::tan(30 * kDegToRad)) * (kHeight / 2.0f);
    Vec3 centre = cam->WorldToScreenPoint({0, 0, -1});
    EXPECT_NEAR(centre.x, kWidth / 2.0f, 0.5f);
    EXPECT_NEAR(centre.y, kHeight / 2.0f, 0.5f);

    auto img = renderer->Capture();
    ASSERT_TRUE(img);
    const Rgba8 lit{204, 0, 0, 255}, clear{0, 0, 255, 255};
    int inside = 0, insideLit = 0, outside = 0, outsideClear = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            float dx = std::abs(x + 0.5f - centre.x), dy = std::abs(y + 0.5f - centre.y);
            Rgba8 p = img->At(x, kHeight - 1 - y);
            if (dx < halfPx - 1 && dy < halfPx - 1) {
                ++inside;
                insideLit += Near(p, lit);
            } else if (dx > halfPx + 1 || dy > halfPx + 1) {
                ++outside;
                outsideClear += Near(p, clear);
            }
        }
    EXPECT_GT(inside, 2000);
    EXPECT_EQ(insideLit, inside);
    EXPECT_EQ(outsideClear, outside);
}

// The world is left-handed: +X is to the camera's right and +Y up when it looks along +Z.
TEST_F(OffscreenTest, WorldAxesLandWhereTheLeftHandedWorldPutsThem) {
    CameraAt({0, 0, -10}, {0, 0, 0});
    // One mesh in two colours: drawn together, each keeps its own.
    MeshRenderer* rightBox = Box("Right", {3, 0, 0}, Vec3(1), Color(0, 1, 0, 1));
    MeshRenderer* upBox = Box("Up", {0, 3, 0}, Vec3(1), Color(1, 1, 0, 1));
    upBox->SetMesh(rightBox->GetMesh());
    rightBox->GetMaterial()->SetUnlit(true);
    upBox->GetMaterial()->SetUnlit(true);
    runtime.StepFrames(1);
    Camera* cam = Camera::Main();
    ASSERT_NE(cam, nullptr);
    Vec3 right = cam->WorldToScreenPoint({3, 0, 0});
    Vec3 up = cam->WorldToScreenPoint({0, 3, 0});
    EXPECT_GT(right.x, kWidth / 2.0f + 10);
    EXPECT_GT(up.y, kHeight / 2.0f + 10);
    EXPECT_TRUE(Near(Pixel(static_cast<int>(right.x), static_cast<int>(right.y)), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(static_cast<int>(up.x), static_cast<int>(up.y)), {255, 255, 0, 255}));
    // Nothing drawn mirrored on the other sides.
    EXPECT_TRUE(Near(Pixel(kWidth - 1 - static_cast<int>(right.x), static_cast<int>(right.y)), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(static_cast<int>(up.x), kHeight - 1 - static_cast<int>(up.y)), {0, 0, 255, 255}));
}

TEST_F(OffscreenTest, CameraDrawsIntoItsTargetTextureAndPixelsCopyIntoACpuTexture) {
    Camera* cam = CameraAt({0, 0, -5}, {0, 0, 0});
    auto target = Texture::CreateRenderTarget(32, 32);
    cam->SetTargetTexture(target);
    Box("Box", {0, 0, 0}, Vec3(2), Color(0, 1, 0, 1))->GetMaterial()->SetUnlit(true);
    runtime.StepFrames(1);

    EXPECT_TRUE(Near(Pixel(16, 16, target.get()), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(0, 0, target.get()), {0, 0, 255, 255}));
    // The screen itself shows no camera.
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), {0, 0, 0, 255}));

    auto cpu = Texture::Create(64, 64, TextureFormat::RGB8);
    cpu->Fill({114, 145, 105, 255});
    ASSERT_TRUE(renderer->CopyPixels(target.get(), 0, 0, 32, 32, *cpu, 32, 0));
    EXPECT_EQ(cpu->GetPixel(48, 16), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(cpu->GetPixel(10, 10), (Rgba8{114, 145, 105, 255}));
    std::vector<uint8_t> outOfBounds;
    EXPECT_FALSE(renderer->ReadPixels(target.get(), 20, 20, 16, 16, outOfBounds));
}

TEST_F(OffscreenTest, FogHidesFarSurfacesAndPointLightsLightNearOnes) {
    renderer->Settings().ambient = Color(0, 0, 0, 1);
    CameraAt({0, 10, 0}, {0, 0, 0.01f});
    // A dark floor with a lamp just above its left half; a far box in fog.
    SceneObject* floor = Object("Floor");
    floor->AddComponent<MeshRenderer>(Mesh::Plane(20, 20), Material::Create(Color(1, 1, 1, 1)));
    SceneObject* lamp = Object("Lamp", {-3, 1, 0});
    Light* point = lamp->AddComponent<Light>(Light::Kind::Point);
    point->SetRange(4);
    point->SetIntensity(2);
    runtime.StepFrames(1);
    Camera* cam = Camera::Main();
    Vec3 underLamp = cam->WorldToScreenPoint({-3, 0, 0});
    Vec3 farFromLamp = cam->WorldToScreenPoint({4, 0, 0});
    Rgba8 lit = Pixel(static_cast<int>(underLamp.x), static_cast<int>(underLamp.y));
    Rgba8 dark = Pixel(static_cast<int>(farFromLamp.x), static_cast<int>(farFromLamp.y));
    EXPECT_GT(lit.r, 200);
    EXPECT_LT(dark.r, 5);

    renderer->Settings().fog = true;
    renderer->Settings().fogColor = Color(0.5f, 0.5f, 0.5f, 1);
    renderer->Settings().fogStart = 1;
    renderer->Settings().fogEnd = 5;
    runtime.StepFrames(1);
    EXPECT_TRUE(Near(Pixel(static_cast<int>(farFromLamp.x), static_cast<int>(farFromLamp.y)), {128, 128, 128, 255}));
}

// Quads are in pixels from the bottom-left, drawn over the 3D frame, cut by the clip rectangle.
TEST_F(OffscreenTest, CanvasQuadsDrawOverTheFrameWithinTheirClip) {
    CameraAt({0, 0, -5}, {0, 0, 0});
    struct Painter : Component {
        void OnGui() override {
            ScreenCanvas& c = Renderer::Current()->Canvas();
            c.DrawRect({10, 10, 40, 20}, Color(1, 0, 0, 1));
            c.PushClip({100, 0, 10, 120});
            c.DrawRect({90, 10, 40, 20}, Color(0, 1, 0, 0.5f));
            c.PopClip();
        }
    };
    Object("Painter")->AddComponent<Painter>();
    runtime.StepFrames(1);
    EXPECT_TRUE(Near(Pixel(12, 12), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(12, 32), {0, 0, 255, 255}));  // above the quad: y goes up
    EXPECT_TRUE(Near(Pixel(105, 20), {0, 128, 128, 255}));  // half green over the blue clear colour
    EXPECT_TRUE(Near(Pixel(95, 20), {0, 0, 255, 255}));     // clipped away
    EXPECT_TRUE(Near(Pixel(115, 20), {0, 0, 255, 255}));
}

TEST_F(OffscreenTest, ScreenshotFileHoldsTheFrameTopRowFirst) {
    CameraAt({0, 0, -5}, {0, 0, 0});
    Box("Low", {0, -1.5f, 0}, Vec3(1), Color(1, 0, 0, 1))->GetMaterial()->SetUnlit(true);
    runtime.StepFrames(1);
    std::string path = ::testing::TempDir() + "render_shot.png";
    ASSERT_TRUE(renderer->WriteScreenshot(path));
    auto img = Image::ReadPng(path);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, kWidth);
    ASSERT_EQ(img->height, kHeight);
    Vec3 low = Camera::Main()->WorldToScreenPoint({0, -1.5f, 0});
    EXPECT_TRUE(Near(img->At(static_cast<int>(low.x), kHeight - 1 - static_cast<int>(low.y)), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(img->At(static_cast<int>(low.x), static_cast<int>(low.y)), {0, 0, 255, 255}));
}

}  // namespace rendertest
