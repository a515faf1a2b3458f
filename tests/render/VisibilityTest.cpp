#include "RenderFixture.h"
#include "platform/render/Texture.h"

namespace rendertest {

// Counts the visibility hooks its object receives.
struct VisibilityProbe : Component {
    int becameVisible = 0;
    int becameInvisible = 0;
    void OnBecameVisible() override { ++becameVisible; }
    void OnBecameInvisible() override { ++becameInvisible; }
};

class VisibilityTest : public RenderFixture {
protected:
    void SetUp() override {
        StartRenderer(false);
        camera = CameraAt({0, 0, -10}, {0, 0, 0});
        box = Box("Box", {0, 0, 0}, Vec3(1), Color::White());
        box->Object()->SetLayer(8);
        probe = box->Object()->AddComponent<VisibilityProbe>();
    }
    Camera* camera = nullptr;
    MeshRenderer* box = nullptr;
    VisibilityProbe* probe = nullptr;
};

TEST_F(VisibilityTest, CullingMaskDecidesWhetherTheCameraSeesALayer) {
    camera->SetCullingMask(Camera::kEverything & ~Camera::LayerBit(8));
    runtime.StepFrames(2);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(probe->becameVisible, 0);

    camera->SetCullingMask(Camera::LayerBit(8));
    runtime.StepFrames(3);
    EXPECT_TRUE(box->IsVisible());
    EXPECT_EQ(probe->becameVisible, 1);  // once, not every frame
    EXPECT_EQ(probe->becameInvisible, 0);
}

TEST_F(VisibilityTest, LeavingTheViewAndComingBackCallsEachHookOncePerChange) {
    runtime.StepFrames(1);
    ASSERT_EQ(probe->becameVisible, 1);
    box->Object()->GetTransform().SetPosition({0, 0, -20});  // behind the camera
    runtime.StepFrames(2);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(probe->becameInvisible, 1);
    box->Object()->GetTransform().SetPosition({0, 0, 0});
    runtime.StepFrames(1);
    EXPECT_EQ(probe->becameVisible, 2);
}

TEST_F(VisibilityTest, PerLayerCullDistanceHidesFartherObjectsOfThatLayerOnly) {
    SceneObject* other = Box("Other", {0, 0, 20}, Vec3(1), Color::White())->Object();
    camera->SetLayerCullDistance(8, 15);
    runtime.StepFrames(1);
    EXPECT_TRUE(box->IsVisible());  // 10 m away
    EXPECT_TRUE(other->GetComponent<MeshRenderer>()->IsVisible());  // layer 0: far clip only
    box->Object()->GetTransform().SetPosition({0, 0, 10});  // 20 m away
    runtime.StepFrames(1);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(probe->becameInvisible, 1);
}

TEST_F(VisibilityTest, SeenByAnyCameraCountsAndHidingTheRendererEndsVisibility) {
    Camera* second = CameraAt({0, 0, 10}, {0, 0, 20});  // looks away from the box
    runtime.StepFrames(1);
    ASSERT_TRUE(box->IsVisible());
    camera->SetEnabled(false);
    runtime.StepFrames(1);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(probe->becameInvisible, 1);

    second->Object()->GetTransform().LookAt({0, 0, 0});
    runtime.StepFrames(1);
    EXPECT_EQ(probe->becameVisible, 2);
    // Switching the renderer off while seen tells its object at once.
    box->SetEnabled(false);
    EXPECT_EQ(probe->becameInvisible, 2);
    runtime.StepFrames(1);
    EXPECT_EQ(probe->becameVisible, 2);
}

TEST_F(VisibilityTest, DestroyingASeenObjectCallsNoHooksOnItsDyingComponents) {
    struct Counter : Component {
        int* hidden = nullptr;
        void OnBecameInvisible() override { ++*hidden; }
    };
    int hidden = 0;
    box->Object()->AddComponent<Counter>()->hidden = &hidden;
    runtime.StepFrames(1);
    ASSERT_TRUE(box->IsVisible());
    box->Object()->Destroy();
    runtime.StepFrames(2);
    EXPECT_EQ(hidden, 0);
}

// The question asked before placing something: would a renderer there be drawn? The answer
// agrees with the renderer's own culling.
TEST_F(VisibilityTest, ABoxIsSeenWhereARendererThereWouldBeDrawn) {
    camera->SetLayerCullDistance(9, 30);
    struct Case {
        Vec3 at;
        int layer;
        bool seen;
    };
    const Case cases[] = {
        {{0, 0, 0}, 8, true},     // in front, 10 m
        {{0, 0, -20}, 8, false},  // behind the camera
        {{40, 0, 0}, 8, false},   // far off to the side
        {{0, 0, 25}, 9, false},   // past its layer's cull distance
        {{0, 0, 15}, 9, true},
    };
    for (const Case& c : cases) {
        Bounds b = Bounds::FromCenterSize(c.at, Vec3(2, 1.5f, 4));
        EXPECT_EQ(renderer->IsSeenByAnyCamera(b, c.layer), c.seen) << c.at.x << " " << c.at.z << " layer " << c.layer;
        box->Object()->SetLayer(c.layer);
        box->Object()->GetTransform().SetPosition(c.at);
        runtime.StepFrames(1);
        EXPECT_EQ(box->IsVisible(), c.seen);
    }
    // A camera that leaves the layer out, or is switched off, sees nothing of it.
    Bounds ahead = Bounds::FromCenterSize(Vec3(0), Vec3(2));
    camera->SetCullingMask(Camera::kEverything & ~Camera::LayerBit(8));
    EXPECT_FALSE(renderer->IsSeenByAnyCamera(ahead, 8));
    camera->SetCullingMask(Camera::kEverything);
    // A camera that takes turns (on one frame, off the next) still counts while off...
    camera->SetEnabled(false);
    EXPECT_TRUE(renderer->IsSeenByAnyCamera(ahead, 8));
    // ...but not once it has been off for a while.
    runtime.StepFrames(static_cast<int>(Renderer::kRecentFrames) + 1);
    EXPECT_FALSE(renderer->IsSeenByAnyCamera(ahead, 8));
    // Near part of a long box within the cull distance counts, even with its centre past it.
    camera->SetEnabled(true);
    runtime.StepFrames(1);
    EXPECT_TRUE(renderer->IsSeenByAnyCamera(Bounds(Vec3(-1, -1, 15), Vec3(1, 1, 45)), 9));
}

TEST_F(VisibilityTest, MainCameraIsTheMarkedOneElseTheLowestDepthScreenCamera) {
    Camera* low = CameraAt({0, 0, 0}, {0, 0, 1});
    low->SetDepth(-5);
    Camera* targetCam = CameraAt({0, 0, 0}, {0, 0, 1});
    targetCam->SetDepth(-10);
    targetCam->SetTargetTexture(Texture::CreateRenderTarget(8, 8));
    EXPECT_EQ(Camera::Main(), low);
    camera->SetMain(true);
    EXPECT_EQ(Camera::Main(), camera);
    camera->Object()->SetActive(false);
    EXPECT_EQ(Camera::Main(), low);
}

}  // namespace rendertest
