/*
 * Builds the minimap's part of the HUD and the camera that feeds it, then hands both to a
 * ZRMinimap component. Build makes a frame under the HUD root holding a clipped panel, and inside
 * that the tiles' parent and, beside it, the arrow. The component sits on an object created
 * through the scene, with the camera as its child. It is made before the tile template and the
 * render target because both take their size from its MapTexSize.
 */
#include "scene/MinimapHud.h"

#include <cmath>

#include "ZR/ZRMinimap.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRawImage.h"
#include "platform/ui/UiSprite.h"

using namespace platform;

namespace {

const Color kFrame{0, 0, 0, 0.55f};
const Color kArrowColor{1.0f, 0.55f, 0.1f, 1};

// A white arrow pointing up, soft-edged, for tinting.
std::shared_ptr<Texture> ArrowTexture() {
    // Built on the first call and shared by later ones.
    static std::shared_ptr<Texture> texture = [] {
        const int n = 32;
        auto t = Texture::Create(n, n, TextureFormat::RGBA8);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Tip at the top, notch at the bottom.
                float u = (x + 0.5f) / n - 0.5f, v = (y + 0.5f) / n;
                // Half the arrow's width at this height. At v = 0.5 it is 0.225, so pixels with u
                // from -0.225 to 0.225 pass; towards v = 1 it shrinks to the tip.
                float half = 0.45f * (1 - v);
                // The lower edge, highest in the middle: at u = 0 the arrow starts at v = 0.25,
                // and from about |u| = 0.28 outwards the notch is gone.
                float notch = 0.25f - std::abs(u) * 0.9f;
                bool inside = std::abs(u) <= half && v >= notch && v <= 0.95f;
                t->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(inside ? 255 : 0)});
            }
        t->Apply();
        return t;
    }();
    return texture;
}

// The size is captured by value, since the template runs its function after this call has
// returned.
Prefab TilePrefab(int size) {
    return Prefab{"MinimapCell", [size](SceneObject& root) {
                      auto* image = root.AddComponent<UiRawImage>();
                      image->SetPivot({0, 0});
                      image->SetSize({static_cast<float>(size), static_cast<float>(size)});
                  }};
}

}  // namespace

ZRMinimap* MinimapHud::Build(Scene& scene, SceneObject& hudRoot, Light* sun) {
    SceneObject* frame = hudRoot.CreateChild("MinimapFrame");
    // Half the panel is added to each margin: 20 + 100 = 120 across and -126 - 100 = -226 down.
    frame->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::TopLeft, {20 + kPanelSize / 2, -126 - kPanelSize / 2});
    auto* border = frame->AddComponent<UiSprite>();
    border->SetSize(Vec2(kPanelSize + 8));
    border->SetColor(kFrame);

    SceneObject* panelObject = frame->CreateChild("MinimapPanel");
    auto* panel = panelObject->AddComponent<UiPanel>();
    panel->SetClipping(UiPanel::Clipping::Rect);
    panel->SetClipRegion(Vec2(0), Vec2(kPanelSize));
    panel->SetDepth(1);
    SceneObject* parent = panelObject->CreateChild("MinimapParent");
    // Only the tiles are scaled. The arrow is a sibling of this parent, so it keeps its 22 units
    // and does not turn with the map.
    parent->GetTransform().SetLocalScale(Vec3(kMapScale, kMapScale, 1));
    SceneObject* arrow = panelObject->CreateChild("MinimapArrow");
    auto* arrowImage = arrow->AddComponent<UiRawImage>(ArrowTexture());
    arrowImage->SetSize({22, 22});
    arrowImage->SetColor(kArrowColor);
    arrowImage->SetDepth(5);

    SceneObject* holder = scene.CreateObject("_ZRMinimap_");
    auto* minimap = holder->AddComponent<ZRMinimap>();
    minimap->MinimapCellPrefab = TilePrefab(minimap->MapTexSize);
    minimap->SunLight = sun;
    minimap->MinimapPanel = panel;
    minimap->MinimapParent = parent;
    minimap->MinimapArrow = arrow;

    // Straight down from 100 m over a cell, north (+X) up and west (+Z) to the left: one cell
    // across its view, a block of the texture being built. Drawn only when the minimap asks.
    SceneObject* eye = holder->CreateChild("MinimapCamera");
    // The up vector must be given as north here: the usual +Y up is parallel to a straight-down
    // view and would leave the heading undefined.
    eye->GetTransform().SetRotation(QuatLookRotation(Vec3(0, -1, 0), Vec3(1, 0, 0)));
    auto* camera = eye->AddComponent<Camera>();
    camera->SetProjection(Camera::Projection::Orthographic);
    // An orthographic size is half the view's height, hence half a cell for a view one cell high.
    camera->SetOrthographicSize(ZRMinimap::kCellMetres / 2);
    camera->SetNearClip(1);
    camera->SetFarClip(250);
    camera->SetDrawShadows(false);
    camera->SetClearColor(Color::FromBytes(minimap->BackColor.r, minimap->BackColor.g, minimap->BackColor.b));
    camera->SetTargetTexture(Texture::CreateRenderTarget(minimap->MapTexSize, minimap->MapTexSize));
    camera->SetEnabled(false);
    minimap->SetCamera(camera);
    return minimap;
}
