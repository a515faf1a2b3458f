#pragma once
// The suspension and tyre solver shared by the controller and the axle set's parking mode.
// Internal to platform/vehicle.

namespace platform {

class Wheel;
class RigidBody;
class PhysicsWorld;

class WheelSimulation {
public:
    // Finds the ground under the wheel and its suspension load; false when the wheel hangs free.
    static bool Contact(Wheel& w, RigidBody& body, const PhysicsWorld& world, float dt);
    // Shares load between the two wheels of an axle through an anti-roll bar.
    static void AntiRoll(Wheel* left, Wheel* right, float stiffness);
    static void BeginSubsteps(Wheel& w);
    // One substep of wheel spin and tyre force: drive torque and the inertia the engine adds,
    // brake torque (friction, N m), substep length h within a step of length dt.
    static void Spin(Wheel& w, float drive, float extraInertia, float brake, float h, float dt);
    // Puts the step's mean tyre force and the suspension force on the body (and on a moving ground).
    static void Apply(Wheel& w, RigidBody& body);
    static void Release(Wheel& w);
};

}  // namespace platform
