#pragma once
#include <string>

#include "platform/math/Math.h"
#include "platform/render/Color.h"
#include "platform/ui/UiLabel.h"

namespace platform {
class SceneObject;
class UiButton;
class UiSlider;
class UiSprite;
class UiToggle;
}  // namespace platform

// The menu's look in one place: colours, sizes and the builders of its panels, labels,
// buttons, choice toggles and sliders. Positions are UI units from the parent's origin.
namespace MenuWidgets {

const platform::Color kPanel{0.07f, 0.08f, 0.11f, 0.86f};
const platform::Color kPanelEdge{0.96f, 0.62f, 0.12f, 1};
const platform::Color kButton{0.17f, 0.19f, 0.24f, 1};
const platform::Color kPrimary{0.92f, 0.55f, 0.10f, 1};
const platform::Color kText = platform::Color::White();
const platform::Color kDim{0.72f, 0.75f, 0.80f, 1};
const platform::Color kChoiceOn{0.22f, 0.62f, 0.30f, 1};
const platform::Color kChoiceOff{0.20f, 0.22f, 0.27f, 1};
const platform::Color kBuyGreen{0.25f, 0.78f, 0.32f, 1};
constexpr int kTitleSize = 40;
constexpr int kButtonTextSize = 26;
constexpr int kTextSize = 24;
constexpr int kSmallTextSize = 20;
constexpr platform::Vec2 kButtonSize{280, 64};

// An object below parent at a position.
platform::SceneObject* Place(platform::SceneObject& parent, const std::string& name, platform::Vec2 at);
// A filled rectangle that takes the taps that reach it (so they don't fall through a panel).
platform::UiSprite* Panel(platform::SceneObject& parent, const std::string& name, platform::Vec2 at,
                          platform::Vec2 size, const platform::Color& color = kPanel);
platform::UiLabel* Label(platform::SceneObject& parent, const std::string& name, const std::string& text, int size,
                         platform::Vec2 at, platform::UiLabel::HAlign align = platform::UiLabel::HAlign::Center,
                         const platform::Color& color = kText);
platform::UiButton* Button(platform::SceneObject& parent, const std::string& name, const std::string& text,
                           platform::Vec2 at, platform::Vec2 size = kButtonSize, const platform::Color& face = kButton,
                           int textSize = kButtonTextSize);
// A toggle of a group showing a choice: Tag value and name, WidgetHelper with its face first.
platform::UiToggle* Choice(platform::SceneObject& parent, const std::string& name, const std::string& text,
                           platform::Vec2 at, platform::Vec2 size, int group, int value);
// A horizontal slider from 0 to 1, its track centred at the position.
platform::UiSlider* Slider(platform::SceneObject& parent, const std::string& name, platform::Vec2 at, float width);

}  // namespace MenuWidgets
