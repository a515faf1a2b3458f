#pragma once
#include "platform/math/Math.h"
#include "platform/ui/ValueTween.h"

namespace platform {

// Scales its object (local scale) from From to To: the pulse of a label, for instance.
class ScaleTween : public ValueTween<Vec3> {
public:
    ScaleTween() : ValueTween(Vec3(1)) {}
    Vec3 Value() const override;
    void SetValue(const Vec3& v) override;
};

}  // namespace platform
