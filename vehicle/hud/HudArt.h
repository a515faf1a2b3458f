#pragma once
#include <memory>

namespace platform {
class UiAtlas;
}

// The driving controls' art, drawn in code into one atlas: button faces, arrows, pedals, the
// steering wheel and slider parts. Shapes are white or grey so widget colours can tint them.
namespace HudArt {

// The face of the manual and semi-automatic gear buttons.
constexpr const char* kGearButton = "6_qianjin";
constexpr const char* kRoundPlate = "hud_round";
constexpr const char* kArrowLeft = "hud_arrow_left";
constexpr const char* kArrowRight = "hud_arrow_right";
constexpr const char* kHorn = "hud_horn";
constexpr const char* kAccelPedal = "hud_pedal_accel";
constexpr const char* kBrakePedal = "hud_pedal_brake";
constexpr const char* kWheel = "hud_wheel";
// Drawn sliced: the ends keep their shape.
constexpr const char* kTrack = "hud_track";
constexpr const char* kThumb = "hud_thumb";

// A new atlas with every sprite above (a few hundred pixels square).
std::shared_ptr<platform::UiAtlas> Build();

}  // namespace HudArt
