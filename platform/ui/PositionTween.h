#pragma once
#include "platform/math/Math.h"
#include "platform/ui/Tween.h"

namespace platform {

// Moves its object's local position from From to To.
class PositionTween : public Tween {
public:
    Vec3 From() const { return _from; }
    Vec3 To() const { return _to; }
    void SetFrom(const Vec3& v) { _from = v; }
    void SetTo(const Vec3& v) { _to = v; }
    Vec3 Value() const;
    void SetValue(const Vec3& v);

protected:
    void Apply(float t) override;

private:
    Vec3 _from{0};
    Vec3 _to{0};
};

}  // namespace platform
