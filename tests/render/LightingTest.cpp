#include "RenderFixture.h"
#include "platform/render/LightProbe.h"

namespace rendertest {

// A white floor seen from above with a block standing on it and the sun slanting in from the
// side, so the block's shadow falls on open floor beside it.
class LightingTest : public RenderFixture {
protected:
    void SetUp() override {
        StartRenderer(true);
        renderer->Settings().ambient = Color(0.3f, 0.3f, 0.3f, 1);
        renderer->Settings().shadows.enabled = true;
        Camera* cam = CameraAt({0, 20, 0}, {0, 0, 0.01f});
        cam->SetMain(true);
        floor = Object("Floor")->AddComponent<MeshRenderer>(Mesh::Plane(40, 40), Material::Create(Color::White()));
        block = Box("Block", {0, 2, 0}, Vec3(2, 4, 2), Color(0.2f, 0.4f, 1, 1));
        // 45 degrees down towards +X: the 4 m block's shadow reaches about 4 m to the right of it.
        sun = Sun(SafeNormalize(Vec3(1, -1, 0)), 1);
    }
    int FloorRed(const Vec3& at) {
        runtime.StepFrames(1);
        Vec3 p = Camera::Main()->WorldToScreenPoint(at);
        return Pixel(static_cast<int>(p.x), static_cast<int>(p.y)).r;
    }

    MeshRenderer* floor = nullptr;
    MeshRenderer* block = nullptr;
    Light* sun = nullptr;
};

TEST_F(LightingTest, TheSunsShadowDarkensTheFloorBesideACastingBlock) {
    const Vec3 inShadow(3, 0, 0), inSun(-3, 0, 0);
    int shadowed = FloorRed(inShadow), sunny = FloorRed(inSun);
    // Sunlit: ambient 0.3 + 0.707 sun; in shadow the sun's share drops by the strength (0.85).
    EXPECT_GT(sunny, 240);
    EXPECT_LT(shadowed, 0.55 * sunny);
    EXPECT_GT(renderer->Stats().shadowCasters, 0);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the block casts none", [&] { block->SetCastShadows(false); }},
        {"the floor receives none", [&] { floor->SetReceiveShadows(false); }},
        {"shadows are off", [&] { renderer->Settings().shadows.enabled = false; }},
        {"the camera draws none", [&] { Camera::Main()->SetDrawShadows(false); }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_NEAR(FloorRed(inShadow), sunny, 6) << c.what;
        block->SetCastShadows(true);
        floor->SetReceiveShadows(true);
        renderer->Settings().shadows.enabled = true;
        Camera::Main()->SetDrawShadows(true);
        EXPECT_LT(FloorRed(inShadow), 0.55 * sunny) << "back after: " << c.what;
    }
}

TEST_F(LightingTest, NothingBeyondTheShadowDistanceIsShadowed) {
    renderer->Settings().shadows.distance = 4;  // the covered sphere ends well before the block
    Camera::Main()->GetTransform().SetPosition({-40, 20, 0});
    block->GetTransform().SetPosition({10, 2, 0});
    runtime.StepFrames(1);
    EXPECT_EQ(renderer->Stats().shadowCasters, 0);
}

// A renderer that uses light probes takes its ambient light from the probes around it; the rest
// keep the scene's.
TEST_F(LightingTest, LightProbesDimTheAmbientLightOfTheRenderersThatUseThem) {
    renderer->Settings().shadows.enabled = false;
    sun->Object()->SetActive(false);
    floor->Object()->SetActive(false);
    MeshRenderer* probed = Box("Probed", {-3, 0.5f, 0}, Vec3(1), Color::White());
    MeshRenderer* plain = Box("Plain", {3, 0.5f, 0}, Vec3(1), Color::White());
    probed->SetUseLightProbes(true);
    for (float x : {-3.0f, 3.0f})
        Object("Probe", {x, 0.5f, 0})->AddComponent<LightProbe>(Color(0.5f, 0.5f, 0.5f, 1), 5.0f);
    // Exactly on a probe its weight is one: half the scene's 0.3.
    EXPECT_NEAR(renderer->AmbientAt({-3, 0.5f, 0}).r, 0.15f, 1e-4f);
    // Half way to the edge of its range it weighs a quarter; the scene's light fills the rest.
    EXPECT_NEAR(renderer->AmbientAt({-3, 0.5f, 2.5f}).r, 0.3f * (0.25f * 0.5f + 0.75f), 1e-4f);
    EXPECT_NEAR(renderer->AmbientAt({-3, 0.5f, 20}).r, 0.3f, 1e-4f);

    auto topRed = [&](MeshRenderer* r) { return FloorRed(r->GetTransform().Position() + Vec3(0, 0.5f, 0)); };
    EXPECT_NEAR(topRed(probed), 0.15 * 255, 3);
    EXPECT_NEAR(topRed(plain), 0.3 * 255, 3);
}

}  // namespace rendertest
