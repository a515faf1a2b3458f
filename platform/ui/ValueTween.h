#pragma once
#include "platform/ui/Tween.h"

namespace platform {

// A tween of one value of its object from From to To, in a straight line; the kinds below say
// which value (alpha, volume, position, scale) by reading and writing it.
template <class T>
class ValueTween : public Tween {
public:
    T From() const { return _from; }
    T To() const { return _to; }
    void SetFrom(const T& v) { _from = v; }
    void SetTo(const T& v) { _to = v; }
    virtual T Value() const = 0;
    virtual void SetValue(const T& v) = 0;

protected:
    // From and To both start at the value's rest.
    explicit ValueTween(const T& rest) : _from(rest), _to(rest) {}
    void Apply(float t) override { SetValue(_from + (_to - _from) * t); }

private:
    T _from;
    T _to;
};

}  // namespace platform
