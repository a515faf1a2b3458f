#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RayHit.h"

namespace platform {

class RigidBody;
class AxleSet;
class VehicleController;

// One wheel: suspension, tyre and brake. The wheel's object is a child of the vehicle body at the
// wheel centre with the suspension fully extended; the wheel rises by up to SuspensionTravel.
// Its forces go to the body it belongs to (the truck's, or a trailer's). The optional Model
// object (a child) is placed, steered and spun to show the wheel.
class Wheel : public Component {
public:
    enum class ContactMode { Ray, SphereCast };

    // ---- geometry and suspension ----
    float Radius() const { return _radius; }
    void SetRadius(float metres) { _radius = metres > 0.05f ? metres : 0.05f; }
    // Rotational inertia of wheel, tyre and brake drum (kg m²).
    float Inertia() const { return _inertia; }
    void SetInertia(float kgm2) { _inertia = kgm2 > 0.05f ? kgm2 : 0.05f; }
    float SuspensionTravel() const { return _travel; }
    void SetSuspensionTravel(float metres) { _travel = metres > 0.01f ? metres : 0.01f; }
    float Spring() const { return _spring; }          // N/m
    void SetSpring(float newtonsPerMetre) { _spring = newtonsPerMetre; }
    float Damper() const { return _damper; }          // N s/m
    void SetDamper(float newtonSecondsPerMetre) { _damper = newtonSecondsPerMetre; }
    ContactMode Contact() const { return _contactMode; }
    void SetContactMode(ContactMode mode) { _contactMode = mode; }
    LayerMask GroundLayers() const { return _groundLayers; }
    void SetGroundLayers(LayerMask mask) { _groundLayers = mask; }

    // ---- tyre ----
    // Peak friction coefficient, and the share of it left when fully sliding.
    float Grip() const { return _grip; }
    void SetGrip(float mu) { _grip = mu; }
    float SlideGrip() const { return _slideGrip; }
    void SetSlideGrip(float share) { _slideGrip = share; }
    // Slip ratio and slip angle (degrees) at which the tyre grips most.
    float PeakSlipRatio() const { return _peakSlip; }
    void SetPeakSlipRatio(float ratio) { _peakSlip = ratio > 0.01f ? ratio : 0.01f; }
    float PeakSlipAngle() const { return _peakAngle; }
    void SetPeakSlipAngle(float degrees) { _peakAngle = degrees > 0.5f ? degrees : 0.5f; }
    float RollingResistance() const { return _rolling; }
    void SetRollingResistance(float coefficient) { _rolling = coefficient; }

    // ---- brakes ----
    float MaxBrakeTorque() const { return _brakeTorque; }        // N m at full brake
    void SetMaxBrakeTorque(float nm) { _brakeTorque = nm; }
    float MaxHandbrakeTorque() const { return _handbrakeTorque; }
    void SetMaxHandbrakeTorque(float nm) { _handbrakeTorque = nm; }

    // ---- axle role (set by the axle set) ----
    float MaxSteerAngle() const { return _maxSteer; }
    bool IsDriven() const { return _driven; }
    bool HasHandbrake() const { return _handbrake; }
    int Side() const { return _side; }  // -1 left, 1 right, 0 centre

    SceneObject* Model() const { return _model.Get(); }
    void SetModel(SceneObject* model);

    // ---- state ----
    bool IsGrounded() const { return _grounded; }
    const RayHit& GroundHit() const { return _hit; }
    // 0 fully extended .. 1 fully compressed.
    float Compression() const { return _compression; }
    float SuspensionForce() const { return _load; }
    float AngularVelocity() const { return _omega; }   // rad/s, positive rolling forward
    float Rpm() const { return _omega * 60.0f / (2.0f * kPi); }
    float SlipRatio() const { return _slipRatio; }
    float SlipAngle() const { return _slipAngle; }       // degrees
    float SteerAngle() const { return _steer; }          // degrees, positive to the right
    float DriveTorque() const { return _driveTorque; }
    float BrakeTorque() const { return _appliedBrake; }
    bool IsLocked() const { return _locked; }
    // Forces the tyre put on the ground in the last step (N, wheel axes).
    float LongitudinalForce() const { return _fx; }
    float LateralForce() const { return _fy; }

    RigidBody* Body() const;
    VehicleController* Owner() const { return _owner; }
    AxleSet* Set() const { return _set; }

    void OnLateFrame() override;

private:
    friend class AxleSet;
    friend class VehicleController;
    friend class WheelSimulation;

    float _radius = 0.5f;
    float _inertia = 10.0f;
    float _travel = 0.25f;
    float _spring = 200000.0f;
    float _damper = 15000.0f;
    ContactMode _contactMode = ContactMode::Ray;
    LayerMask _groundLayers = kAllLayers;
    float _grip = 1.0f;
    float _slideGrip = 0.75f;
    float _peakSlip = 0.12f;
    float _peakAngle = 7.0f;
    float _rolling = 0.007f;
    float _brakeTorque = 12000.0f;
    float _handbrakeTorque = 15000.0f;
    float _maxSteer = 0;
    bool _driven = false;
    bool _handbrake = false;
    int _side = 0;
    float _brakeShare = 1.0f;
    Ref<SceneObject> _model;
    Quat _modelRest{1, 0, 0, 0};
    bool _modelRestTaken = false;

    VehicleController* _owner = nullptr;
    AxleSet* _set = nullptr;
    bool _grounded = false;
    RayHit _hit;
    float _compression = 0;
    float _hitDistance = 0;
    float _load = 0;
    float _omega = 0;
    float _spin = 0;            // accumulated rotation for the model (radians)
    float _slipRatio = 0;
    float _slipAngle = 0;
    float _steer = 0;
    float _driveTorque = 0;
    float _appliedBrake = 0;
    bool _locked = false;
    float _fx = 0, _fy = 0;
    float _absFactor = 1.0f;    // anti-lock release, 1 = full brake allowed
    float _extraBrake = 0;      // stability control's single-wheel braking (N m)
    // Contact frame of the current step.
    Vec3 _point{0}, _normal{0, 1, 0}, _forward{0, 0, 1}, _sideDir{1, 0, 0}, _mount{0};
    float _vLong = 0, _vLat = 0;
    float _fxSum = 0, _fySum = 0;
    int _samples = 0;
    RigidBody* _groundBody = nullptr;
    RigidBody* _body = nullptr;
};

}  // namespace platform
