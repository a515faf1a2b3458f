/*
 * Turns a fraction of a path's length into a point and a rotation, so equal steps in fraction
 * cover nearly equal distances. Rebuild walks the subclass's Curve and tabulates the length
 * covered so far; ParameterAt reads that table backwards to find the curve parameter, which then
 * goes to Curve or Orientation. The table does not follow the points by itself, so the setters
 * store the new points first and call Rebuild last.
 */
#include "platform/paths/MotionPath.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Straight chords are summed between samples, so the measured length of a bent curve comes out
// slightly short.
constexpr int kSamples = 256;

// Centripetal Catmull-Rom (knots spaced by the square root of the distance): it neither overshoots
// nor loops where the points are unevenly spaced.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    // The lower limit keeps coincident points from sharing a knot, which would divide by zero in
    // the blends below.
    auto knot = [](const Vec3& a, const Vec3& b) { return std::max(1e-4f, std::sqrt(glm::length(b - a))); };
    float t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    // Maps t onto the middle span only: t = 0 gives p1 and t = 1 gives p2, while p0 and p3 just
    // shape the bend.
    float u = t1 + (t2 - t1) * t;
    Vec3 a1 = (t1 - u) / (t1 - t0) * p0 + (u - t0) / (t1 - t0) * p1;
    Vec3 a2 = (t2 - u) / (t2 - t1) * p1 + (u - t1) / (t2 - t1) * p2;
    Vec3 a3 = (t3 - u) / (t3 - t2) * p2 + (u - t2) / (t3 - t2) * p3;
    Vec3 b1 = (t2 - u) / (t2 - t0) * a1 + (u - t0) / (t2 - t0) * a2;
    Vec3 b2 = (t3 - u) / (t3 - t1) * a2 + (u - t1) / (t3 - t1) * a3;
    return (t2 - u) / (t2 - t1) * b1 + (u - t1) / (t2 - t1) * b2;
}

Vec3 CubicBezier(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Segment index and the parameter within it, for `count` points.
void Segment(float u, size_t count, size_t& index, float& t) {
    // Needs count of at least 2, as count - 2 is unsigned and would wrap. With 5 points, u = 0.625
    // gives s = 2.5, so index 2 and t = 0.5; u = 1 gives s = 4, held to index 3 with t = 1, so
    // index + 1 stays in range.
    float s = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(count - 1);
    index = std::min(static_cast<size_t>(s), count - 2);
    t = s - static_cast<float>(index);
}

}  // namespace

void MotionPath::Rebuild() {
    _lengths.assign(kSamples + 1, 0);
    // Curve is virtual, so this can run from a subclass constructor but not from the base one.
    Vec3 prev = Curve(0);
    for (int i = 1; i <= kSamples; ++i) {
        Vec3 p = Curve(static_cast<float>(i) / kSamples);
        _lengths[i] = _lengths[i - 1] + glm::length(p - prev);
        prev = p;
    }
    _length = _lengths.back();
}

float MotionPath::ParameterAt(float fraction) const {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // With no table or a path of no length there is nothing to invert, so the fraction serves as
    // the parameter.
    if (_length <= 0 || _lengths.size() < 2) return fraction;
    float want = fraction * _length;
    auto it = std::lower_bound(_lengths.begin(), _lengths.end(), want);
    if (it == _lengths.begin()) return 0;
    if (it == _lengths.end()) return 1;
    // Entry i is the first at or beyond the wanted length, so the answer lies between i - 1 and i.
    // If entries 10 and 11 hold 2 and 4, a wanted length of 3 gives t = 0.5 and a parameter of
    // 10.5 / 256, about 0.041.
    size_t i = static_cast<size_t>(it - _lengths.begin());
    float a = _lengths[i - 1], b = _lengths[i];
    float t = b > a ? (want - a) / (b - a) : 0;
    return (static_cast<float>(i - 1) + t) / kSamples;
}

Vec3 MotionPath::PositionAt(float fraction) const { return Curve(ParameterAt(fraction)); }
Quat MotionPath::RotationAt(float fraction) const { return Orientation(ParameterAt(fraction)); }

// Looking along the direction of travel at u.
static Quat AlongCurve(const MotionPath&, Vec3 before, Vec3 after) {
    Vec3 d = after - before;
    // Points this close give no usable direction, so the identity rotation is returned.
    if (glm::dot(d, d) < 1e-12f) return Quat(1, 0, 0, 0);
    return QuatLookRotation(d);
}

SplinePath::SplinePath(std::vector<Vec3> points, std::vector<Quat> rotations) {
    SetPoints(std::move(points), std::move(rotations));
}

void SplinePath::SetPoints(std::vector<Vec3> points, std::vector<Quat> rotations) {
    _points = std::move(points);
    _rotations = std::move(rotations);
    Rebuild();
}

Vec3 SplinePath::Curve(float u) const {
    if (_points.empty()) return Vec3(0);
    if (_points.size() == 1) return _points[0];
    size_t i;
    float t;
    Segment(u, _points.size(), i, t);
    const Vec3& p1 = _points[i];
    const Vec3& p2 = _points[i + 1];
    // Ends are extended straight, so the curve starts and stops on its first and last point.
    Vec3 p0 = i > 0 ? _points[i - 1] : 2.0f * p1 - p2;
    Vec3 p3 = i + 2 < _points.size() ? _points[i + 2] : 2.0f * p2 - p1;
    return CatmullRom(p0, p1, p2, p3, t);
}

Quat SplinePath::Orientation(float u) const {
    // Given rotations count only when there is exactly one per point; with any other number the
    // direction of travel is used.
    if (_rotations.size() == _points.size() && !_points.empty()) {
        if (_points.size() == 1) return _rotations[0];
        size_t i;
        float t;
        Segment(u, _points.size(), i, t);
        return glm::slerp(_rotations[i], _rotations[i + 1], t);
    }
    constexpr float e = 1e-3f;
    // Clamping at the ends makes the difference one-sided there, so the first and last points
    // still get a direction.
    return AlongCurve(*this, Curve(std::max(0.0f, u - e)), Curve(std::min(1.0f, u + e)));
}

BezierPath::BezierPath(std::vector<Anchor> anchors, std::vector<Quat> rotations) {
    SetAnchors(std::move(anchors), std::move(rotations));
}

void BezierPath::SetAnchors(std::vector<Anchor> anchors, std::vector<Quat> rotations) {
    _anchors = std::move(anchors);
    _rotations = std::move(rotations);
    Rebuild();
}

Vec3 BezierPath::Curve(float u) const {
    if (_anchors.empty()) return Vec3(0);
    if (_anchors.size() == 1) return _anchors[0].position;
    size_t i;
    float t;
    Segment(u, _anchors.size(), i, t);
    const Anchor& a = _anchors[i];
    const Anchor& b = _anchors[i + 1];
    // Handles are offsets, so moving an anchor carries its control points along.
    return CubicBezier(a.position, a.position + a.handleOut, b.position + b.handleIn, b.position, t);
}

Quat BezierPath::Orientation(float u) const {
    if (_rotations.size() == _anchors.size() && !_anchors.empty()) {
        if (_anchors.size() == 1) return _rotations[0];
        size_t i;
        float t;
        Segment(u, _anchors.size(), i, t);
        return glm::slerp(_rotations[i], _rotations[i + 1], t);
    }
    constexpr float e = 1e-3f;
    return AlongCurve(*this, Curve(std::max(0.0f, u - e)), Curve(std::min(1.0f, u + e)));
}

}  // namespace platform
