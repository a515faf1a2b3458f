#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class UiPanel;
}

// Nudges its panel's alpha between 1 and 0.99 every hundredth frame, so the panel is drawn
// afresh.
class UpdateRoot : public platform::Component {
public:
    static constexpr int kEveryFrames = 100;

    // The panel on the same object (found when it first runs, when not set).
    platform::Ref<platform::UiPanel> Panel;

    void OnStarted() override;
    void OnFrame() override;
};
