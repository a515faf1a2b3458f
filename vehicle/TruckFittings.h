#pragma once

namespace platform {
class SceneObject;
}
class VehicleInputManager;
struct TruckLayout;

// The fittings of a truck template that have behaviour of their own: the turn-signal lamps
// (front corners, rear bar and the cab's two arrows, each side with a material of its own), the
// reversing lamps, the two rear-view mirrors with their cameras, and the instrument cluster
// with its needles on the dashboard. Every truck made from the template gets its own lamp
// materials and mirror textures.
namespace TruckFittings {

// Mirror cameras draw into textures of this size.
inline constexpr int kMirrorTextureWidth = 128;
inline constexpr int kMirrorTextureHeight = 256;
// The two mirrors take turns: each draws every third frame, seeing 80 m back.
inline constexpr int kMirrorUpdateRate = 3;
inline constexpr float kMirrorViewMetres = 80;

void Fit(platform::SceneObject& root, platform::SceneObject& interior, VehicleInputManager& truck,
         const TruckLayout& layout);

}  // namespace TruckFittings
