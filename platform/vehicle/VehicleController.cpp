/*
 * Turns a driver's input into forces on a vehicle body. The frame callback stores a cleaned copy
 * of the input. The physics callback then smooths it, sets the steer angles, probes the ground
 * under the wheels, works out stability braking, and advances drivetrain and wheel spin together
 * in short substeps before the averaged tyre forces reach the bodies. Wheels carry a pointer to
 * the controller that owns them, and each physics step renews that claim before using them. The
 * traction cut found at the end of one step limits the throttle of the next.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/AxleSet.h"
#include "platform/vehicle/EngineDrivetrain.h"
#include "platform/vehicle/SteeringWheel.h"
#include "platform/vehicle/Wheel.h"
#include "platform/vehicle/detail/WheelSimulation.h"

namespace platform {

namespace {
// Wheel spin and drivetrain are integrated in this many slices of a physics step; with a step of
// 0.02 s each lasts 0.0025 s.
constexpr int kSubsteps = 8;
constexpr float kAirDensity = 1.225f;
// 80 km/h in m/s, about 22.2.
constexpr float kReferenceSpeed = 80.0f / 3.6f;
}  // namespace

VehicleController::VehicleController() : _drivetrain(std::make_unique<EngineDrivetrain>()) {}

VehicleController::~VehicleController() { ReleaseWheels(); }

void VehicleController::GetInput(VehicleInput&) {}

void VehicleController::SetDrivetrain(std::unique_ptr<Drivetrain> drivetrain) {
    // Null is ignored, so _drivetrain stays non-null from construction on and the other methods
    // dereference it unchecked. The old drivetrain is destroyed here, which ends references
    // obtained from GetDrivetrain.
    if (drivetrain) _drivetrain = std::move(drivetrain);
}

RigidBody* VehicleController::Body() const { return Object() ? Object()->GetComponent<RigidBody>() : nullptr; }
AxleSet* VehicleController::OwnAxles() const { return Object() ? Object()->GetComponent<AxleSet>() : nullptr; }

const Axle* VehicleController::FrontAxle() const {
    AxleSet* own = OwnAxles();
    return own ? own->FrontAxle() : nullptr;
}

// Custom lists are filtered on every call: references that no longer resolve are dropped and
// duplicates removed, since a wheel listed twice would be stepped twice.
std::vector<Wheel*> VehicleController::LiveWheels() const {
    std::vector<Wheel*> out;
    if (!_wheelsCustom) {
        if (AxleSet* own = OwnAxles()) out = own->Wheels();
        return out;
    }
    for (const Ref<Wheel>& r : _wheels)
        if (Wheel* w = r.Get(); w && std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
    return out;
}

std::vector<Wheel*> VehicleController::Wheels() const { return LiveWheels(); }

void VehicleController::SetWheels(const std::vector<Wheel*>& wheels) {
    _wheelsCustom = true;
    _wheels.clear();
    for (Wheel* w : wheels)
        if (w) _wheels.emplace_back(w);
    // While inactive, nothing is claimed here; the next physics step does it.
    if (IsActiveAndEnabled()) Claim(LiveWheels());
}

void VehicleController::AddWheels(const AxleSet& set) {
    // Starts from a copy of the current wheels, so the result is a custom list that no longer
    // follows the own axle set until ResetWheels.
    std::vector<Wheel*> all = LiveWheels();
    for (Wheel* w : set.Wheels()) all.push_back(w);
    SetWheels(all);
}

void VehicleController::ResetWheels() {
    _wheelsCustom = false;
    _wheels.clear();
    if (IsActiveAndEnabled()) Claim(LiveWheels());
}

// Gives back earlier wheels missing from the new list, then takes all the listed ones, replacing
// any other owner. With A and B claimed and a new list of B and C, A is released, B stays and C is
// taken. The owner test leaves alone a wheel that another controller has since claimed.
void VehicleController::Claim(const std::vector<Wheel*>& wheels) {
    for (const Ref<Wheel>& r : _claimed)
        if (Wheel* w = r.Get(); w && w->_owner == this && std::find(wheels.begin(), wheels.end(), w) == wheels.end()) {
            w->_owner = nullptr;
            WheelSimulation::Release(*w);
        }
    _claimed.clear();
    for (Wheel* w : wheels) {
        w->_owner = this;
        _claimed.emplace_back(w);
    }
}

// Clearing the list makes a second call harmless, as when a disabled controller is later
// destroyed.
void VehicleController::ReleaseWheels() {
    for (const Ref<Wheel>& r : _claimed)
        if (Wheel* w = r.Get(); w && w->_owner == this) {
            w->_owner = nullptr;
            WheelSimulation::Release(*w);
        }
    _claimed.clear();
}

void VehicleController::BindSteeringWheel(SteeringWheel* wheel) {
    if (wheel) wheel->Bind(this);
}

float VehicleController::ForwardSpeed() const {
    RigidBody* body = Body();
    if (!body) return 0;
    // The projection leaves out sideways sliding and is negative when rolling backwards.
    return glm::dot(body->Velocity(), body->GetTransform().Forward());
}

void VehicleController::ResetMotion() {
    _input = VehicleInput();
    // A default input holds gear -1, so the current gear is put back for readers of HeldInput.
    _input.targetGear = _drivetrain->Gear();
    _throttle = _brake = _steer = _handbrake = 0;
    _tractionCut = _stabilityCut = 0;
    for (Wheel* w : LiveWheels()) w->_omega = 0;
    if (RigidBody* body = Body()) {
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
    }
}

void VehicleController::OnCreated() {}
void VehicleController::OnStarted() {}

void VehicleController::OnDisabled() { ReleaseWheels(); }

void VehicleController::OnFrame() {
    VehicleInput in;
    in.targetGear = _drivetrain->Gear();
    GetInput(in);
    // std::clamp lets NaN through, so non-finite values become zero first. Infinity also ends up
    // as zero, not as the upper limit.
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    in.throttle = std::clamp(finite(in.throttle), 0.0f, 1.0f);
    in.brake = std::clamp(finite(in.brake), 0.0f, 1.0f);
    in.steering = std::clamp(finite(in.steering), -1.0f, 1.0f);
    in.handbrake = std::clamp(finite(in.handbrake), 0.0f, 1.0f);
    in.clutch = std::clamp(finite(in.clutch), 0.0f, 1.0f);
    _input = in;
    if (in.startEngine) _drivetrain->StartEngine();
    if (in.stopEngine) _drivetrain->StopEngine();
    // A gear asked for during a shift is dropped, not queued; the hook has to ask again in a later
    // frame.
    if (in.targetGear != _drivetrain->Gear() && !_drivetrain->IsShifting()) _drivetrain->ShiftTo(in.targetGear);
}

void VehicleController::ApplyInputs(float dt, float forwardSpeed) {
    Drivetrain& d = *_drivetrain;
    float throttle = _input.throttle;
    float brake = _input.brake;
    if (d.Automatic() && d.AutoReverse()) {
        bool stopped = std::abs(forwardSpeed) < 0.6f;
        // The target gear counts too, so the pedals are already swapped while a shift into reverse
        // is pending.
        bool reverse = d.IsReverseGear(d.Gear()) || d.IsReverseGear(d.TargetGear());
        if (reverse) {
            // In reverse the pedals swap: the brake backs up, the throttle brakes.
            std::swap(throttle, brake);
            // Reads the raw pedals, because the local throttle and brake have just been swapped.
            bool wantsForward = stopped && _input.throttle > 0.1f && _input.brake < 0.05f;
            // The hold must be unbroken: one step without the condition sets the timer back to
            // zero.
            _reverseHold = wantsForward ? _reverseHold + dt : 0.0f;
            if (_reverseHold > 0.3f && !d.IsShifting()) {
                d.ShiftTo(d.FirstForwardGear());
                _reverseHold = 0;
            }
        } else if (d.IsForwardGear(d.Gear())) {
            bool wantsBack = stopped && _input.brake > 0.1f && _input.throttle < 0.05f;
            _reverseHold = wantsBack ? _reverseHold + dt : 0.0f;
            if (_reverseHold > 0.3f && !d.IsShifting()) {
                d.ShiftTo(d.FirstReverseGear());
                _reverseHold = 0;
            }
        }
    }
    float rise = std::max(_throttleRise, 0.01f);
    // Rises at 1/rise per second and falls twice as fast. With a rise time of 0.4 s and dt of 0.02
    // s that is 0.05 up or 0.1 down per step; min and max stop it exactly on the target.
    _throttle = throttle > _throttle ? std::min(throttle, _throttle + dt / rise)
                                     : std::max(throttle, _throttle - 2.0f * dt / rise);
    // Full brake builds up in 0.25 s and releases in 0.15 s.
    _brake = brake > _brake ? std::min(brake, _brake + dt / 0.25f) : std::max(brake, _brake - dt / 0.15f);
    _handbrake = _input.handbrake;
    _steer = MoveTowards(_steer, _input.steering, dt / std::max(_steerTime, 0.01f));
}

void VehicleController::SteerWheels(const std::vector<Wheel*>& wheels, float forwardSpeed) {
    RigidBody* body = Body();
    float command = _steer;
    const Axle* front = FrontAxle();
    float frontMax = front ? front->maxSteerAngle : 30.0f;
    if (_dynamicsOn && _aids.steeringAssist && body) {
        // Fades from the full command at standstill to highSpeedSteerShare at assistSpeed. With a
        // share of 0.5, half that speed gives 0.75.
        float share = Lerp(1.0f, _aids.highSpeedSteerShare, Clamp01(std::abs(forwardSpeed) / std::max(_aids.assistSpeed, 1.0f)));
        command *= share;
        // Steer into a slide: against the body's slip angle.
        Vec3 v = body->Velocity();
        Transform& t = body->GetTransform();
        float along = glm::dot(v, t.Forward());
        float across = glm::dot(v, t.Right());
        // At walking pace the angle between two small velocity components says little, so the
        // slide correction waits for 3 m/s.
        if (along > 3.0f && frontMax > 0) {
            float beta = std::atan2(across, along);
            // Dividing by the full lock in radians turns the slip angle into a share of the
            // command: with 30 degrees of lock and a gain of 1, a slide of 6 degrees to the right
            // adds 0.2 to the right.
            command += _aids.counterSteer * beta / (frontMax * kDegToRad);
        }
        command = std::clamp(command, -1.0f, 1.0f);
    }
    // Ackermann: the inner wheel turns further than the outer one.
    float wheelbase = 0;
    float track = 0;
    if (AxleSet* own = OwnAxles(); own && body) {
        Transform& bt = body->GetTransform();
        float frontZ = 0, rearZ = 0;
        int rearCount = 0;
        const Axle* f = own->FrontAxle();
        for (const Axle& a : own->Axles()) {
            Wheel* l = a.left.Get();
            Wheel* r = a.right.Get();
            Wheel* any = l ? l : r;
            if (!any) continue;
            float z = bt.InverseTransformPoint(any->GetTransform().Position()).z;
            if (&a == f) {
                frontZ = z;
                // With one wheel missing the track stays 0, which switches off the Ackermann
                // correction below.
                if (l && r) track = glm::length(l->GetTransform().Position() - r->GetTransform().Position());
            } else {
                rearZ += z;
                ++rearCount;
            }
        }
        // Measured from the front axle to the mean of the others: front at 1.8 and rears at -1.5
        // and -2.7 give 3.9 m.
        if (rearCount) wheelbase = std::abs(frontZ - rearZ / static_cast<float>(rearCount));
    }
    for (Wheel* w : wheels) {
        if (w->_maxSteer <= 0) {
            w->_steer = 0;
            continue;
        }
        float delta = command * w->_maxSteer * kDegToRad;
        if (wheelbase > 0.5f && track > 0.1f && std::abs(delta) > 1e-4f && w->_side != 0) {
            // Distance from the turn centre to the vehicle's centre line. With a wheelbase of 4 m,
            // a track of 2 m and 30 degrees asked, it is 6.93 m; the inner wheel then gets about
            // 34.0 degrees and the outer about 26.8.
            float radius = wheelbase / std::tan(std::abs(delta));
            bool inner = (delta > 0) == (w->_side > 0);
            float r = inner ? radius - track * 0.5f : radius + track * 0.5f;
            // The floor of 0.1 m keeps the angle under 90 degrees when the turn centre would fall
            // at or inside the inner wheel.
            delta = std::copysign(std::atan(wheelbase / std::max(r, 0.1f)), delta);
        }
        w->_steer = delta * kRadToDeg;
    }
}

void VehicleController::RunStability(const std::vector<Wheel*>& wheels, float forwardSpeed) {
    // Cleared before the early returns, so braking from the last step does not linger on these
    // wheels.
    for (Wheel* w : wheels) w->_extraBrake = 0;
    RigidBody* body = Body();
    if (!_dynamicsOn || !_aids.stabilityControl || !body || forwardSpeed < 5.0f) {
        _stabilityCut = 0;
        return;
    }
    Transform& t = body->GetTransform();
    float yaw = glm::dot(body->AngularVelocity(), t.Up());
    // What the steering asks for, as a single-track model, within what the tyres can give.
    float steer = 0, wheelbase = 0;
    int steered = 0;
    float frontZ = 0, rearZ = 0;
    int rears = 0;
    for (Wheel* w : wheels) {
        // Wheels on another body, such as a trailer's, say nothing about this body's wheelbase.
        if (w->Body() != body) continue;
        float z = t.InverseTransformPoint(w->GetTransform().Position()).z;
        if (w->_maxSteer > 0) {
            steer += w->_steer * kDegToRad;
            frontZ += z;
            ++steered;
        } else {
            rearZ += z;
            ++rears;
        }
    }
    if (!steered || !rears) {
        _stabilityCut = 0;
        return;
    }
    steer /= static_cast<float>(steered);
    wheelbase = std::abs(frontZ / static_cast<float>(steered) - rearZ / static_cast<float>(rears));
    if (wheelbase < 0.5f) return;
    // At 20 m/s with a 4 m wheelbase, 3 degrees of steer ask for 0.26 rad/s. Ten degrees would ask
    // for 0.88, but the grip limit at that speed is 0.42. The 5 m/s check above keeps the division
    // sound.
    float desired = forwardSpeed * std::tan(steer) / wheelbase;
    float limit = 0.85f * 9.81f / forwardSpeed;
    desired = std::clamp(desired, -limit, limit);
    float error = yaw - desired;
    float excess = std::abs(error) - _aids.stabilityThreshold;
    if (excess <= 0) {
        // Within the threshold the cut fades at 2 per second, so 0.8 is gone after 0.4 s.
        _stabilityCut = std::max(0.0f, _stabilityCut - FrameTime::FixedDelta() * 2.0f);
        return;
    }
    // Turning against the requested direction counts as understeer, and yaw with straight wheels
    // as oversteer.
    bool oversteer = std::abs(yaw) > std::abs(desired) && (yaw * desired >= 0);
    // Positive is a right turn. With yaw 0.6 and desired 0.3 the left steerable wheel is braked,
    // which pulls the nose back out of the turn.
    float turn = oversteer ? yaw : desired;
    // Oversteer: brake the outer front wheel. Understeer: brake the inner rear wheels.
    int side = oversteer ? (turn > 0 ? -1 : 1) : (turn > 0 ? 1 : -1);
    for (Wheel* w : wheels) {
        if (w->Body() != body || w->_side != side) continue;
        bool frontWheel = w->_maxSteer > 0;
        // Steerable wheels pass for oversteer, the unsteered ones for understeer.
        if (frontWheel != oversteer) continue;
        w->_extraBrake = std::min(_aids.stabilityGain * excess, w->_brakeTorque);
    }
    _stabilityCut = std::clamp(excess * 3.0f, 0.0f, 0.8f);
}

// Power in watts to hold the reference speed against rolling resistance and air drag. For 10000
// kg, a coefficient of 0.007 and a drag area of 6 m², the forces are 687 N and 1815 N, so about 56
// kW.
float VehicleController::RoadLoadPower(const std::vector<Wheel*>& wheels, float mass) const {
    float rolling = 0;
    for (Wheel* w : wheels) rolling += w->_rolling;
    rolling = wheels.empty() ? 0.007f : rolling / static_cast<float>(wheels.size());
    float v = kReferenceSpeed;
    return (rolling * mass * 9.81f + 0.5f * kAirDensity * _dragArea * v * v) * v;
}

void VehicleController::OnPhysicsStep() {
    std::vector<Wheel*> wheels = LiveWheels();
    // Renewed every step, ahead of the early return, so changes to the axle set or wheel list are
    // picked up.
    Claim(wheels);
    RigidBody* body = Body();
    PhysicsWorld* world = PhysicsWorld::Find();
    Drivetrain& d = *_drivetrain;
    float dt = FrameTime::FixedDelta();
    if (!body || !world || !body->IsActiveAndEnabled() || body->IsKinematic() || dt <= 0) return;
    body->SyncFromObject();
    // Looked up afresh each step, since a wheel's parent may change; wheels without a body are
    // skipped below.
    for (Wheel* w : wheels) w->_body = w->Object() ? w->Object()->GetComponentInParent<RigidBody>() : nullptr;

    float v = ForwardSpeed();
    ApplyInputs(dt, v);
    float mass = d.TotalMass() > 0 ? d.TotalMass() : body->Mass();
    // A sleeping body with no driver demand leaves the live list empty, so neither wheel forces
    // nor drag are applied to it.
    bool idle = body->IsSleeping() && _throttle <= 0 && _input.brake <= 0 && _input.steering == 0 && !d.IsShifting();

    // Has to precede Contact, which builds each tyre's forward direction from the steer angle.
    SteerWheels(wheels, v);
    std::vector<Wheel*> live;
    if (_axlesOn && !idle) {
        for (Wheel* w : wheels) {
            if (!w->_body || !w->IsActiveAndEnabled() || w->_body->IsKinematic()) continue;
            WheelSimulation::Contact(*w, *w->_body, *world, dt);
            live.push_back(w);
        }
        // Anti-roll bars of every axle set whose two wheels are both in play.
        std::vector<AxleSet*> sets;
        for (Wheel* w : live)
            if (w->_set && std::find(sets.begin(), sets.end(), w->_set) == sets.end()) sets.push_back(w->_set);
        // Runs after all contacts, because Contact overwrites the load that the bar shifts between
        // wheels, and before the substeps, which read it.
        for (AxleSet* set : sets)
            for (const Axle& a : set->Axles()) {
                Wheel* l = a.left.Get();
                Wheel* r = a.right.Get();
                if (l && r && std::count(live.begin(), live.end(), l) && std::count(live.begin(), live.end(), r))
                    WheelSimulation::AntiRoll(l, r, a.antiRollStiffness);
            }
    }
    RunStability(live, v);

    std::vector<Wheel*> driven;
    bool slipping = false;
    for (Wheel* w : live)
        if (w->_driven) {
            driven.push_back(w);
            slipping = slipping || (w->_grounded && std::abs(w->_slipRatio) > 0.25f);
        }
    // The stronger cut wins and they do not add up: 0.5 and 0.3 halve the throttle.
    float cut = std::max(_tractionCut, _stabilityCut);
    DrivetrainStepInput di;
    di.throttle = _throttle * (1.0f - cut);
    di.clutchPedal = _input.clutch;
    di.forwardSpeed = v;
    di.wheelsSlipping = slipping;
    di.mass = mass;
    // Calibrated on the unladen vehicle: a load adds rolling resistance, so it burns more.
    di.referencePower = RoadLoadPower(wheels, body->Mass());
    if (_drivetrainOn) d.BeginStep(di, dt);

    float h = dt / kSubsteps;
    for (Wheel* w : live) WheelSimulation::BeginSubsteps(*w);
    // The drivetrain sees one speed, the mean of the driven wheels, or zero when there are none.
    auto meanSpeed = [&]() {
        float s = 0;
        for (Wheel* w : driven) s += w->_omega;
        return driven.empty() ? 0.0f : s / static_cast<float>(driven.size());
    };
    bool abs = _dynamicsOn && _aids.antiLock;
    for (int step = 0; step < kSubsteps; ++step) {
        Drivetrain::Coupling c;
        if (_drivetrainOn) c = d.Couple(meanSpeed(), h);
        // Torque and coupled inertia are split evenly: with four driven wheels each gets a
        // quarter, whatever its own speed.
        float share = driven.empty() ? 0.0f : 1.0f / static_cast<float>(driven.size());
        for (Wheel* w : live) {
            float service = w->_brakeTorque * w->_brakeShare * _brake;
            // With absSlip at 0.15 the brake eases off below a slip of -0.15, returns above -0.09
            // and holds in between. Full release takes about 0.033 s and full return 0.125 s.
            // Below 1 m/s the factor goes back to 1, so the vehicle can come to a full stop.
            if (abs && service > 0 && w->_grounded && std::abs(w->_vLong) > 1.0f) {
                // Let the brake off while the wheel slips past the limit, back on as it recovers.
                if (w->_slipRatio < -_aids.absSlip) w->_absFactor = std::max(0.0f, w->_absFactor - h * 30.0f);
                else if (w->_slipRatio > -_aids.absSlip * 0.6f) w->_absFactor = std::min(1.0f, w->_absFactor + h * 8.0f);
            } else {
                w->_absFactor = 1.0f;
            }
            // Stability braking and the handbrake are added after the anti-lock factor, which
            // therefore does not reduce them.
            float brake = service * w->_absFactor + w->_extraBrake;
            if (w->_handbrake) brake += w->_handbrakeTorque * _handbrake;
            bool isDriven = w->_driven;
            WheelSimulation::Spin(*w, isDriven ? c.torque * share : 0.0f, isDriven ? c.inertia * share : 0.0f, brake, h, dt);
        }
        // The mean is taken again, so the drivetrain advances with the wheel speeds this substep
        // has just produced.
        if (_drivetrainOn) d.Advance(meanSpeed(), h);
    }
    for (Wheel* w : live) WheelSimulation::Apply(*w, *w->_body);

    if (_dynamicsOn && _dragArea > 0 && !idle) {
        Vec3 vel = body->Velocity();
        // Speed times velocity grows with the square of speed and needs no normalising, so a body
        // at rest is no special case.
        body->AddForce(-0.5f * kAirDensity * _dragArea * glm::length(vel) * vel);
    }
    if (_drivetrainOn) {
        d.EndStep(dt);
        d.BurnFuel(dt);
    }
    // Traction control: throttle comes off while a driven wheel spins, and back gently.
    bool spinning = false;
    for (Wheel* w : driven)
        if (w->_grounded && w->_slipRatio > _aids.tractionSlip) spinning = true;
    // At dt 0.02 s the cut grows by 0.1 per step and shrinks by 0.04. The cap of 0.9 leaves a
    // tenth of the throttle. Only positive slip counts, so locking under braking does not trigger
    // it.
    if (_dynamicsOn && _aids.tractionControl && spinning) _tractionCut = std::min(0.9f, _tractionCut + dt * 5.0f);
    else _tractionCut = std::max(0.0f, _tractionCut - dt * 2.0f);
}

}  // namespace platform
