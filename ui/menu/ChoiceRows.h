#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "ui/OptionToggles.h"

namespace platform {
class SceneObject;
}

// The rows of choices the options and controls pages share: a caption on the left and one
// toggle per choice, in the order of the choices' values.
namespace ChoiceRows {

using Choices = std::vector<std::pair<int, std::string>>;

// The two columns of both pages: captions start at kCaptionX, the controls at kControlsX.
inline constexpr float kCaptionX = -440;
inline constexpr float kControlsX = -250;

// Steering inputs, graphics qualities and gearboxes by their stored numbers.
const Choices& Steering();
const Choices& Quality();
const Choices& Gearbox();

OptionToggles::Toggles Row(platform::SceneObject& parent, const std::string& name, const std::string& caption,
                           float y, const Choices& choices, int group, float captionX, float firstX);

}  // namespace ChoiceRows
