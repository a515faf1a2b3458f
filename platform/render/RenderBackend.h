#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

class Mesh;
class Material;
class ScreenCanvas;
class Texture;

// Backend side of the renderer: what one camera pass hands to the backend. Game code never
// includes this.
struct DrawItem {
    const Mesh* mesh;
    const Material* material;
    Mat4 model;
    float distance;   // from the camera, for transparent ordering
    int submesh;
    bool mirrored;    // negative scale: winding turned
    Vec3 ambient;     // the ambient light this renderer gets (the scene's, or its light probes')
    bool receiveShadows;
};

// The sun's shadow map of the frame: what it covers and how receivers read it.
struct ShadowData {
    bool enabled = false;
    Mat4 viewProjection{1};  // world to the map's clip space
    int resolution = 2048;
    Vec3 centre{0};          // shadows fade out towards the edge of this sphere
    float radius = 1;
    float strength = 1;      // 1: no sun at all in shadow
    float normalOffset = 0;  // world metres receivers are pushed along their normal
};

// The image effects of a camera's pass, each off unless its effect is enabled on the camera.
struct PostEffects {
    bool glow = false;
    float glowThreshold = 0.8f;   // brightness where glow starts
    float glowIntensity = 0.6f;
    bool grading = false;
    float exposure = 1;
    float contrast = 1;
    float saturation = 1;
    Vec3 tint{1};
    bool vignette = false;
    float vignetteStrength = 0.3f;
    bool antialiasing = false;
    int Count() const { return glow + grading + vignette + antialiasing; }
};

struct PointLightData {
    Vec3 position;
    Vec3 color;  // colour × intensity
    float range;
};

struct PassData {
    const Texture* target = nullptr;  // nullptr: the screen
    int viewport[4] = {0, 0, 1, 1};   // pixels: x, y, width, height
    Camera::Clear clear = Camera::Clear::ColorAndDepth;
    Color clearColor;
    Mat4 view{1};
    Mat4 projection{1};
    Vec3 cameraPosition{0};
    bool hasSun = false;
    Vec3 sunDirection{0, -1, 0};  // the way the light travels
    Vec3 sunColor{1};
    bool fog = false;
    Vec3 fogColor{0};
    float fogStart = 0;
    float fogEnd = 1;
    int pointCount = 0;
    PointLightData points[Renderer::kMaxPointLights];
    const ShadowData* shadow = nullptr;  // nullptr: no shadows in this pass
    PostEffects effects;
    const ScreenCanvas* overlay = nullptr;  // 2D quads over the picture, after the effects
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* Name() const = 0;
    // The graphics device as its driver names it.
    virtual std::string DeviceName() const = 0;
    virtual bool HasPixels() const = 0;
    // Start of a frame: the screen's size.
    virtual void BeginFrame(int width, int height) = 0;
    // Depth of the shadow casters from the sun; items come grouped by mesh.
    virtual void DrawShadowMap(const ShadowData& shadow, const DrawItem* items, size_t count, RenderStats& stats) = 0;
    // Items come sorted: opaque ones grouped by material and mesh, then transparent far to near.
    virtual void DrawPass(const PassData& pass, const DrawItem* items, size_t count, RenderStats& stats) = 0;
    // Screen quads onto the screen (target nullptr) or a render target.
    virtual void DrawCanvas(const ScreenCanvas& canvas, const Texture* target, int width, int height) = 0;
    // Shows the frame (windows) and finishes it.
    virtual void EndFrame() = 0;
    // RGBA rows bottom first from a render target, or the screen with target nullptr.
    virtual bool ReadPixels(const Texture* target, int x, int y, int width, int height, uint8_t* out) = 0;
};

// Draws nothing and has no pixels; culling and visibility still run in the renderer.
class NullRenderBackend : public RenderBackend {
public:
    const char* Name() const override { return "null"; }
    std::string DeviceName() const override { return "none"; }
    bool HasPixels() const override { return false; }
    void BeginFrame(int, int) override {}
    void DrawShadowMap(const ShadowData&, const DrawItem*, size_t count, RenderStats& stats) override {
        stats.shadowCasters += static_cast<int>(count);
    }
    void DrawPass(const PassData& pass, const DrawItem*, size_t count, RenderStats& stats) override {
        stats.drawCalls += static_cast<int>(count);
        stats.imageEffects += pass.effects.Count();
    }
    void DrawCanvas(const ScreenCanvas&, const Texture*, int, int) override {}
    void EndFrame() override {}
    bool ReadPixels(const Texture*, int, int, int, int, uint8_t*) override { return false; }
};

}  // namespace platform
