#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {

class NavMeshSurface;

// Walks its object over a navigation mesh toward a destination. Each frame it plans the way from
// where it stands, works out the velocity it would like (DesiredVelocity: along the way at Speed,
// none within StoppingDistance of the end), and, when it updates the position, moves the object
// by that velocity kept on the mesh. A velocity set from outside (root motion) replaces the
// desired one for the next move.
class NavMeshAgent : public Component {
public:
    float Speed = 1.5f;
    float Acceleration = 8.0f;
    float StoppingDistance = 0.2f;
    bool UpdatePosition = true;

    // False when the destination or the agent is off every mesh.
    bool SetDestination(const Vec3& destination);
    // In world space, wherever the surface has moved since it was set.
    Vec3 Destination() const;
    bool HasPath() const { return _hasPath; }
    void ResetPath();
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped) { _stopped = stopped; }

    const Vec3& DesiredVelocity() const { return _desired; }
    const Vec3& Velocity() const { return _velocity; }
    void SetVelocity(const Vec3& velocity);
    // Along the way, or 0 without one.
    float RemainingDistance() const { return _remaining; }
    // The way's corners from the last plan.
    const std::vector<Vec3>& Corners() const { return _corners; }
    // Puts the agent on the mesh at the position at once.
    void Warp(const Vec3& position);

    void OnLateFrame() override;

private:
    NavMeshSurface* Surface();
    void Plan();

    Ref<NavMeshSurface> _surface;
    // On the surface, in its own frame, so it moves with it.
    Vec3 _destination{0};
    bool _hasPath = false;
    bool _stopped = false;
    Vec3 _desired{0};
    Vec3 _velocity{0};
    Vec3 _override{0};
    bool _hasOverride = false;
    float _remaining = 0;
    std::vector<Vec3> _corners;
};

}  // namespace platform
