#pragma once
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/physics/PhysicsLayers.h"

namespace platform {
class SceneObject;
}

// The chase camera: eases in behind the target's direction of travel at Distance and Height,
// looks at a point above it, orbits with a drag that starts in the middle of the screen, and is
// pulled in by walls between the target and where it wants to be. Works after the frame's updates.
class CameraSmoothFollow : public platform::Component {
public:
    platform::Ref<platform::SceneObject> Target;
    float Distance = 10;
    float Height = 5;
    float TargetHeightRatio = 0.5f;
    float HeightDamping = 2;
    float RotationDamping = 3;
    bool FollowVelocity = true;
    float VelocityDamping = 5;
    bool Orbit = true;
    bool AutoRotateBack = true;
    platform::LayerMask CollisionLayers = 0;
    float FOV = 45;

    // Snaps into place behind the target.
    void Reset();
    // Keeps an orbited view (set in reverse gear); clears the "orbited" mark.
    void SetLockWhenOrbited(bool lock);
    bool LockWhenOrbited() const { return _lockWhenOrbited; }
    float WantedDistance() const { return _wantedDistance; }
    float CurrentDistance() const { return _dist; }
    float WantedRotationAngle() const { return _wantedRotationAngle; }

    void OnEnabled() override;
    void OnStarted() override;
    void OnLateFrame() override;
    // The target's last position moves with the world, so the view does not swing round.
    void OnWorldShifted(const platform::Vec3& offset) override;

private:
    void Step(float dt);
    void ReadOrbit(float& yaw, float dt);
    void Probe(const platform::Vec3& target, float yaw);
    bool IsCarriedByTarget(platform::SceneObject* object) const;

    platform::Vec3 _lastPos{0};
    platform::Vec3 _currentVelocity{0};
    float _wantedRotationAngle = 0;
    float _mouseX = 0;
    float _mouseY = 0;
    // No orbit yet: the view must not turn toward an orbit yaw of 0 in the first seconds of a run.
    double _orbitTime = -std::numeric_limits<double>::infinity();
    bool _orbitActive = false;
    int _orbitFingerId = -1;
    bool _lockWhenOrbited = false;
    bool _orbited = false;
    float _dist = 0;
    float _wantedDistance = 0;
    float _wantedHeight = 0;
    float _sensitivity = 768;
    platform::Vec2 _lastTouchPos{0};
};
