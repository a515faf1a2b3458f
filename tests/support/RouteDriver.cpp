/*
 * Turns a goal into pedal and steering values on each GetInput call. DriveTo sets a fixed point
 * and FollowRoute clears it, so whether _point holds a value picks the mode. In route mode
 * RouteAim keeps _chain as a queue of lane waypoints: it drops the passed ones, has PlanChain
 * rebuild the queue when it runs out or the player's cell changes, and returns the position to
 * steer at. Both modes then share one speed control. `truck` has to be set first, or all four
 * outputs stay zero.
 */
#include "support/RouteDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ZR/ZRCell.h"
#include "ZR/ZRManager.h"
#include "ZR/ZRPlayer.h"
#include "platform/core/SceneObject.h"
#include "support/LaneSteering.h"
#include "traffic/TrafficWaypoint.h"
#include "vehicle/VehicleInputManager.h"

using platform::Vec3;

namespace {
// Throttle per unit of missing speed: 2 below the wanted speed gives 2 * 0.5 = 1, full throttle.
constexpr float kThrottleGain = 0.5f;
constexpr float kMinAim = 9.0f;
// Less than kMinAim, so a waypoint 4 to 9 m ahead stays in the chain but is no longer steered at;
// the aim moves on before the waypoint is dropped.
constexpr float kPassed = 4.0f;
constexpr size_t kOnwardHops = 12;

float Flat(const Vec3& d) { return std::sqrt(d.x * d.x + d.z * d.z); }
}  // namespace

void RouteDriver::DriveTo(const Vec3& point, float radius) {
    _point = point;
    _radius = radius;
    // GetInput latches arrival, so a second trip would brake at once if this were not cleared.
    _arrived = false;
    Stopping = false;
}

void RouteDriver::FollowRoute(TrafficWaypoint* from) {
    _point.reset();
    _arrived = false;
    _chain.clear();
    _chainCell.clear();
    // Without a start the chain stays empty, and RouteAim looks for one with NearestLaneAhead.
    if (from) _chain.emplace_back(from);
    Stopping = false;
}

TrafficWaypoint* RouteDriver::RouteLane() const {
    VehicleInputManager* v = truck.Get();
    return v ? LaneTowardRoute(*v, false) : nullptr;
}

TrafficWaypoint* RouteDriver::NearestLaneAhead(VehicleInputManager& v) const { return LaneTowardRoute(v, true); }

TrafficWaypoint* RouteDriver::LaneTowardRoute(VehicleInputManager& v, bool ahead) const {
    ZRManager* zr = ZRManager::Instance();
    ZRPlayer* player = ZRPlayer::Instance();
    ZRCell* here = player ? player->Cell() : nullptr;
    if (!zr || !here) return v.Waypoint();
    // The exits through which the route leaves this cell (any exit without a route).
    std::vector<TrafficWaypoint*> exits;
    if (zr->RouteTarget())
        for (const auto& node : zr->RouteTarget()->path)
            if (node.X == here->X() && node.Y == here->Y())
                for (const auto& e : here->ExitSlots(node.exit))
                    if (e) exits.push_back(e.Get());
    const platform::Transform& t = v.GetTransform();
    // Not right under the truck nor behind it; the fewest hops to the route's exit, then the
    // nearest.
    TrafficWaypoint* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (TrafficWaypoint* w : here->Object()->GetComponentsInChildren<TrafficWaypoint>()) {
        Vec3 d = w->Transf().Position() - t.Position();
        d.y = 0;
        // The 6 m limit also keeps normalize away from a zero vector. The -0.2 still admits
        // waypoints slightly behind square, up to about 100 degrees off the nose.
        if (Flat(d) < 6 || (ahead && glm::dot(glm::normalize(d), t.Forward()) < -0.2f)) continue;
        // With no exits to reach, every candidate has 0 hops and distance alone decides. Otherwise
        // the maximum stands for "no way found" and drops the candidate below.
        float hops = exits.empty() ? 0 : std::numeric_limits<float>::max();
        for (TrafficWaypoint* e : exits) {
            if (e == w) {
                hops = 0;
                continue;
            }
            auto path = TrafficWaypoint::FindPath(w, e);
            // Only a way that stays in this cell: not out through another exit and back.
            if (!path || std::any_of(path->begin(), path->end(), [here](TrafficWaypoint* p) {
                    return p->Object()->GetComponentInParent<ZRCell>() != here;
                }))
                continue;
            hops = std::min(hops, static_cast<float>(path->size()));
        }
        if (hops == std::numeric_limits<float>::max()) continue;
        // Hops outweigh distance while distances stay under 1000 m: 2 hops at 30 m score 2030 and
        // beat 3 hops at 7 m, 3007.
        const float score = hops * 1000 + Flat(d);
        if (score >= bestScore) continue;
        bestScore = score;
        best = w;
    }
    return best ? best : v.Waypoint();
}

void RouteDriver::PlanChain(VehicleInputManager& v, TrafficWaypoint* start) {
    _chain.clear();
    if (!start) return;
    std::vector<TrafficWaypoint*> chain;
    ZRManager* zr = ZRManager::Instance();
    ZRPlayer* player = ZRPlayer::Instance();
    ZRCell* here = player ? player->Cell() : nullptr;
    if (zr && here && zr->RouteTarget()) {
        const auto& path = zr->RouteTarget()->path;
        // The last cell of the path is left out, as the route does not leave it; there the chain
        // just follows the lane from the start.
        for (size_t k = 0; k + 1 < path.size(); ++k) {
            if (path[k].X != here->X() || path[k].Y != here->Y()) continue;
            // The way to the exit through which the route leaves this cell.
            for (const auto& exit : here->ExitSlots(path[k].exit)) {
                auto found = TrafficWaypoint::FindPath(start, exit.Get());
                // An exit side can have several lanes; the one with the shortest path from the
                // start wins.
                if (found && (chain.empty() || found->size() < chain.size())) chain = *found;
            }
            break;
        }
    }
    if (chain.empty()) chain.push_back(start);
    // Goes on beyond the exit along first destinations, so that there is still something to aim at
    // while the truck crosses into the next cell.
    for (TrafficWaypoint* w = chain.back()->DestinationAt(0); w && chain.size() < 64 && _chain.size() < kOnwardHops;
         w = w->DestinationAt(0)) {
        // A lane that leads back into the chain would otherwise be added round and round.
        if (std::find(chain.begin(), chain.end(), w) != chain.end()) break;
        chain.push_back(w);
        if (chain.size() > 40) break;
    }
    for (TrafficWaypoint* w : chain) _chain.emplace_back(w);
    (void)v;
}

Vec3 RouteDriver::RouteAim(VehicleInputManager& v) {
    const platform::Transform& t = v.GetTransform();
    ZRPlayer* player = ZRPlayer::Instance();
    const std::string cell = player && player->Cell() ? player->Cell()->GetKey() : "";
    // Waypoints passed drop off the front.
    while (!_chain.empty()) {
        TrafficWaypoint* w = _chain.front().Get();
        if (!w) {
            _chain.erase(_chain.begin());
            continue;
        }
        Vec3 d = w->Transf().Position() - t.Position();
        d.y = 0;
        // The dot product catches a waypoint passed wide, which never came within 4 m. Only the
        // front is tested, so the order of the chain is kept.
        if (Flat(d) < kPassed || glm::dot(d, t.Forward()) < 0) _chain.erase(_chain.begin());
        else break;
    }
    // Planned again in each new cell, from where the chain has got to.
    if (_chain.empty() || cell != _chainCell) {
        // Starting from the front waypoint keeps the truck on the lane it is already driving; a
        // new lane is searched for only when none is left.
        TrafficWaypoint* start = !_chain.empty() ? _chain.front().Get() : NearestLaneAhead(v);
        _chainCell = cell;
        PlanChain(v, start);
    }
    for (const auto& ref : _chain) {
        TrafficWaypoint* w = ref.Get();
        if (!w) continue;
        Vec3 d = w->Transf().Position() - t.Position();
        if (Flat(d) > kMinAim && glm::dot(d, t.Forward()) > 0) return w->Transf().Position();
    }
    // Nothing suitable in the chain: hold the present heading.
    return t.Position() + t.Forward() * 20.0f;
}

void RouteDriver::GetInput(float& throttle, float& brake, float& steering, float& handbrake) {
    throttle = brake = steering = handbrake = 0;
    VehicleInputManager* v = truck.Get();
    if (!v) return;
    const float speed = v->Velocity();
    float want = Cruise;
    if (_point) {
        Vec3 d = *_point - v->GetTransform().Position();
        // Height is ignored, so a point above or below the truck still counts as reached.
        if (Flat(d) < _radius) _arrived = true;
        steering = SteerToward(*v, *_point);
        // Slow on the last stretch so the stop lands where it should.
        want = std::min(Cruise, std::max(1.5f, Flat(d) * 0.4f));
    } else {
        steering = SteerToward(*v, RouteAim(*v));
    }
    if (Stopping || _arrived) {
        // The handbrake holds it: braking at a standstill would put an automatic in reverse.
        brake = speed > 0.3f ? 1.0f : 0.0f;
        handbrake = 1;
        return;
    }
    // Slower in bends: at a cruise of 8, steering of 0.5 leaves 6.
    want -= 4.0f * std::abs(steering);
    // Keeps the truck creeping when a sharp turn or the last stretch would take the target to
    // nothing: 4 at full lock gives 0, raised to 2.
    want = std::max(want, 2.0f);
    throttle = std::clamp((want - speed) * kThrottleGain, 0.0f, 1.0f);
    // Between the wanted speed and 2 above it neither pedal is pressed, which keeps them from
    // alternating. With 6 wanted, throttle ends at 6 and braking starts above 8.
    brake = speed > want + 2.0f ? 0.4f : 0.0f;
}
