#pragma once
// The game's vector types. World space is left-handed like the game's authored data:
// +X right (north on the map), +Y up, +Z forward (west on the map). The renderer converts once.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

inline const Vec3 kVecForward{0, 0, 1};
inline const Vec3 kVecRight{1, 0, 0};
inline const Vec3 kVecUp{0, 1, 0};

// Rotation from Euler angles in degrees, applied z, then x, then y (yaw last).
Quat QuatFromEuler(const Vec3& degrees);
// The inverse of QuatFromEuler, each angle in [0, 360).
Vec3 EulerFromQuat(const Quat& q);
Quat QuatAngleAxis(float degrees, const Vec3& axis);
// Rotation that looks along forward with the given up (forward need not be normalised).
Quat QuatLookRotation(const Vec3& forward, const Vec3& up = kVecUp);
// Unsigned angle between two rotations, in degrees.
float QuatAngle(const Quat& a, const Quat& b);

float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
// Moves toward target like a critically damped spring that takes about smoothTime seconds;
// velocity carries the motion from call to call.
float SmoothTowards(float current, float target, float& velocity, float smoothTime, float dt);
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float from, float to);
// Signed angle from a to b around axis, in degrees.
float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis);
float Angle(const Vec3& a, const Vec3& b);
Vec3 SafeNormalize(const Vec3& v);

}  // namespace platform
