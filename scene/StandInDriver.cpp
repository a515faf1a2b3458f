/*
 * Moves its object along linked waypoints and registers that object as the streaming focus for as
 * long as it is enabled. OnFrame only finds the start; from then on OnPhysicsStep does the
 * driving, with _current as the waypoint last reached and _target as the one ahead. An empty
 * _target means the lane has no continuation yet and is looked up again on each step.
 */
#include "scene/StandInDriver.h"

#include "ZR/ZRManager.h"
#include "ZR/ZRStreamingFocus.h"
#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "traffic/TrafficWaypoint.h"

using platform::Vec3;

static constexpr int kTurnRoundSteps = 150;  // 3 s of physics steps

void StandInDriver::OnEnabled() { ZRStreamingFocus::Set(Object()); }
void StandInDriver::OnDisabled() { ZRStreamingFocus::Clear(Object()); }

void StandInDriver::OnFrame() {
    // Tried again each frame until the world can name a spawn waypoint; once _current is set, this
    // does nothing more.
    if (!StartAtSpawn || _current) return;
    ZRManager* world = ZRManager::Instance();
    if (world && world->IsReady() && world->SpawnWaypoint()) StartAt(world->SpawnWaypoint());
}

void StandInDriver::StartAt(TrafficWaypoint* waypoint) {
    _current = waypoint;
    // Null clears both waypoints, which stops the driving but leaves the object where it stands.
    _target = waypoint ? waypoint->DestinationAt(0) : nullptr;
    if (waypoint) GetTransform().SetPositionAndRotation(waypoint->Transf().Position(), waypoint->Transf().Rotation());
}

void StandInDriver::OnPhysicsStep() {
    if (!_current) return;
    // The distance still to cover in this step: 25 m/s over 0.02 s is 0.5 m. If the target is 0.2
    // m away, the other 0.3 m is driven along the next lane, so speed stays even across waypoints.
    float remaining = Speed * platform::FrameTime::Delta();
    platform::Transform& t = GetTransform();
    // Bounded, so lanes of zero length joined in a ring cannot hold the frame.
    for (int hops = 0; remaining > 0 && hops < 64; ++hops) {
        TrafficWaypoint* target = _target.Get();
        if (!target) {
            // The lane ends here for now; it goes on once the next cell links it.
            target = _current->DestinationAt(0);
            _target = target;
            if (!target) {
                ++_waitingSteps;
                // Without an opposite lane the count runs on, so the turn comes as soon as one is
                // linked.
                if (++_waitingHere >= kTurnRoundSteps && _current->Opposite) {
                    _waitingHere = 0;
                    StartAt(_current->Opposite.Get());
                }
                return;
            }
            _waitingHere = 0;
        }
        Vec3 pos = t.Position();
        Vec3 to = target->Transf().Position() - pos;
        float dist = glm::length(to);
        if (dist <= remaining) {
            t.SetPosition(target->Transf().Position());
            remaining -= dist;
            _travelled += dist;
            _current = target;
            _target = target->DestinationAt(0);
        } else {
            Vec3 dir = to / dist;
            // The height is left out of the facing, so the body stays level on slopes while its
            // position still climbs.
            t.SetPositionAndRotation(pos + dir * remaining, platform::QuatLookRotation(Vec3(dir.x, 0, dir.z)));
            _travelled += remaining;
            remaining = 0;
        }
    }
}
