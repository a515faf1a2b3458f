#pragma once
#include <functional>

namespace platform {

// How a tween's factor (0 to 1 in time) maps to its value (0 to 1 between its ends).
class TweenCurve {
public:
    enum class Kind { Linear, EaseIn, EaseOut, EaseInOut, Custom };

    TweenCurve() = default;
    TweenCurve(Kind kind) : _kind(kind) {}
    // Any mapping; it should give 0 at 0 and 1 at 1.
    explicit TweenCurve(std::function<float(float)> custom);

    Kind GetKind() const { return _kind; }
    float Evaluate(float t) const;

private:
    Kind _kind = Kind::Linear;
    std::function<float(float)> _custom;
};

}  // namespace platform
