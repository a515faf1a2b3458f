/*
 * Hands each axle's role to its wheels and simulates the wheels that no controller owns. Roles are
 * copied into the wheels, so editing an axle has no effect on them until ApplyRoles() runs again.
 * A physics step goes in passes: contact for every wheel taken on, then anti-roll between the two
 * wheels of an axle, then spin and Apply() for each wheel.
 */
#include "platform/vehicle/AxleSet.h"

#include <algorithm>

#include "platform/core/FrameTime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/Wheel.h"
#include "platform/vehicle/detail/WheelSimulation.h"

namespace platform {

// The returned reference points into the vector, so a later AddAxle() may invalidate it.
Axle& AxleSet::AddAxle(const Axle& axle) {
    _axles.push_back(axle);
    ApplyRoles();
    return _axles.back();
}

void AxleSet::ApplyRoles() {
    for (const Axle& a : _axles) {
        auto give = [&](Wheel* w, int side) {
            if (!w) return;
            w->_maxSteer = a.maxSteerAngle;
            w->_driven = a.driven;
            w->_handbrake = a.handbrake;
            w->_brakeShare = a.brakeShare;
            w->_side = side;
            w->_set = this;
        };
        give(a.left.Get(), -1);
        give(a.right.Get(), 1);
    }
}

const Axle* AxleSet::FrontAxle() const {
    for (const Axle& a : _axles)
        if (a.maxSteerAngle > 0) return &a;
    // With no steered axle the first one counts as front, so RearWheels() leaves it out.
    return _axles.empty() ? nullptr : &_axles.front();
}

std::vector<Wheel*> AxleSet::FrontWheels() const {
    std::vector<Wheel*> out;
    if (const Axle* f = FrontAxle()) {
        if (Wheel* w = f->left.Get()) out.push_back(w);
        if (Wheel* w = f->right.Get()) out.push_back(w);
    }
    return out;
}

std::vector<Wheel*> AxleSet::RearWheels() const {
    std::vector<Wheel*> out;
    const Axle* front = FrontAxle();
    for (const Axle& a : _axles) {
        // Compares addresses, so just one axle is skipped; a second steered axle counts as rear.
        if (&a == front) continue;
        if (Wheel* w = a.left.Get()) out.push_back(w);
        if (Wheel* w = a.right.Get()) out.push_back(w);
    }
    return out;
}

std::vector<Wheel*> AxleSet::Wheels() const {
    std::vector<Wheel*> out;
    for (const Axle& a : _axles) {
        if (Wheel* w = a.left.Get()) out.push_back(w);
        if (Wheel* w = a.right.Get()) out.push_back(w);
    }
    return out;
}

void AxleSet::OnPhysicsStep() {
    // Wheels no controller drives (a parked trailer) still carry their body.
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) return;
    float dt = FrameTime::FixedDelta();
    constexpr int kSubsteps = 4;
    std::vector<Wheel*> mine;
    for (Wheel* w : Wheels()) {
        if (w->Owner() || !w->IsActiveAndEnabled()) continue;
        RigidBody* body = w->Body();
        if (!body || !body->IsActiveAndEnabled() || body->IsKinematic() || body->IsSleeping()) continue;
        // Kept for the last pass, which applies the forces to this body.
        w->_body = body;
        WheelSimulation::Contact(*w, *body, *world, dt);
        mine.push_back(w);
    }
    if (mine.empty()) return;
    for (const Axle& a : _axles) {
        Wheel* l = a.left.Get();
        Wheel* r = a.right.Get();
        // Both wheels must have been taken on above; a skipped wheel had no Contact() call in this
        // step.
        if (l && r && std::count(mine.begin(), mine.end(), l) && std::count(mine.begin(), mine.end(), r))
            WheelSimulation::AntiRoll(l, r, a.antiRollStiffness);
    }
    for (Wheel* w : mine) {
        WheelSimulation::BeginSubsteps(*w);
        // The parking brake uses the stronger of the two torques: 3000 and 5000 give 5000.
        float brake = _parkingBrake ? std::max(w->MaxBrakeTorque(), w->MaxHandbrakeTorque()) : 0.0f;
        // Spin is integrated in quarter steps: a dt of 0.02 s becomes four of 0.005 s, with the
        // full dt passed alongside.
        for (int i = 0; i < kSubsteps; ++i) WheelSimulation::Spin(*w, 0, 0, brake, dt / kSubsteps, dt);
        WheelSimulation::Apply(*w, *w->_body);
    }
}

}  // namespace platform
