#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/Color.h"
#include "platform/render/ScreenCanvas.h"

namespace platform {

class Texture;
class Renderer;

// A ray in world space.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 At(float distance) const { return origin + direction * distance; }
};

// A view into the world from its object's transform, looking along the object's forward (+Z).
//
// Every enabled camera draws each frame, in order of Depth (lower first), into its target
// texture or, without one, onto the screen within its viewport. It sees objects whose layer is in
// its CullingMask and, per layer, no farther than that layer's cull distance (0: the far clip).
//
// Image effects (ImageEffect components on the camera's object) apply to its picture.
//
// Screen coordinates, as everywhere in the platform, are pixels with the origin at the
// bottom-left corner and y up (the size of the target texture when there is one).
class Camera : public Component {
public:
    enum class Projection { Perspective, Orthographic };
    enum class Clear { ColorAndDepth, DepthOnly, Nothing };
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kEverything = 0xffffffffu;

    ~Camera() override;

    Projection GetProjection() const { return _projection; }
    void SetProjection(Projection p) { _projection = p; }
    // Vertical field of view in degrees (perspective).
    float FieldOfView() const { return _fov; }
    void SetFieldOfView(float degrees) { _fov = degrees; }
    // Half the view's height in world units (orthographic).
    float OrthographicSize() const { return _orthoSize; }
    void SetOrthographicSize(float halfHeight) { _orthoSize = halfHeight; }
    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    void SetNearClip(float n) { _near = n; }
    void SetFarClip(float f) { _far = f; }

    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    static constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }
    const std::array<float, kLayerCount>& LayerCullDistances() const { return _layerCull; }
    void SetLayerCullDistances(const std::array<float, kLayerCount>& distances) { _layerCull = distances; }
    void SetLayerCullDistance(int layer, float distance);

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    Clear ClearMode() const { return _clear; }
    void SetClearMode(Clear c) { _clear = c; }
    const Color& ClearColor() const { return _clearColor; }
    void SetClearColor(const Color& c) { _clearColor = c; }

    const std::shared_ptr<Texture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<Texture> target) { _target = std::move(target); }
    // Part of the target, as fractions (x, y, width, height) from the bottom-left.
    const Vec4& Viewport() const { return _viewport; }
    void SetViewport(const Vec4& rect) { _viewport = rect; }

    // Whether the sun's shadows show in its picture (when the renderer draws shadows at all).
    bool DrawsShadows() const { return _drawShadows; }
    void SetDrawShadows(bool draw) { _drawShadows = draw; }

    // 2D quads drawn over this camera's picture in its target texture, after its image effects;
    // emptied once drawn. (Screen cameras leave the screen's canvas to the UI.)
    ScreenCanvas& Canvas() { return _canvas; }

    // The main camera: the enabled camera marked main (the earliest enabled if several), else
    // the enabled screen camera of lowest depth; nullptr when there is none.
    bool IsMain() const { return _main; }
    void SetMain(bool main) { _main = main; }
    static Camera* Main();

    // Size in pixels of what it draws into (its target, or the screen's) and the view's aspect.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // Matrices from world space (left-handed) to GL clip space; the one place that turns the
    // world's handedness into GL's.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    // World point to screen pixels; z is the distance in front of the camera (negative behind).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // Ray from the camera through a screen pixel.
    Ray ScreenPointToRay(const Vec2& screen) const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Renderer;
    Projection _projection = Projection::Perspective;
    float _fov = 60;
    float _orthoSize = 5;
    float _near = 0.3f;
    float _far = 1000;
    uint32_t _cullingMask = kEverything;
    std::array<float, kLayerCount> _layerCull{};
    float _depth = 0;
    Clear _clear = Clear::ColorAndDepth;
    Color _clearColor{0.19f, 0.30f, 0.47f, 1};
    std::shared_ptr<Texture> _target;
    Vec4 _viewport{0, 0, 1, 1};
    bool _main = false;
    bool _drawShadows = true;
    ScreenCanvas _canvas;
    uint64_t _enableOrder = 0;
    uint32_t _drawnStamp = 0;  // the renderer's frame in which it last drew
    Renderer* _registeredWith = nullptr;
};

}  // namespace platform
