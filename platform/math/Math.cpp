/*
 * Rotation, angle and easing helpers over glm, with angles in degrees at the interface. Several
 * guard against input that would otherwise give NaN, such as zero-length vectors or a cosine
 * rounded just past 1. EulerFromQuat reads matrix elements that fit the multiplication order in
 * QuatFromEuler, so the two must change together.
 */
#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace platform {

Quat QuatAngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDegToRad, SafeNormalize(axis));
}

Quat QuatFromEuler(const Vec3& d) {
    return QuatAngleAxis(d.y, kVecUp) * QuatAngleAxis(d.x, kVecRight) * QuatAngleAxis(d.z, kVecForward);
}

static float Wrap360(float a) {
    // fmod keeps the sign of its input: 725 gives 5, while -30 stays -30 and needs the added turn
    // to become 330.
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    return a;
}

Vec3 EulerFromQuat(const Quat& q) {
    // Matrix of R = Ry * Rx * Rz; m[col][row] in glm.
    Mat4 m = glm::mat4_cast(glm::normalize(q));
    // In this order the forward column is (sin y cos x, -sin x, cos y cos x), so x can be read off
    // directly. asin returns -90 to 90, so a pitch of 100 comes back as 80 with yaw and roll each
    // turned by 180.
    float sinX = -m[2][1];
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Beyond about 89.2 degrees of pitch cos x is nearly 0, and both atan2 calls would work on
    // noise.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put everything into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Quat QuatLookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = SafeNormalize(forward);
    if (glm::length(f) < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 r = glm::cross(up, f);
    // When up is parallel to forward the cross product vanishes, so the world forward stands in
    // for up, and if that is parallel too, the world right is used.
    if (glm::length(r) < 1e-6f) r = glm::cross(kVecForward, f);
    if (glm::length(r) < 1e-6f) r = kVecRight;
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

float QuatAngle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation; the absolute value picks the shorter way, so the result is
    // at most 180.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float SmoothTowards(float current, float target, float& velocity, float smoothTime, float dt) {
    // The lower bound keeps the division below finite when smoothTime is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    if (dt <= 0) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A close fit of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

float DeltaAngle(float from, float to) {
    // fmod leaves a value between -360 and 360, so one shift is enough: from 350 to 10 gives -340,
    // then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

float Angle(const Vec3& a, const Vec3& b) {
    float den = glm::length(a) * glm::length(b);
    if (den < 1e-12f) return 0;
    return std::acos(std::clamp(glm::dot(a, b) / den, -1.0f, 1.0f)) * kRadToDeg;
}

float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis) {
    float angle = Angle(a, b);
    // Parallel vectors have a zero cross product and count as positive, so opposite ones give
    // +180.
    return glm::dot(axis, glm::cross(a, b)) < 0 ? -angle : angle;
}

Vec3 SafeNormalize(const Vec3& v) {
    float len = glm::length(v);
    // A near-zero vector gives zero, which QuatLookRotation tests for.
    return len > 1e-12f ? v / len : Vec3(0);
}

}  // namespace platform
