#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RuntimeSystem.h"
#include "platform/render/Bounds.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenCanvas.h"

namespace platform {

class Camera;
class Light;
class LightProbe;
class MeshRenderer;
class Texture;
class RenderBackend;
struct DrawItem;
struct PassData;
struct ShadowData;

// What the last frame drew.
struct RenderStats {
    int cameras = 0;
    int renderersConsidered = 0;  // renderer × camera pairs looked at
    int renderersDrawn = 0;       // pairs that passed culling
    int drawCalls = 0;
    int64_t triangles = 0;
    int shadowCasters = 0;  // draw items in the sun's shadow map (0: no shadow map)
    int imageEffects = 0;   // image effects applied, over all cameras
};

// The renderer service: draws every enabled camera each frame (lowest depth first) with frustum
// culling and per-layer cull distances, then the ScreenCanvas quads, and keeps renderers'
// visibility up to date. With shadows on (Settings().shadows) it first draws the sun's shadow map
// around the main camera, which every camera that draws shadows reads. The backend (OpenGL in a window, OpenGL offscreen through EGL, or none)
// is chosen at start-up; game code finds the service with Runtime::Current().Get<Renderer>() and
// cannot tell which backend it has, except that the null backend has no pixels to read.
//
// "The screen" is the frame the player sees: window-sized, drawn offscreen first in every backend
// that has pixels, so it can be read back at any time after a frame (screenshots).
class Renderer : public RuntimeSystem {
public:
    static constexpr int kMaxPointLights = 4;

    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // After the game's updates, before the GUI pass.
    int Priority() const override { return 100; }
    void Render() override;
    void Present() override;

    RenderSettings& Settings() { return _settings; }
    ScreenCanvas& Canvas() { return _canvas; }
    const RenderStats& Stats() const { return _stats; }

    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    // The window was resized.
    void SetScreenSize(int width, int height);

    // Game quality level (0 lowest); stored for the game, which switches its effects, mirrors
    // and shadows by it.
    int QualityLevel() const { return _qualityLevel; }
    void SetQualityLevel(int level) { _qualityLevel = level; }

    // False for the null backend: nothing is drawn and nothing can be read back.
    bool HasPixels() const;
    const char* BackendName() const;
    // The graphics device ("none" for the null renderer).
    std::string DeviceName() const;

    // Reads RGBA pixels from a render target, or from the screen with target nullptr; rows bottom
    // first. False when out of bounds or there are no pixels.
    bool ReadPixels(const Texture* target, int x, int y, int width, int height, std::vector<uint8_t>& rgba);
    // Copies a block of a render target (or the screen) into a CPU texture at (destX, destY), and
    // applies it.
    bool CopyPixels(const Texture* target, int x, int y, int width, int height, Texture& dest, int destX, int destY);
    // The screen, or a render target, as an image (top row first).
    std::optional<Image> Capture(const Texture* target = nullptr);
    // Writes the screen as PNG; false (logged) when it can't.
    bool WriteScreenshot(const std::string& path);

    // Whether a world box on a layer could be drawn by a camera: one that is on or drew within
    // the last kRecentFrames (cameras that take turns, such as mirrors), whose culling mask holds
    // the layer, with some of the box within that layer's cull distance and inside its view (no
    // occlusion test). For placing things where nobody sees them appear.
    static constexpr uint32_t kRecentFrames = 30;
    bool IsSeenByAnyCamera(const Bounds& worldBounds, int layer);

    // Draws one camera now, outside the frame loop (render-to-texture work, tests); visibility is
    // not changed, and the camera reads this frame's shadow map if one was drawn.
    void RenderCamera(Camera& camera);

    // The ambient light at a point for a renderer that uses light probes.
    Color AmbientAt(const Vec3& position);

    // Registries, kept by the components themselves.
    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    void Add(Camera& c);
    void Remove(Camera& c);
    // A camera switched off: kept in mind for a few frames in case it is only between turns.
    void Pause(Camera& c);
    void Add(Light& l);
    void Remove(Light& l);
    void Add(LightProbe& p);
    void Remove(LightProbe& p);
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    // The renderer of the current runtime, or nullptr.
    static Renderer* Current();

private:
    struct Placed {
        Mat4 world;
        Bounds bounds;
        Vec3 ambient;
        bool drawable;
    };
    template <class T>
    void Enlist(std::vector<T*>& list, T& item);
    template <class T>
    bool Delist(std::vector<T*>& list, T& item);
    void PlaceRenderers();
    void PlaceProbes();
    Vec3 ProbeScaleAt(const Vec3& position) const;
    const Light* BrightestSun() const;
    void DrawShadowMap();
    void DrawCameraPass(Camera& camera, bool updateVisibility);
    void FillPass(Camera& camera, PassData& pass) const;
    void ApplyVisibilityChanges();
    static bool Sees(const Camera& camera, const Bounds& b, int layer);
    static void TellVisibility(MeshRenderer& r, bool visible);

    std::unique_ptr<RenderBackend> _backend;
    RenderSettings _settings;
    ScreenCanvas _canvas;
    RenderStats _stats;
    int _screenWidth = 1280;
    int _screenHeight = 720;
    int _qualityLevel = 1;
    uint32_t _frameStamp = 1;
    uint64_t _cameraEnableCounter = 0;
    bool _frameBegun = false;

    std::vector<MeshRenderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Ref<Camera>> _pausedCameras;
    std::vector<Light*> _lights;
    std::vector<LightProbe*> _probes;
    struct PlacedProbe {
        Vec3 position;
        Vec3 scale;
        float range;
    };
    std::vector<PlacedProbe> _placedProbes;
    std::unique_ptr<ShadowData> _shadow;  // this frame's shadow map
    // Reused every frame so the hot path does not allocate.
    std::vector<Camera*> _cameraOrder;
    std::vector<DrawItem> _items;
    std::vector<Placed> _placed;
    std::vector<MeshRenderer*> _visibilityChanges;
};

}  // namespace platform
