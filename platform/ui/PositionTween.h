#pragma once
#include "platform/math/Math.h"
#include "platform/ui/ValueTween.h"

namespace platform {

// Moves its object's local position from From to To.
class PositionTween : public ValueTween<Vec3> {
public:
    PositionTween() : ValueTween(Vec3(0)) {}
    Vec3 Value() const override;
    void SetValue(const Vec3& v) override;
};

}  // namespace platform
