/*
 * Holds the tables of steering, graphics and gearbox choices, and lays out a captioned row of
 * toggles from such a table. A table pairs an enum's number with its text, and Row gives that
 * number to the toggle as its value. The page builders choose the row's position and toggle group,
 * and bind the toggles it returns.
 */
#include "ui/menu/ChoiceRows.h"

#include "data/BVKQuality.h"
#include "data/GearboxType.h"
#include "data/InputMode.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiToggle.h"
#include "ui/MenuWidgets.h"

namespace ChoiceRows {

namespace {
constexpr platform::Vec2 kChoiceSize{156, 48};
constexpr float kChoiceStep = 168;
}  // namespace

const Choices& Steering() {
    // Built on the first call and kept for the process, so the returned reference stays valid.
    static const Choices c{{static_cast<int>(InputMode::eAxis), "Sliders"},
                           {static_cast<int>(InputMode::eButtons), "Buttons"},
                           {static_cast<int>(InputMode::eTilt), "Tilt"},
                           {static_cast<int>(InputMode::eWheel), "Steering Wheel"}};
    return c;
}

const Choices& Quality() {
    static const Choices c{{static_cast<int>(BVKQuality::eAuto), "Auto"},
                           {static_cast<int>(BVKQuality::eHigh), "High"},
                           {static_cast<int>(BVKQuality::eLow), "Low"}};
    return c;
}

const Choices& Gearbox() {
    static const Choices c{{static_cast<int>(GearboxType::eAutomatic), "Automatic"},
                           {static_cast<int>(GearboxType::eSemiAuto), "Semi-Automatic"},
                           {static_cast<int>(GearboxType::eManual), "Manual"}};
    return c;
}

OptionToggles::Toggles Row(platform::SceneObject& parent, const std::string& name, const std::string& caption, float y,
                           const Choices& choices, int group, float captionX, float firstX) {
    MenuWidgets::Label(parent, name + "Caption", caption, MenuWidgets::kTextSize, {captionX, y},
                       platform::UiLabel::HAlign::Left, MenuWidgets::kDim);
    OptionToggles::Toggles toggles;
    // firstX is the row's left edge, while toggles are placed by their centre: from -250 the
    // centres are -172, -4, 164 and 332, with 12 units between neighbours.
    float x = firstX + kChoiceSize.x / 2;
    for (const auto& [value, text] : choices) {
        toggles.emplace_back(MenuWidgets::Choice(parent, name + std::to_string(value), text, {x, y}, kChoiceSize, group, value));
        x += kChoiceStep;
    }
    return toggles;
}

}  // namespace ChoiceRows
