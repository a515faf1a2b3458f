#include <gtest/gtest.h>

#include "ZR/templates/ZRCellPrefabs.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"

using namespace platform;

namespace {

constexpr int kSize = 216;  // one pixel per half metre over a 108 m cell

// A cell template drawn from straight above, through the offscreen renderer.
class TemplateRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto r = RendererFactory::Offscreen(kSize, kSize, error);
        ASSERT_NE(r, nullptr) << error;
        renderer = &runtime.Provide<Renderer>(std::move(r));
        runtime.Scenes().Register("Test", [](Scene&) {});
        runtime.Scenes().Load("Test");
        runtime.StepFrames(1);
        Scene* scene = runtime.Scenes().Active();
        SceneObject* cam = scene->CreateObject("Camera");
        cam->GetTransform().SetPosition(Vec3(0, 100, 0));
        // Looking down with north (+X) at the top of the picture.
        cam->GetTransform().SetRotation(QuatLookRotation(Vec3(0, -1, 0), Vec3(1, 0, 0)));
        Camera* c = cam->AddComponent<Camera>();
        c->SetProjection(Camera::Projection::Orthographic);
        c->SetOrthographicSize(54);
        c->SetClearColor(Color(1, 0, 1, 1));
        SceneObject* sun = scene->CreateObject("Sun");
        sun->GetTransform().SetRotation(QuatLookRotation(Vec3(0.2f, -1, 0.1f)));
        sun->AddComponent<Light>(Light::Kind::Directional);
    }

    Rgba8 PixelAt(float north, float west) {
        // Picture x runs east to west... found from where the camera's right points.
        std::vector<uint8_t> px;
        int px_ = static_cast<int>((west + 54) / 108 * kSize), py = static_cast<int>((north + 54) / 108 * kSize);
        EXPECT_TRUE(renderer->ReadPixels(nullptr, std::clamp(px_, 0, kSize - 1), std::clamp(py, 0, kSize - 1), 1, 1, px));
        return px.size() >= 4 ? Rgba8{px[0], px[1], px[2], px[3]} : Rgba8{};
    }

    void Show(int32_t id) {
        Instantiate(ZRCellPrefabs::Make(*ZRCellTemplates::Find(id)), *runtime.Scenes().Active());
        runtime.StepFrames(1);
    }

    Runtime runtime;
    Renderer* renderer = nullptr;
};

bool Grey(Rgba8 p) { return std::abs(p.r - p.g) < 12 && std::abs(p.g - p.b) < 16 && p.r < 120; }
bool Green(Rgba8 p) { return p.g > p.r + 10 && p.g > p.b + 10; }

}  // namespace

// The road strips face up and lie where the lanes are: asphalt along the road, grass beside it,
// nothing of the clear colour anywhere on the cell.
TEST_F(TemplateRenderTest, RoadsAndGroundAreSeenFromAbove) {
    Show(3);  // country road north-south
    if (std::getenv("HAULAGE_KEEP_PICTURES")) renderer->WriteScreenshot(::testing::TempDir() + "cell3.png");
    for (float north : {-40.0f, 0.0f, 40.0f}) {
        EXPECT_TRUE(Grey(PixelAt(north, 1.5f))) << north;
        EXPECT_TRUE(Green(PixelAt(north, 30))) << north;
        EXPECT_TRUE(Green(PixelAt(north, -30))) << north;
    }
    for (float w : {-50.0f, 50.0f})
        for (float n : {-50.0f, 50.0f}) {
            Rgba8 p = PixelAt(n, w);
            EXPECT_FALSE(p.r > 200 && p.b > 200 && p.g < 50) << "hole at " << n << "," << w;
        }
}

TEST_F(TemplateRenderTest, AWestEastRoadRunsAcrossThePicture) {
    Show(4);
    if (std::getenv("HAULAGE_KEEP_PICTURES")) renderer->WriteScreenshot(::testing::TempDir() + "cell4.png");
    for (float west : {-40.0f, 0.0f, 40.0f}) {
        EXPECT_TRUE(Grey(PixelAt(1.5f, west))) << west;
        EXPECT_TRUE(Green(PixelAt(30, west))) << west;
    }
}
