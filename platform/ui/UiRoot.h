#pragma once
#include <vector>

#include "platform/math/Math.h"
#include "platform/ui/UiPanel.h"

namespace platform {

// The top of a UI tree: maps UI space to the screen. UI space has its origin at the centre of
// the screen, y up, and ReferenceHeight units from the bottom edge to the top whatever the
// resolution; the width follows the screen's shape. The root keeps its own transform at
// identity. Roots are drawn by Depth (higher on top).
class UiRoot : public UiPanel {
public:
    static constexpr float kDefaultReferenceHeight = 720;

    float ReferenceHeight() const { return _referenceHeight; }
    void SetReferenceHeight(float height) { _referenceHeight = height > 1 ? height : 1; }

    // The screen in pixels (the renderer's, else 1280 × 720).
    static Vec2 ScreenSize();
    // Screen pixels per UI unit.
    float Scale() const;
    // The screen in UI units.
    Vec2 VirtualSize() const;
    Vec2 ScreenToRoot(Vec2 pixels) const;
    Vec2 RootToScreen(Vec2 point) const;

    // Enabled roots, in order of enabling.
    static const std::vector<UiRoot*>& All();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _referenceHeight = kDefaultReferenceHeight;
};

}  // namespace platform
