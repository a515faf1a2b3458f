#pragma once
#include <vector>

#include "platform/math/Math.h"

namespace platform {

// A path through space with an orientation along it, sampled by fraction of its length
// (0 start, 1 end), so a flight over it moves at an even speed.
class MotionPath {
public:
    virtual ~MotionPath() = default;
    Vec3 PositionAt(float fraction) const;
    Quat RotationAt(float fraction) const;
    float Length() const { return _length; }

protected:
    // The curve by its own parameter u in 0..1, and its orientation there.
    virtual Vec3 Curve(float u) const = 0;
    virtual Quat Orientation(float u) const = 0;
    // Builds the table from fraction of length to curve parameter; subclasses call it after
    // their points change.
    void Rebuild();

private:
    float ParameterAt(float fraction) const;
    std::vector<float> _lengths;  // arc length at evenly spaced u
    float _length = 0;
};

// A smooth curve through every point (centripetal Catmull-Rom); rotations, when given one per point, are
// blended between points; otherwise the path looks along its direction of travel.
class SplinePath : public MotionPath {
public:
    SplinePath() = default;
    explicit SplinePath(std::vector<Vec3> points, std::vector<Quat> rotations = {});
    void SetPoints(std::vector<Vec3> points, std::vector<Quat> rotations = {});
    const std::vector<Vec3>& Points() const { return _points; }

protected:
    Vec3 Curve(float u) const override;
    Quat Orientation(float u) const override;

private:
    std::vector<Vec3> _points;
    std::vector<Quat> _rotations;
};

// Cubic Bezier segments: anchor points with an outgoing and incoming handle each. Rotations as
// for SplinePath, one per anchor.
class BezierPath : public MotionPath {
public:
    struct Anchor {
        Vec3 position{0};
        Vec3 handleIn{0};   // relative to position: the control point before it
        Vec3 handleOut{0};  // relative to position: the control point after it
    };
    BezierPath() = default;
    explicit BezierPath(std::vector<Anchor> anchors, std::vector<Quat> rotations = {});
    void SetAnchors(std::vector<Anchor> anchors, std::vector<Quat> rotations = {});
    const std::vector<Anchor>& Anchors() const { return _anchors; }

protected:
    Vec3 Curve(float u) const override;
    Quat Orientation(float u) const override;

private:
    std::vector<Anchor> _anchors;
    std::vector<Quat> _rotations;
};

}  // namespace platform
