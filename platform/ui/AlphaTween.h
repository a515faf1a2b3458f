#pragma once
#include "platform/ui/Tween.h"

namespace platform {

class UiElement;

// Fades the toolkit element (panel or widget) on its object from From to To.
class AlphaTween : public Tween {
public:
    float From() const { return _from; }
    float To() const { return _to; }
    void SetFrom(float v) { _from = v; }
    void SetTo(float v) { _to = v; }
    // The element's alpha (1 when the object has none).
    float Value() const;
    void SetValue(float alpha);

protected:
    void Apply(float t) override;

private:
    UiElement* Target() const;
    float _from = 1;
    float _to = 1;
};

}  // namespace platform
