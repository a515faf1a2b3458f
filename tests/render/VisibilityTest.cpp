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
