#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ZR/templates/ZRAssetPrefabs.h"
#include "ZR/templates/ZRAssetTemplates.h"
#include "ZR/templates/ZRSurfaceMaterials.h"
#include "ZR/templates/ZRSurfaceTextures.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/render/Texture.h"

using namespace platform;

namespace {

float Brightness(const Image& img, int x, int y) {
    Rgba8 p = img.At(x, y);
    return (p.r + p.g + p.b) / 3.0f;
}

// How much one column (or row) of the picture differs from the next, wrapping at the edge.
float StepAcross(const Image& img, int a, int b, bool columns) {
    float sum = 0;
    for (int i = 0; i < img.width; ++i)
        sum += std::abs(columns ? Brightness(img, a, i) - Brightness(img, b, i) : Brightness(img, i, a) - Brightness(img, i, b));
    return sum / img.width;
}

}  // namespace

// Every texture repeats without a seam: stepping from its last column to its first (and last row
// to first) changes it no more than the steepest step inside it; each has a pattern, and the
// same picture comes every time.
TEST(ZRSurfaceTextures, TexturesRepeatWithoutASeamAndHaveAPattern) {
    for (int s = 0; s < kZRSurfaceCount; ++s) {
        const ZRSurface surface = static_cast<ZRSurface>(s);
        if (surface == ZRSurface::Plain) continue;
        SCOPED_TRACE(s);
        const Image img = ZRSurfaceTextures::Paint(surface);
        ASSERT_EQ(img.width, ZRSurfaceTextures::kSize);
        ASSERT_EQ(img.height, ZRSurfaceTextures::kSize);
        EXPECT_EQ(img.pixels, ZRSurfaceTextures::Paint(surface).pixels);
        const int n = img.width;
        for (bool columns : {true, false}) {
            float steepest = 0;
            for (int i = 0; i + 1 < n; ++i) steepest = std::max(steepest, StepAcross(img, i, i + 1, columns));
            EXPECT_LE(StepAcross(img, n - 1, 0, columns), steepest * 1.1f + 2) << (columns ? "columns" : "rows");
        }
        float lo = 255, hi = 0;
        for (int y = 0; y < n; y += 7)
            for (int x = 0; x < n; x += 7) {
                lo = std::min(lo, Brightness(img, x, y));
                hi = std::max(hi, Brightness(img, x, y));
            }
        EXPECT_GT(hi - lo, 20) << "a flat colour";
    }
}

// A house seen from the front through the offscreen renderer: its wall shows the light plaster
// and, in whole bays, the dark glass of its windows.
TEST(ZRSurfaceTextures, HouseFrontsShowTheirWindows) {
    Runtime runtime;
    std::string error;
    auto r = RendererFactory::Offscreen(160, 120, error);
    ASSERT_NE(r, nullptr) << error;
    Renderer* renderer = &runtime.Provide<Renderer>(std::move(r));
    runtime.Scenes().Register("Test", [](Scene&) {});
    runtime.Scenes().Load("Test");
    runtime.StepFrames(1);
    Scene* scene = runtime.Scenes().Active();
    const ZRAssetTemplate* house = ZRAssetTemplates::Find(ZRAssetTemplates::kApartments);
    ASSERT_TRUE(house);
    Instantiate(ZRAssetPrefabs::Make(*house), *scene);
    SceneObject* cam = scene->CreateObject("Camera");
    cam->GetTransform().SetPosition(Vec3(0, 6, 30));
    cam->GetTransform().LookAt(Vec3(0, 6, 0));
    cam->AddComponent<Camera>()->SetClearColor(Color(1, 0, 1, 1));
    SceneObject* sun = scene->CreateObject("Sun");
    sun->GetTransform().SetRotation(QuatLookRotation(Vec3(0.2f, -0.5f, -1)));
    sun->AddComponent<Light>(Light::Kind::Directional);
    runtime.StepFrames(1);

    std::optional<Image> img = renderer->Capture();
    ASSERT_TRUE(img);
    if (std::getenv("HAULAGE_KEEP_PICTURES")) img->WritePng(::testing::TempDir() + "house.png");
    int wall = 0, glass = 0;
    for (int y = 30; y < 90; ++y)
        for (int x = 50; x < 110; ++x) {
            Rgba8 p = img->At(x, y);
            if (p.r > 150 && p.g > 150 && p.b > 140) ++wall;
            if (p.r < 90 && p.g < 100 && p.b > p.r) ++glass;
        }
    EXPECT_GT(wall, 600);
    EXPECT_GT(glass, 300);
    // The wall's material carries a repeating, mipmapped texture.
    std::shared_ptr<Material> plaster = ZRSurfaceMaterials::Get(ZRSurface::Plaster);
    ASSERT_TRUE(plaster->GetTexture());
    EXPECT_TRUE(plaster->GetTexture()->Mipmaps());
    EXPECT_EQ(plaster->GetTexture()->Wrap(), TextureWrap::Repeat);
}
