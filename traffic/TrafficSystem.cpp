/*
 * Moves cars between two lists, the inactive _available and the active _running, and never creates
 * or destroys one. A self-renewing timer drives spawning: it walks the waypoint graph ahead of and
 * behind the player into _spawns, then pairs random points with random cars. Retiring runs apart
 * from it, on the physics step, and hands back at most one car per interval. Neither moves a car
 * without the player's vehicle. Cars return to the pool through RemoveRunning, which keeps a car
 * from being in both lists.
 */
#include "traffic/TrafficSystem.h"

#include <algorithm>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "scene/CarGameManager.h"
#include "traffic/SimpleTraffic.h"
#include "traffic/TrafficWalkGuard.h"
#include "traffic/TrafficWaypoint.h"

using platform::SceneObject;
using platform::Transform;
using platform::Vec3;

namespace {

// Accepts null, so the result of a weak handle can be passed in unchecked.
SimpleTraffic* CarOf(SceneObject* car) { return car ? car->GetComponent<SimpleTraffic>() : nullptr; }

float DistanceSq(const Vec3& a, const Vec3& b) { return glm::dot(a - b, a - b); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle

void TrafficSystem::OnCreated() {
    _instance = this;
    ZRTrafficRelease::Register(this);
    for (auto& v : Vehicles) {
        SceneObject* car = v.Get();
        if (!car) continue;
        car->SetActive(false);
        _available.push_back(car);
    }
    // The first tick comes after a fixed delay, whatever TickInterval says.
    _spawnTimer = After(kFirstTick, [this] { OnSpawnTimer(); });
}

void TrafficSystem::OnDestroyed() {
    _spawnTimer.Cancel();
    ZRTrafficRelease::Unregister(this);
    // A newer system may have taken the slot already; only the current holder clears it.
    if (_instance.Get() == this) _instance.Reset();
}

Transform* TrafficSystem::PlayerVehicle() {
    // The vehicle is looked up again only while the handle is empty, so one that appears late or
    // is replaced after its destruction is still found.
    if (!_vehicle)
        if (auto* manager = dynamic_cast<CarGameManager*>(GameManager::Instance())) _vehicle = manager->LocalVehicle();
    SceneObject* vehicle = _vehicle.Get();
    return vehicle ? &vehicle->GetTransform() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Taking cars back

void TrafficSystem::RemoveRunning(SceneObject* car) {
    if (!car) return;
    auto it = std::find_if(_running.begin(), _running.end(), [car](const auto& r) { return r.Get() == car; });
    // Without this check a second call for the same car would put it into the pool twice, and two
    // spawns could then draw it.
    if (it == _running.end()) return;  // pooled already
    _running.erase(it);
    _available.push_back(car);
    if (SimpleTraffic* traffic = CarOf(car)) traffic->Reset();
    car->SetActive(false);
}

void TrafficSystem::RemoveAll(bool (*match)(SimpleTraffic&, Transform*), Transform* cell) {
    // Gathered first: the running list must not change while it is read.
    _tempList.clear();
    for (auto& r : _running) {
        SceneObject* car = r.Get();
        SimpleTraffic* traffic = CarOf(car);
        // A car without SimpleTraffic can't be asked, so it is taken back whatever the predicate
        // says.
        if (car && (!traffic || match(*traffic, cell))) _tempList.push_back(car);
    }
    for (SceneObject* car : _tempList) RemoveRunning(car);
    _tempList.clear();
}

void TrafficSystem::Clear() {
    RemoveAll([](SimpleTraffic&, Transform*) { return true; }, nullptr);
}

void TrafficSystem::ReleaseCell(Transform& cell) {
    RemoveAll([](SimpleTraffic& car, Transform* c) { return car.IsDepending(*c); }, &cell);
}

void TrafficSystem::Suspend() {
    // Stops only the spawn tick; retiring hangs on the physics step and is not touched here.
    _spawnTimer.Cancel();
    for (auto& r : _running)
        if (SimpleTraffic* traffic = CarOf(r.Get())) traffic->Suspend();
}

void TrafficSystem::Resume() {
    // A tick still pending would make two.
    _spawnTimer.Cancel();
    _spawnTimer = After(TickInterval, [this] { OnSpawnTimer(); });
    for (auto& r : _running)
        if (SimpleTraffic* traffic = CarOf(r.Get())) traffic->Resume();
}

void TrafficSystem::OnPhysicsStep() {
    const double now = platform::FrameTime::Now();
    if (now < _nextRemove) return;
    _nextRemove = now + kRemoveInterval;
    RetireOne();
}

void TrafficSystem::RetireOne() {
    Transform* player = PlayerVehicle();
    if (!player) return;
    const Vec3 at = player->Position();
    const double now = platform::FrameTime::Now();
    for (auto& r : _running) {
        SceneObject* car = r.Get();
        SimpleTraffic* traffic = CarOf(car);
        // Nobody sees a car go.
        if (!car || (traffic && traffic->Visible())) continue;
        const Transform& t = car->GetTransform();
        const bool far = DistanceSq(t.Position(), at) > RemoveDistance * RemoveDistance;
        // Negative when the player lies behind the car's nose. With the default of -90, a car 100
        // ahead of the player and driving the same way gives -100 and goes; one 100 behind and
        // driving toward the player gives +100 and stays.
        const bool passed = glm::dot(at - t.Position(), t.Forward()) < RemoveOtherDirection;
        // A negative StoppedSince means the car is not standing.
        const bool stuck = traffic && traffic->StoppedSince() >= 0 && now - traffic->StoppedSince() > StuckTime;
        if (far || passed || stuck) {
            if (!far && !passed) ++_stuckRetired;
            RemoveRunning(car);
            // Leaving at once is required: RemoveRunning has just erased from the list this loop
            // iterates over.
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Spawning

void TrafficSystem::OnSpawnTimer() {
    ++_ticks;
    _spawns.clear();
    // Renewed before the early returns below, so a tick that finds nothing doesn't end the cycle.
    _spawnTimer = After(TickInterval, [this] { OnSpawnTimer(); });
    _freeVehicles = VehicleLimit - static_cast<int>(_running.size());
    Transform* player = PlayerVehicle();
    GameManager* manager = GameManager::Instance();
    TrafficWaypoint* start = manager ? manager->GetPlayerVehicleWaypoint() : nullptr;
    if (_freeVehicles > 0 && player && start) {
        FindSpawns(start, *player, 0);
        // Ahead lies in the cameras' view, behind mostly not: the lane back from the player's
        // waypoint, for cars that come up behind the player.
        if (TrafficWaypoint* back = start->Opposite.Get()) {
            // Both walks add to the same _spawns under the same limit: when the first has filled
            // it, this one ends at its first waypoint.
            _walkingBehind = true;
            FindSpawns(back, *player, 0);
            _walkingBehind = false;
        }
    }
    if (_spawns.empty()) return;
    platform::Random& random = platform::Random::Shared();
    // Fixed before the loop, and a rejected point uses up an attempt. With a limit of 5 and 3 cars
    // running there are two attempts, so one unsafe point leaves at most one new car.
    const int attempts = VehicleLimit - static_cast<int>(_running.size());
    for (int i = 0; i < attempts && !_available.empty() && !_spawns.empty(); ++i) {
        const int k = random.RangeInt(0, static_cast<int>(_spawns.size()));
        Transform* at = _spawns[k];
        _spawns.erase(_spawns.begin() + k);
        // Tested again although the walk did so: a car started earlier in this loop may now stand
        // within 8 of this point.
        if (!IsSafeSpawn(*at)) continue;
        const int c = random.RangeInt(0, static_cast<int>(_available.size()));
        SceneObject* car = _available[c].Get();
        _available.erase(_available.begin() + c);
        if (car) Spawn(*at, car);
    }
}

void TrafficSystem::Spawn(Transform& at, SceneObject* car) {
    SimpleTraffic* traffic = CarOf(car);
    const float lift = traffic ? traffic->GroundOffset : 0;
    // Placed, resumed and painted while still inactive, so the car is never active at its old
    // place or in its old colour.
    car->GetTransform().SetPositionAndRotation(at.Position() + Vec3(0, lift, 0), at.Rotation());
    if (traffic) traffic->Resume();
    // Keeps half the speed the body still reports, turned to the new heading: 10 becomes 5
    // straight ahead.
    if (auto* body = car->GetComponent<platform::RigidBody>())
        body->SetVelocity(car->GetTransform().Forward() * (glm::length(body->Velocity()) * 0.5f));
    if (!BodyColors.empty() && traffic && traffic->Body) {
        const int pick = platform::Random::Shared().RangeInt(0, static_cast<int>(BodyColors.size()));
        traffic->Body->SetMaterial(BodyColors[pick], traffic->BodyColorSlot);
    }
    car->SetActive(true);
    _running.push_back(car);
}

// Appends to _spawns without clearing it, which lets the two walks of a tick add up; the timer
// clears it beforehand. The returned reference changes with the next walk.
const std::vector<Transform*>& TrafficSystem::FindSpawns(TrafficWaypoint* start, Transform& player, float distance) {
    TrafficWalkGuard guard;
    Walk(start, player, distance, guard, 0);
    return _spawns;
}

// Follows a single lane in the loop and recurses only at junctions. d and nextSpawn are passed by
// value, so each branch keeps its own spacing, while the guard is shared by all of them. With the
// defaults and waypoints 20 apart, the points offered lie at 60 and 100, and the walk ends at 120.
void TrafficSystem::Walk(TrafficWaypoint* w, Transform& player, float d, TrafficWalkGuard& guard, float nextSpawn) {
    // A waypoint of a cell gone back to its pool leads nowhere.
    if (!w || !w->Object()->ActiveInHierarchy() || w->Object()->CompareTag("NoTraffic") || w->SpeedLimit < 0) return;
    // A branch goes on past a spawn point it took, to the next one SpawnSpacing further on: one
    // point per branch could not keep a pool of more than a handful of cars going.
    auto take = [&](TrafficWaypoint* at, bool oppositeHidden) {
        AddSpawn(at, player, oppositeHidden);
        // Moves on even when AddSpawn refused both lanes, so the next try is a full SpawnSpacing
        // away.
        nextSpawn = d + SpawnSpacing;
    };
    for (;;) {
        // As branches share the guard, one that reaches a waypoint no further along than the last
        // visit stops there instead of walking the same road again.
        if (!guard.Step(w, d)) return;
        // One place can yield two points, one per lane, hence the half: with 2 free cars the walk
        // stops at 4 points.
        if (static_cast<int>(_spawns.size()) / 2 >= _freeVehicles) return;
        if (d > SpawnDistance && d >= nextSpawn) {
            // Past twice the spawn distance with nothing found, the sight test here is dropped for
            // one last try; IsSafeSpawn still refuses a point that is seen.
            if (!CheckSpawnRay || (d > 2 * SpawnDistance && _spawns.empty())) {
                take(w, false);
            } else if (d > 2 * SpawnDistance) {
                return;
            } else if (!IsPlayerVisible(player, w->Transf())) {
                take(w, true);
            }
        }
        if (d > 2 * SpawnDistance) return;
        TrafficWaypoint* first = w->DestinationAt(0);
        const int count = w->DestinationCount();
        if (count == 0 || !first) return;
        if (count > 1) {
            for (int i = 0; i < count; ++i)
                if (TrafficWaypoint* next = w->DestinationAt(i))
                    Walk(next, player, d + CalcSimpleDistance(next->Transf().Position(), w->Transf().Position()), guard,
                         nextSpawn);
            return;
        }
        d += CalcSimpleDistance(first->Transf().Position(), w->Transf().Position());
        // With CheckSpawnRay on, a hidden waypoint can be taken well before SpawnDistance. take
        // has then raised nextSpawn, so the top of the loop doesn't take the same waypoint again.
        if (d > kNearHidden && d >= nextSpawn && CheckSpawnRay && !IsPlayerVisible(player, first->Transf())) {
            w = first;
            take(w, true);
            continue;
        }
        w = first;
    }
}

// Adds the waypoint's own lane, the opposite one, both or neither; each lane has to pass
// IsSafeSpawn by itself.
void TrafficSystem::AddSpawn(TrafficWaypoint* w, Transform& player, bool oppositeHidden) {
    // Behind the player only the lane that leads toward it: a car there driving away would be
    // retired as soon as it started.
    if (!_walkingBehind && IsSafeSpawn(w->Transf())) _spawns.push_back(&w->Transf());
    TrafficWaypoint* opposite = w->Opposite.Get();
    if (!opposite || !IsSafeSpawn(opposite->Transf())) return;
    if (oppositeHidden && IsPlayerVisible(player, opposite->Transf())) return;
    _spawns.push_back(&opposite->Transf());
}

bool TrafficSystem::IsSafeSpawn(Transform& spawn) {
    if (spawn.Object().CompareTag("NoTraffic")) return false;
    const Vec3 at = spawn.Position();
    for (auto& r : _running)
        if (SceneObject* car = r.Get(); car && DistanceSq(car->GetTransform().Position(), at) < kCarClearanceSq) return false;
    Transform* player = PlayerVehicle();
    if (!player) return false;
    // Not on top of the player, and not where it would be retired at once.
    const float d2 = DistanceSq(player->Position(), at);
    // With the defaults the point must be more than 10 and at most 140 from the player.
    if (d2 <= kPlayerClearanceSq || d2 > RemoveDistance * RemoveDistance) return false;
    // A car never appears where a camera would see it appear.
    return !IsPlayerVisible(*player, spawn);
}

bool TrafficSystem::IsPlayerVisible(Transform& player, Transform& spawn) {
    if (platform::Renderer* renderer = platform::Renderer::Current())
        return renderer->IsSeenByAnyCamera(CarBounds.Transformed(spawn.LocalToWorld()), CarLayer);
    platform::PhysicsWorld* world = platform::PhysicsWorld::Find();
    // With nothing to test against, the point counts as seen, so no car is started there.
    if (!world) return true;
    const Vec3 from = spawn.Position();
    const Vec3 to = player.Position() - from;
    // The ray ends 1 short of the player's position; a point closer than that counts as seen.
    const float length = glm::length(to) - 1;
    if (length <= 0) return true;
    platform::QueryFilter filter;
    filter.layers = SpawnOcclusionMask;
    platform::RayHit hit;
    return !world->Raycast(from, to, length, hit, filter);
}

// Sums the x and z offsets and ignores height, so diagonals come out longer than they are: 3
// across and 4 along give 7, not 5. Spawn distances along a walk are measured this way, whereas
// the clearance checks use straight lines.
float TrafficSystem::CalcSimpleDistance(const Vec3& a, const Vec3& b) { return std::abs(a.x - b.x) + std::abs(a.z - b.z); }
