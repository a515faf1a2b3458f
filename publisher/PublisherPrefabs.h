#pragma once
#include "platform/core/Prefab.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

// The publisher layer as the scenes carry it: the "PelmoSdk" object every scene adds (the first
// one survives, later ones take themselves away) and the overlay it makes once, kept across scenes:
// the promotion pop-up, the more-games list, the quit dialog, the mask behind them, Escape for
// the quit dialog and the advert test panel.
namespace PublisherPrefabs {

// Above the scenes' screens.
constexpr int kOverlayDepth = 95;

// Adds the wrapper's object to a scene.
void AddTo(platform::Scene& scene);
platform::Prefab Overlay();

// Controls the scenes bind.
// The promotion pop-up; once every promoted game has been tapped, the more-games list.
void ShowMoreGames();
// Opens or closes the advert test panel.
void ToggleTestPanel();
bool TestPanelOpen();

}  // namespace PublisherPrefabs
