/*
 * Builds trucks for driving tests out of box colliders, rigid bodies, wheels and a joint, and
 * moves them through simulated time. The builders return a Rig of plain pointers to what they made
 * in the scene, so a Rig must not outlive its scene. Drive loads a road scene and steps it in
 * fixed frames. The speed helpers set the driver's command, which the driver hands to the vehicle
 * when asked for input.
 */
#include "TruckRigs.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/EngineDrivetrain.h"

namespace vehicle_test {

namespace {

// Filled by position in the tables below, so reordering these fields would silently swap values
// such as brake and handbrake torque.
struct WheelTuning {
    float radius, inertia, travel, spring, damper, grip, brake, handbrake;
};

Wheel* AddWheel(SceneObject* parent, const char* name, const Vec3& local, const WheelTuning& s) {
    SceneObject* o = parent->CreateChild(name);
    o->GetTransform().SetLocalPosition(local);
    auto* w = o->AddComponent<Wheel>();
    w->SetRadius(s.radius);
    w->SetInertia(s.inertia);
    w->SetSuspensionTravel(s.travel);
    w->SetSpring(s.spring);
    w->SetDamper(s.damper);
    w->SetGrip(s.grip);
    w->SetMaxBrakeTorque(s.brake);
    w->SetMaxHandbrakeTorque(s.handbrake);
    w->SetModel(o->CreateChild("model"));
    return w;
}

// Places the pair at -halfTrack and +halfTrack on X, named after the axle, such as frontL and
// frontR. With a null parent the axle joins the set without wheels.
void AddAxle(AxleSet& set, SceneObject* parent, const char* name, float z, float halfTrack, float y,
             const WheelTuning& s, float steer, bool driven, bool handbrake, float antiRoll) {
    Axle a;
    std::string n(name);
    a.left = parent ? AddWheel(parent, (n + "L").c_str(), Vec3(-halfTrack, y, z), s) : nullptr;
    a.right = parent ? AddWheel(parent, (n + "R").c_str(), Vec3(halfTrack, y, z), s) : nullptr;
    a.maxSteerAngle = steer;
    a.driven = driven;
    a.handbrake = handbrake;
    a.antiRollStiffness = antiRoll;
    set.AddAxle(a);
}

void AddBox(SceneObject* parent, const char* name, const Vec3& center, const Vec3& size) {
    SceneObject* o = parent->CreateChild(name);
    o->GetTransform().SetLocalPosition(center);
    o->AddComponent<BoxCollider>(size);
}

}  // namespace

void BuildGround(Scene& scene) {
    SceneObject* g = scene.CreateObject("ground");
    // Centred at -1 and 2 high, the box has its top face at y = 0, the height the rigs are placed
    // from.
    g->GetTransform().SetPosition(Vec3(0, -1, 0));
    g->AddComponent<BoxCollider>(Vec3(20000, 2, 20000));
}

Rig BuildHeavyRig(Scene& scene, bool withTrailer) {
    Rig rig;
    rig.wheelRadius = 0.5f;
    rig.consumption = 32.0f;
    // Tractor: origin on the ground between the axles; fifth wheel at (0, 1.2, -1.3).
    SceneObject* t = scene.CreateObject("tractor");
    // The fifth wheel at local (0, 1.2, -1.3) lands at world (0, 1.35, 0), the same spot as the
    // trailer's kingpin, so the joint starts without a gap. Moving one of the two start positions
    // alone breaks this.
    t->GetTransform().SetPosition(Vec3(0, 0.15f, 1.3f));
    AddBox(t, "chassis", Vec3(0, 1.0f, 0.2f), Vec3(2.4f, 0.5f, 6.2f));
    AddBox(t, "cab", Vec3(0, 2.2f, 2.3f), Vec3(2.4f, 2.0f, 2.0f));
    rig.body = t->AddComponent<RigidBody>(7000.0f);
    rig.body->SetCenterOfMass(Vec3(0, 1.0f, 0.3f));
    auto* axles = t->AddComponent<AxleSet>();
    const WheelTuning front{0.5f, 12, 0.25f, 160000, 14000, 0.8f, 16000, 0};
    const WheelTuning rear{0.5f, 20, 0.25f, 320000, 30000, 0.8f, 20000, 30000};
    AddAxle(*axles, t, "front", 2.0f, 1.0f, 0.38f, front, 35, false, false, 150000);
    AddAxle(*axles, t, "rear", -1.6f, 1.0f, 0.38f, rear, 0, true, true, 300000);
    rig.truck = t;
    rig.driver = t->AddComponent<ScriptedDriver>();
    rig.driver->SetDragArea(6.0f);
    Drivetrain& d = rig.driver->GetDrivetrain();
    d.SetTorqueCurve({{600, 1100}, {1000, 2100}, {1400, 2100}, {1800, 1750}, {2100, 1400}, {2300, 1100}});
    // Reverse, neutral, then twelve forward gears. In top gear 80 km/h is 22.2 m/s, or 424 wheel
    // rpm at radius 0.5, and 424 × 4.1 is about 1740 engine rpm, inside the torque curve.
    d.SetGearRatios({-14.0f, 0, 14.9f, 11.7f, 9.1f, 7.1f, 5.5f, 4.3f, 3.5f, 2.7f, 2.1f, 1.6f, 1.3f, 1.0f});
    d.SetFinalDrive(4.1f);
    d.SetShiftTime(0.5f);
    d.SetEngineInertia(4.0f);
    d.SetConstantSpeedConsumption(rig.consumption);
    d.AddFuelTank(400, 300);
    d.SetGearImmediate(d.FirstForwardGear());
    // A bare tractor returns here with the trailer, joint, trailer axle and stand pointers still
    // null.
    if (!withTrailer) return rig;

    // Trailer: origin on the ground under the kingpin, which sits at (0, 1.2, 0).
    SceneObject* tr = scene.CreateObject("trailer");
    tr->GetTransform().SetPosition(Vec3(0, 0.15f, 0));
    AddBox(tr, "deck", Vec3(0, 1.7f, -5.6f), Vec3(2.5f, 1.0f, 13.6f));
    AddBox(tr, "load", Vec3(0, 3.2f, -5.6f), Vec3(2.5f, 2.0f, 13.0f));
    // The landing legs that prop the unhitched trailer; off while towed.
    AddBox(tr, "stand", Vec3(0, 0.65f, -1.5f), Vec3(2.0f, 1.1f, 0.3f));
    rig.stand = tr->FindChild("stand")->GetComponent<BoxCollider>();
    rig.stand->SetEnabled(false);
    rig.trailerBody = tr->AddComponent<RigidBody>(18000.0f);
    rig.trailerBody->SetCenterOfMass(Vec3(0, 1.9f, -6.5f));
    rig.trailerAxles = tr->AddComponent<AxleSet>();
    const WheelTuning trailerWheel{0.5f, 12, 0.25f, 160000, 14000, 0.8f, 11000, 0};
    AddAxle(*rig.trailerAxles, tr, "axle1", -9.5f, 1.0f, 0.38f, trailerWheel, 0, false, false, 100000);
    AddAxle(*rig.trailerAxles, tr, "axle2", -10.8f, 1.0f, 0.38f, trailerWheel, 0, false, false, 100000);
    AddAxle(*rig.trailerAxles, tr, "axle3", -12.1f, 1.0f, 0.38f, trailerWheel, 0, false, false, 100000);
    rig.joint = tr->AddComponent<SixAxisJoint>();
    rig.joint->SetAnchor(Vec3(0, 1.2f, 0));
    // The trailer may swing freely about the vertical axis to follow a turn, while its pitch
    // against the tractor is limited.
    rig.joint->SetAngularMotion(JointAxis::Y, AxisMotion::Free);
    rig.joint->SetAngularMotion(JointAxis::X, AxisMotion::Limited);
    rig.joint->SetAngularLimit(JointAxis::X, 12);
    rig.joint->SetConnectedBody(rig.body);
    rig.trailer = tr;
    // The trailer has no driver of its own, so its wheels join those of the tractor's driver.
    rig.driver->AddWheels(*rig.trailerAxles);
    d.SetTotalMass(7000.0f + 18000.0f);
    return rig;
}

Rig BuildLightTruck(Scene& scene) {
    Rig rig;
    rig.wheelRadius = 0.36f;
    rig.consumption = 11.0f;
    SceneObject* t = scene.CreateObject("light truck");
    t->GetTransform().SetPosition(Vec3(0, 0.1f, 0));
    AddBox(t, "chassis", Vec3(0, 0.75f, -0.3f), Vec3(2.0f, 0.5f, 5.8f));
    AddBox(t, "cab", Vec3(0, 1.5f, 1.7f), Vec3(2.0f, 1.3f, 1.6f));
    AddBox(t, "bed", Vec3(0, 1.4f, -1.4f), Vec3(2.0f, 0.8f, 3.4f));
    rig.body = t->AddComponent<RigidBody>(3500.0f);
    rig.body->SetCenterOfMass(Vec3(0, 0.85f, -0.3f));
    auto* axles = t->AddComponent<AxleSet>();
    const WheelTuning front{0.36f, 1.5f, 0.2f, 90000, 7000, 0.95f, 5000, 0};
    const WheelTuning rear{0.36f, 1.8f, 0.2f, 90000, 7000, 0.95f, 3500, 5000};
    AddAxle(*axles, t, "front", 1.6f, 0.85f, 0.27f, front, 38, false, false, 40000);
    AddAxle(*axles, t, "rear", -1.9f, 0.85f, 0.27f, rear, 0, true, true, 40000);
    rig.truck = t;
    rig.driver = t->AddComponent<ScriptedDriver>();
    rig.driver->SetDragArea(2.8f);
    Drivetrain& d = rig.driver->GetDrivetrain();
    d.SetTorqueCurve({{750, 200}, {1500, 350}, {2500, 350}, {3200, 300}, {3800, 250}});
    // Six forward gears here: 80 km/h is 589 wheel rpm at radius 0.36, and × 0.8 × 5.4 makes about
    // 2550 engine rpm.
    d.SetGearRatios({-4.5f, 0, 5.0f, 2.8f, 1.7f, 1.2f, 1.0f, 0.8f});
    d.SetFinalDrive(5.4f);
    d.SetShiftTime(0.35f);
    d.SetEngineInertia(0.8f);
    d.SetConstantSpeedConsumption(rig.consumption);
    d.AddFuelTank(80, 60);
    d.SetGearImmediate(d.FirstForwardGear());
    return rig;
}

Drive::Drive() {
    runtime.Scenes().Register("Road", [](Scene& s) { BuildGround(s); });
    runtime.Scenes().Load("Road");
    // A step of 0 s between Load and Active brings the scene up without advancing time.
    runtime.Step(0.0f);
    scene = runtime.Scenes().Active();
    PhysicsWorld::Require(runtime);
}

// Time advances in whole frames, so a run can pass the asked length by part of a frame: 0.05 s
// takes two frames and returns 0.067. An empty callback runs the full time; one that refuses at t
// = 0 runs no frame. The clock carries on across calls.
float Drive::Run(float seconds, const std::function<bool(float t)>& each) {
    const float frame = 1.0f / 30.0f;
    float start = _t;
    while (_t - start < seconds) {
        if (each && !each(_t - start)) break;
        runtime.Step(frame);
        _t += frame;
    }
    return _t - start;
}

float SpeedKmh(const Rig& rig) { return rig.driver->ForwardSpeed() * 3.6f; }

// Full throttle stays in the command after the return, so the caller must set a new one to stop
// accelerating.
float AccelerateTo(Drive& drive, Rig& rig, float kmh, float limitSeconds) {
    rig.driver->command = VehicleInput();
    rig.driver->command.throttle = 1;
    float reached = limitSeconds;
    drive.Run(limitSeconds, [&](float t) {
        if (SpeedKmh(rig) >= kmh) {
            reached = t;
            return false;
        }
        return true;
    });
    return reached;
}

void Cruise(Drive& drive, Rig& rig, float kmh, float seconds) {
    float integral = 0;
    rig.driver->command = VehicleInput();
    drive.Run(seconds, [&](float) {
        float error = (kmh - SpeedKmh(rig)) / 3.6f;
        // The 1/30 must match the frame length in Drive::Run. The clamp limits the integral's
        // share of u to 0.08 × 5 = 0.4, so a long climb to speed cannot wind it up.
        integral = std::clamp(integral + error / 30.0f, -5.0f, 5.0f);
        float u = 0.3f * error + 0.08f * integral;
        rig.driver->command.throttle = std::clamp(u, 0.0f, 1.0f);
        // The 0.2 offset leaves a band where the truck coasts. At 3.6 km/h too fast the error is
        // -1 and, with no integral, u = -0.3, which brakes at 0.1.
        rig.driver->command.brake = std::clamp(-u - 0.2f, 0.0f, 1.0f);
        return true;
    });
}

}  // namespace vehicle_test
