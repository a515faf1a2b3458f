#pragma once
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {

class PhysicsWorld;
class RigidBody;
struct JointProxy;

enum class JointAxis { X = 0, Y = 1, Z = 2 };
enum class AxisMotion { Locked, Limited, Free };

// Ties this object's body to a connected body (or to the world when none) with each of the three
// linear and three angular motions locked, limited or free, in this object's local axes. The
// pose at the moment of connecting (or changing a motion) is the rest pose. The joint breaks for
// good when its force or torque exceeds the break values.
class SixAxisJoint : public Component {
public:
    ~SixAxisJoint() override;

    RigidBody* ConnectedBody() const { return _connected.Get(); }
    void SetConnectedBody(RigidBody* body);

    // The joint point in this object's local space.
    const Vec3& Anchor() const { return _anchor; }
    void SetAnchor(const Vec3& local);

    AxisMotion LinearMotion(JointAxis axis) const { return _linear[static_cast<int>(axis)]; }
    void SetLinearMotion(JointAxis axis, AxisMotion motion);
    void SetLinearMotions(AxisMotion motion);
    AxisMotion AngularMotion(JointAxis axis) const { return _angular[static_cast<int>(axis)]; }
    void SetAngularMotion(JointAxis axis, AxisMotion motion);
    void SetAngularMotions(AxisMotion motion);

    // Limits for Limited motions: metres either side of rest, degrees either side of rest.
    float LinearLimit() const { return _linearLimit; }
    void SetLinearLimit(float metres);
    float AngularLimit(JointAxis axis) const { return _angularLimit[static_cast<int>(axis)]; }
    void SetAngularLimit(JointAxis axis, float degrees);

    // Infinite by default.
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float newtons);
    float BreakTorque() const { return _breakTorque; }
    void SetBreakTorque(float newtonMetres);
    bool IsBroken() const { return _broken; }
    // Force and torque the joint applied on this body in the last step.
    Vec3 AppliedForce() const;
    Vec3 AppliedTorque() const;

    // Whether the two connected bodies collide with each other (off by default).
    bool CollisionBetweenBodies() const { return _collideConnected; }
    void SetCollisionBetweenBodies(bool collide);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    void Changed();

    PhysicsWorld* _world = nullptr;
    JointProxy* _proxy = nullptr;
    Ref<RigidBody> _connected;
    bool _connectedWanted = false;  // a body was connected: while it is gone the joint holds nothing
    Vec3 _anchor{0};
    AxisMotion _linear[3] = {AxisMotion::Locked, AxisMotion::Locked, AxisMotion::Locked};
    AxisMotion _angular[3] = {AxisMotion::Locked, AxisMotion::Locked, AxisMotion::Locked};
    float _linearLimit = 0.1f;
    float _angularLimit[3] = {10.0f, 10.0f, 10.0f};
    float _breakForce = std::numeric_limits<float>::infinity();
    float _breakTorque = std::numeric_limits<float>::infinity();
    bool _broken = false;
    bool _collideConnected = false;
};

}  // namespace platform
