/*
 * Converts between screen pixels and UI units and keeps the list of enabled roots. The conversions
 * rest on ScreenSize and Scale: at 1920 × 1080 with a reference height of 720 the scale is 1.5,
 * the virtual size 1280 × 720, and pixel (1920, 1080) becomes (640, 360).
 */
#include "platform/ui/UiRoot.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {
std::vector<UiRoot*>& Registry() {
    static std::vector<UiRoot*> roots;
    return roots;
}
}  // namespace

const std::vector<UiRoot*>& UiRoot::All() { return Registry(); }

Vec2 UiRoot::ScreenSize() {
    // A renderer without a size is passed over, since a height of 0 would make Scale 0 and the
    // divisions by it meaningless.
    if (Runtime* r = Runtime::TryCurrent())
        if (Renderer* renderer = r->Get<Renderer>())
            if (renderer->ScreenWidth() > 0 && renderer->ScreenHeight() > 0)
                return {static_cast<float>(renderer->ScreenWidth()), static_cast<float>(renderer->ScreenHeight())};
    return {1280, 720};
}

float UiRoot::Scale() const { return ScreenSize().y / _referenceHeight; }

Vec2 UiRoot::VirtualSize() const { return ScreenSize() / Scale(); }

Vec2 UiRoot::ScreenToRoot(Vec2 pixels) const { return (pixels - ScreenSize() * 0.5f) / Scale(); }

Vec2 UiRoot::RootToScreen(Vec2 point) const { return ScreenSize() * 0.5f + point * Scale(); }

void UiRoot::OnCreated() {
    Transform& t = GetTransform();
    t.SetLocalPosition(Vec3(0));
    t.SetLocalRotation(Quat(1, 0, 0, 0));
    t.SetLocalScale(Vec3(1));
}

void UiRoot::OnEnabled() { Registry().push_back(this); }

void UiRoot::OnDisabled() { std::erase(Registry(), this); }

}  // namespace platform
