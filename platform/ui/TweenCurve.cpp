/*
 * Maps time to progress with polynomials that meet 0 and 1: at 0.5, EaseIn gives 0.25, EaseOut
 * 0.75 and EaseInOut 0.5.
 */
#include "platform/ui/TweenCurve.h"

#include <algorithm>

namespace platform {

// An empty function gives Linear. _kind is declared before _custom, so custom is tested before it
// is moved from.
TweenCurve::TweenCurve(std::function<float(float)> custom)
    : _kind(custom ? Kind::Custom : Kind::Linear), _custom(std::move(custom)) {}

float TweenCurve::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (_kind) {
        case Kind::Linear: return t;
        case Kind::EaseIn: return t * t;
        case Kind::EaseOut: return t * (2 - t);
        case Kind::EaseInOut: return t * t * (3 - 2 * t);
        case Kind::Custom: return _custom(t);
    }
    return t;
}

}  // namespace platform
