/*
 * Computes suspension load and tyre force for single wheels, keeping all state in the wheel. In
 * each physics step Contact comes first and fixes load, ground axes and ground velocity; AntiRoll
 * may then shift load across an axle. BeginSubsteps clears the force sums, repeated Spin calls
 * integrate the wheel speed and add to them, and Apply puts the mean force on the body.
 */
#include "platform/vehicle/detail/WheelSimulation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/Wheel.h"

namespace platform {

namespace {
constexpr float kGravity = 9.81f;

// Grip over combined normalised slip: rises to 1 at the peak, then falls towards the slide share.
float GripCurve(float s, float slide) {
    // Half the peak slip gives 0.75 of the grip. Both branches give 1 at s = 1, so the force has
    // no jump there.
    if (s <= 1.0f) return s * (2.0f - s);
    return slide + (1.0f - slide) * std::exp(-(s - 1.0f) * 1.5f);
}
}  // namespace

bool WheelSimulation::Contact(Wheel& w, RigidBody& body, const PhysicsWorld& world, float dt) {
    (void)dt;
    Transform& bt = body.GetTransform();
    Quat bodyRot = bt.Rotation();
    Vec3 up = bodyRot * kVecUp;
    Vec3 forward = bodyRot * kVecForward;
    Vec3 mount = w.GetTransform().Position();
    // The probe starts at the wheel centre's fully compressed position, so its distance tells how
    // far the wheel can drop. With a travel of 0.25, a radius of 0.5 and a ray hit at 0.6 m,
    // compression is 0.15 m, or 0.6 of the travel.
    Vec3 top = mount + up * w._travel;
    w._mount = mount;

    QueryFilter filter;
    filter.layers = w._groundLayers;
    filter.ignoreBody = &body;
    RayHit hit;
    float compression = 0;
    bool found = false;
    if (w._contactMode == Wheel::ContactMode::SphereCast) {
        found = world.SphereCast(top, w._radius, -up, w._travel, hit, filter);
        // A sphere's distance is already that of the wheel centre, so the radius is left out.
        if (found) compression = w._travel - hit.distance;
    } else {
        found = world.Raycast(top, -up, w._travel + w._radius, hit, filter);
        if (found) compression = w._travel + w._radius - hit.distance;
    }
    // Surfaces that are nearly vertical or face downwards in world space count as no ground.
    if (!found || hit.normal.y < 0.05f) {
        w._grounded = false;
        w._load = 0;
        w._compression = 0;
        w._groundBody = nullptr;
        w._hit = RayHit();
        return false;
    }
    w._grounded = true;
    w._hit = hit;
    // Only a non-kinematic body receives the reaction force in Apply.
    w._groundBody = hit.body && !hit.body->IsKinematic() ? hit.body : nullptr;
    w._hitDistance = hit.distance;
    compression = std::max(compression, 0.0f);

    Vec3 ground = hit.body ? hit.body->PointVelocity(hit.point) : Vec3(0);
    Vec3 velocity = body.PointVelocity(hit.point) - ground;
    float closing = glm::dot(velocity, up);  // negative while compressing
    float inTravel = std::min(compression, w._travel);
    float force = w._spring * inTravel - w._damper * closing;
    if (compression > w._travel) force += w._spring * 10.0f * (compression - w._travel);  // bump stop
    // The suspension can push but not pull, even when the damper outweighs the spring on rebound.
    w._load = std::max(force, 0.0f);
    w._compression = inTravel / w._travel;

    Vec3 n = hit.normal;
    Vec3 dir = QuatAngleAxis(w._steer, up) * forward;
    // Removing the part along the normal lays the rolling direction in the ground plane.
    dir -= n * glm::dot(dir, n);
    w._forward = SafeNormalize(dir);
    w._sideDir = SafeNormalize(glm::cross(n, w._forward));
    w._normal = n;
    w._point = hit.point;
    w._vLong = glm::dot(velocity, w._forward);
    w._vLat = glm::dot(velocity, w._sideDir);
    return true;
}

void WheelSimulation::AntiRoll(Wheel* left, Wheel* right, float stiffness) {
    if (!left || !right || stiffness <= 0 || !left->_grounded || !right->_grounded) return;
    float diff = (left->_compression * left->_travel) - (right->_compression * right->_travel);
    // With 0.15 m on the left, 0.10 m on the right and 20000 N/m, 1000 N of load moves from right
    // to left, against the roll.
    float f = stiffness * diff;
    left->_load = std::max(0.0f, left->_load + f);
    right->_load = std::max(0.0f, right->_load - f);
}

void WheelSimulation::BeginSubsteps(Wheel& w) {
    w._fxSum = w._fySum = 0;
    w._samples = 0;
}

void WheelSimulation::Spin(Wheel& w, float drive, float extraInertia, float brake, float h, float dt) {
    float inertia = w._inertia + std::max(extraInertia, 0.0f);
    float r = w._radius;
    float fx = 0, fy = 0;
    float friction = brake;  // brakes and rolling resistance: they stop the wheel, never turn it back
    if (w._grounded && w._load > 0) {
        float load = w._load;
        float vLong = w._vLong, vLat = w._vLat;
        float slip = w._omega * r - vLong;
        // The floor of 1 m/s keeps the ratio finite near standstill. At 21 rad/s, a radius of 0.5
        // m and 10 m/s, the slip is 0.5 m/s and the ratio 0.05.
        float kappa = slip / std::max(std::abs(vLong), 1.0f);
        float alpha = std::atan2(vLat, std::max(std::abs(vLong), 0.5f));
        float sx = kappa / w._peakSlip;
        float sy = alpha / (w._peakAngle * kDegToRad);
        // Both directions share one grip budget: the total follows the combined slip and is split
        // in proportion, so hard braking leaves less cornering force.
        float s = std::sqrt(sx * sx + sy * sy);
        if (s > 1e-6f) {
            float total = w._grip * load * GripCurve(s, w._slideGrip);
            fx = total * sx / s;
            fy = -total * sy / s;
        }
        friction += w._rolling * load * r;
        // Never more force than would bring the slip to nothing within the (sub)step, with the
        // wheel's own torques counted: no chatter at rest, no overshoot when rolling free.
        float mass = std::max(load / kGravity, 20.0f);
        float held = 0;
        bool locked = w._omega == 0 && std::abs(drive) <= friction;
        float equal;
        if (locked) {
            equal = slip * mass / h;
        } else {
            float against = w._omega != 0 ? std::copysign(friction, w._omega) : std::copysign(friction, drive);
            held = drive - against;
            // The force at which wheel and ground speeds meet after time h: the slip to remove
            // plus what the wheel's torques add, over how strongly one newton changes wheel and
            // vehicle speed.
            equal = (slip / h + r * held / inertia) / (r * r / inertia + 1.0f / mass);
        }
        if ((fx > 0) == (equal > 0) && std::abs(fx) > std::abs(equal)) fx = equal;
        // Uses the full step because vLat stays fixed through the substeps and the mean force acts
        // for all of dt.
        float fyMax = 0.9f * mass * std::abs(vLat) / std::max(dt, h);
        fy = std::clamp(fy, -fyMax, fyMax);
        w._slipRatio = kappa;
        w._slipAngle = alpha * kRadToDeg;
    } else {
        w._slipRatio = 0;
        w._slipAngle = 0;
    }
    w._omega += (drive - fx * r) / inertia * h;
    float stop = friction / inertia * h;
    // Friction that could carry the speed past zero stops the wheel exactly at zero, which the
    // locked test above relies on.
    if (std::abs(w._omega) <= stop) w._omega = 0;
    else w._omega -= std::copysign(stop, w._omega);
    w._locked = w._omega == 0 && w._grounded && std::abs(w._vLong) > 0.5f && brake > 0;
    w._driveTorque = drive;
    w._appliedBrake = brake;
    w._fxSum += fx;
    w._fySum += fy;
    ++w._samples;
}

void WheelSimulation::Apply(Wheel& w, RigidBody& body) {
    if (!w._grounded || w._samples == 0) {
        w._fx = w._fy = 0;
        return;
    }
    // The mean over the substeps, applied for the whole step, gives the same impulse as the
    // separate forces would. The load is constant within the step and needs no averaging.
    float fx = w._fxSum / static_cast<float>(w._samples);
    float fy = w._fySum / static_cast<float>(w._samples);
    w._fx = fx;
    w._fy = fy;
    Vec3 force = w._normal * w._load + w._forward * fx + w._sideDir * fy;
    body.AddForceAtPosition(force, w._point);
    if (w._groundBody && w._groundBody != &body) w._groundBody->AddForceAtPosition(-force, w._point);
}

void WheelSimulation::Release(Wheel& w) {
    // Anti-lock and stability values belong to the controller letting go, so they return to
    // neutral.
    w._absFactor = 1;
    w._extraBrake = 0;
}

}  // namespace platform
