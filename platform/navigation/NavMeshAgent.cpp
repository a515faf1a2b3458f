/*
 * Steers an object along a route that is planned afresh in every late frame with time passing.
 * Plan turns the position and destination into corners, remaining distance and desired velocity;
 * OnLateFrame then eases the real velocity toward that, or takes the one set from outside, and
 * moves the object. Distances and steering are horizontal, and height comes from the surface.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavMeshSurface.h"

namespace platform {

NavMeshSurface* NavMeshAgent::Surface() {
    NavMeshSurface* s = _surface.Get();
    // The remembered surface serves as long as it has a mesh; otherwise one is looked up at the
    // agent's position, and again on the next call if none is found.
    if (!s || !s->HasMesh()) {
        s = NavMeshSurface::At(GetTransform().Position());
        _surface = s;
    }
    return s;
}

Vec3 NavMeshAgent::Destination() const {
    NavMeshSurface* s = _surface.Get();
    return s ? s->ToWorld(_destination) : _destination;
}

bool NavMeshAgent::SetDestination(const Vec3& destination) {
    NavMeshSurface* surface = Surface();
    Vec3 onMesh;
    // Returning here leaves an earlier destination and path in force. True means the destination
    // is on a mesh, not that Plan found a way to it.
    if (!surface || !surface->NearestPoint(destination, onMesh)) return false;
    _destination = surface->ToSurface(onMesh);
    _hasPath = true;
    Plan();
    return true;
}

void NavMeshAgent::ResetPath() {
    _hasPath = false;
    _corners.clear();
    _remaining = 0;
    _desired = Vec3(0);
}

void NavMeshAgent::SetVelocity(const Vec3& velocity) {
    // Holds for one late frame: OnLateFrame clears the flag when it uses the velocity. A frame
    // without elapsed time returns earlier and keeps it.
    _override = velocity;
    _hasOverride = true;
}

void NavMeshAgent::Warp(const Vec3& position) {
    NavMeshSurface* surface = Surface();
    Vec3 p = position;
    if (surface) surface->NearestPoint(position, p);
    GetTransform().SetPosition(p);
    _velocity = Vec3(0);
    if (_hasPath) Plan();
}

void NavMeshAgent::Plan() {
    NavMeshSurface* surface = Surface();
    const Vec3 pos = GetTransform().Position();
    // Zeroed first, so that each early return below leaves the agent wanting to stand still.
    _desired = Vec3(0);
    _remaining = 0;
    if (!surface || !_hasPath || !surface->FindPath(pos, surface->ToWorld(_destination), _corners)) {
        _corners.clear();
        return;
    }
    Vec3 last = pos;
    for (const Vec3& c : _corners) {
        _remaining += glm::length(Vec3(c.x - last.x, 0, c.z - last.z));
        last = c;
    }
    // Tested after the sum, so a stopped agent still reports its remaining distance.
    if (_stopped || _remaining <= StoppingDistance) return;
    // Head for the first corner not yet reached.
    for (const Vec3& c : _corners) {
        Vec3 to(c.x - pos.x, 0, c.z - pos.z);
        float d = glm::length(to);
        // Skips the corner at the agent's own feet, and keeps the division below away from zero.
        if (d > 0.05f) {
            _desired = to / d * Speed;
            return;
        }
    }
}

void NavMeshAgent::OnLateFrame() {
    const float dt = FrameTime::Delta();
    if (dt <= 0) return;
    if (_hasPath) Plan();
    const bool outside = _hasOverride;
    _hasOverride = false;
    if (!_hasPath && !outside) {
        _velocity = Vec3(0);
        return;
    }
    if (outside) {
        _velocity = _override;
    } else {
        // On its own the agent speeds up and slows down at Acceleration.
        Vec3 change = _desired - _velocity;
        float max = Acceleration * dt;
        // At 8 m/s² and a 0.02 s frame the change is at most 0.16 m/s, so reaching 1.5 m/s from
        // rest takes 10 frames.
        if (glm::length(change) > max) change = glm::normalize(change) * max;
        _velocity += change;
    }
    if (!UpdatePosition) return;
    NavMeshSurface* surface = Surface();
    Transform& t = GetTransform();
    const Vec3 from = t.Position();
    const Vec3 to = from + Vec3(_velocity.x, 0, _velocity.z) * dt;
    t.SetPosition(surface ? surface->MoveAlongSurface(from, to) : to);
}

}  // namespace platform
