/*
 * Ties a camera to the current renderer and converts between world space and screen pixels.
 * Enabling adds the camera to the renderer, disabling pauses it and destruction removes it. Pixel
 * size and viewport give the aspect, which feeds the projection; point and ray conversions both go
 * through the combined matrix, so they agree with each other.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/window/Screen.h"

namespace platform {

Camera::~Camera() {
    if (_registeredWith) _registeredWith->Remove(*this);
}

void Camera::OnEnabled() {
    if (Renderer* r = Renderer::Current()) r->Add(*this);
}

void Camera::OnDisabled() {
    if (_registeredWith) _registeredWith->Pause(*this);
}

void Camera::SetLayerCullDistance(int layer, float distance) {
    if (layer >= 0 && layer < kLayerCount) _layerCull[layer] = distance;
}

Camera* Camera::Main() {
    // A marked camera wins even if it draws into a texture, the lowest _enableOrder deciding
    // between several. The fallback considers only cameras without a target; on equal depth the
    // first in the list stays.
    auto pick = [](const std::vector<Camera*>& cameras) -> Camera* {
        Camera* marked = nullptr;
        Camera* lowest = nullptr;
        for (Camera* c : cameras) {
            if (!c->IsActiveAndEnabled()) continue;
            if (c->_main && (!marked || c->_enableOrder < marked->_enableOrder)) marked = c;
            if (!c->_target && (!lowest || c->_depth < lowest->_depth)) lowest = c;
        }
        return marked ? marked : lowest;
    };
    if (Renderer* r = Renderer::Current()) return pick(r->Cameras());
    if (Runtime* rt = Runtime::TryCurrent()) return pick(rt->Scenes().FindComponents<Camera>());
    return nullptr;
}

int Camera::PixelWidth() const {
    if (_target) return _target->Width();
    if (Renderer* r = Renderer::Current()) return r->ScreenWidth();
    if (Screen* s = Screen::Current()) return s->Width();
    return 1280;
}

int Camera::PixelHeight() const {
    if (_target) return _target->Height();
    if (Renderer* r = Renderer::Current()) return r->ScreenHeight();
    if (Screen* s = Screen::Current()) return s->Height();
    return 720;
}

float Camera::Aspect() const {
    // Viewport z and w are fractions of the target: 1280x720 with a half-width viewport gives 640
    // / 720, about 0.89.
    float w = PixelWidth() * _viewport.z, h = PixelHeight() * _viewport.w;
    return h > 0 ? w / h : 1;
}

Mat4 Camera::ViewMatrix() const {
    if (!Object()) return Mat4(1);
    const Transform& t = Object()->GetTransform();
    // The object's scale is left out, so scaling it does not distort the view.
    Mat4 world = glm::translate(Mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    // The world is left-handed and the camera looks along +Z; GL's view space is right-handed
    // and looks along -Z. Mirroring z here is the one conversion between them.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    // Keeps near above zero and far beyond near: 0 and 0 become 0.0001 and 0.0011.
    float n = std::max(_near, 1e-4f), f = std::max(_far, n + 1e-3f);
    if (_projection == Projection::Orthographic)
        return glm::ortho(-_orthoSize * aspect, _orthoSize * aspect, -_orthoSize, _orthoSize, n, f);
    return glm::perspective(glm::radians(std::clamp(_fov, 0.01f, 179.0f)), aspect, n, f);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec4 clip = ViewProjection() * Vec4(world, 1);
    float w = PixelWidth() * _viewport.z, h = PixelHeight() * _viewport.w;
    // Measured along the forward axis rather than taken from clip space, so it is in world units
    // under both projections.
    float depth = Object() ? glm::dot(world - Object()->GetTransform().Position(), Object()->GetTransform().Forward()) : 0;
    // In perspective, points level with the camera have w near 0, and dividing would blow up; only
    // the depth is meaningful then.
    if (std::abs(clip.w) < 1e-8f) return {0, 0, depth};
    Vec3 ndc = Vec3(clip) / clip.w;
    return {PixelWidth() * _viewport.x + (ndc.x + 1) * 0.5f * w, PixelHeight() * _viewport.y + (ndc.y + 1) * 0.5f * h,
            depth};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    float w = PixelWidth() * _viewport.z, h = PixelHeight() * _viewport.w;
    float nx = (screen.x - PixelWidth() * _viewport.x) / w * 2 - 1;
    float ny = (screen.y - PixelHeight() * _viewport.y) / h * 2 - 1;
    Mat4 inv = glm::inverse(ViewProjection());
    // Unprojects the pixel at the near (-1) and far (1) planes, so the ray starts on the near
    // plane, not at the camera's position.
    Vec4 a = inv * Vec4(nx, ny, -1, 1), b = inv * Vec4(nx, ny, 1, 1);
    Vec3 pa = Vec3(a) / a.w, pb = Vec3(b) / b.w;
    return {pa, SafeNormalize(pb - pa)};
}

}  // namespace platform
