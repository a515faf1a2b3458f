#pragma once
#include "platform/ui/ValueTween.h"

namespace platform {

class UiElement;

// Fades the toolkit element (panel or widget) on its object from From to To.
class AlphaTween : public ValueTween<float> {
public:
    AlphaTween() : ValueTween(1.0f) {}
    // The element's alpha (1 when the object has none).
    float Value() const override;
    void SetValue(const float& alpha) override;

private:
    UiElement* Target() const;
};

}  // namespace platform
