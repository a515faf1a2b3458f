/*
 * Shared base for the render tests: it owns a runtime, puts a renderer and an empty scene in it,
 * and offers short helpers to place objects and read pixels. StartRenderer() must run before the
 * helpers, which use the active scene or the renderer. Tests then build their scene, step a frame
 * and compare colours with Near().
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"

namespace rendertest {
using namespace platform;

// A runtime with the offscreen GL renderer (or the null one) and an empty scene.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void StartRenderer(bool withPixels) {
        if (withPixels) {
            std::string error;
            auto r = RendererFactory::Offscreen(kWidth, kHeight, error);
            // Offscreen rendering must work wherever the tests run; no skipping.
            ASSERT_NE(r, nullptr) << "offscreen renderer: " << error;
            // The runtime takes ownership here; the member only borrows the renderer and is null
            // until this point.
            renderer = &runtime.Provide<Renderer>(std::move(r));
        } else {
            renderer = &runtime.Provide<Renderer>(RendererFactory::Null(kWidth, kHeight));
        }
        // Object() creates in the active scene, so one has to be loaded before a test adds
        // anything.
        runtime.Scenes().Register("Test", [](Scene&) {});
        runtime.Scenes().Load("Test");
        runtime.StepFrames(1);
    }

    SceneObject* Object(const std::string& name, const Vec3& position = Vec3(0)) {
        SceneObject* o = runtime.Scenes().Active()->CreateObject(name);
        o->GetTransform().SetPosition(position);
        return o;
    }
    MeshRenderer* Box(const std::string& name, const Vec3& position, const Vec3& size, const Color& color) {
        SceneObject* o = Object(name, position);
        return o->AddComponent<MeshRenderer>(Mesh::Box(size), Material::Create(color));
    }
    Camera* CameraAt(const Vec3& position, const Vec3& lookAt) {
        SceneObject* o = Object("Camera", position);
        o->GetTransform().LookAt(lookAt);
        Camera* c = o->AddComponent<Camera>();
        // Pure blue marks the pixels that nothing covered, so tests can tell background from
        // surfaces.
        c->SetClearColor(Color(0, 0, 1, 1));
        return c;
    }
    Light* Sun(const Vec3& direction, float intensity) {
        SceneObject* o = Object("Sun");
        // The direction is the way the light travels: {0, 0, 1} lights faces that look towards -Z.
        // At intensity 0.6 with ambient 0.2, a full red face reads 0.8 * 255 = 204.
        o->GetTransform().SetRotation(QuatLookRotation(direction));
        Light* l = o->AddComponent<Light>(Light::Kind::Directional);
        l->SetIntensity(intensity);
        return l;
    }
    // RGBA of the screen (or a target) at a pixel counted from the bottom-left.
    Rgba8 Pixel(int x, int y, const Texture* target = nullptr) {
        std::vector<uint8_t> px;
        EXPECT_TRUE(renderer->ReadPixels(target, x, y, 1, 1, px));
        // A failed read has already been reported above; returning zeros keeps the indexing below
        // within the vector.
        if (px.size() < 4) return {};
        return {px[0], px[1], px[2], px[3]};
    }

    Runtime runtime;
    Renderer* renderer = nullptr;
};

// Alpha is not compared. The default tolerance absorbs rounding, such as 0.5 * 255 = 127.5 landing
// on 127 or 128.
inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace rendertest
