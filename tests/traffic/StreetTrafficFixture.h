#pragma once
// The driving scene with the street-traffic scene on top, and what the traffic tests look at:
// the running cars, their footprints and whether they keep to their lanes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ZR/ZRCell.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "driving/DrivingFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "traffic/SimpleTraffic.h"
#include "traffic/TrafficSystem.h"
#include "traffic/TrafficWaypoint.h"

namespace traffic_test {

using namespace platform;

// A car's footprint on the road: centre, unit axes (right, forward) and half extents.
struct Footprint {
    Vec2 centre, right, forward;
    float halfWidth = 0, halfLength = 0;
};

inline Footprint FootprintOf(SceneObject& car) {
    Footprint f;
    const Transform& t = car.GetTransform();
    auto flat = [](const Vec3& v) { return glm::normalize(Vec2(v.x, v.z)); };
    BoxCollider* box = car.GetComponent<BoxCollider>();
    Vec3 size = box ? box->Size() : Vec3(1.8f, 1.4f, 4.5f);
    Vec3 c = t.TransformPoint(box ? box->Center() : Vec3(0));
    f.centre = Vec2(c.x, c.z);
    f.right = flat(t.Right());
    f.forward = flat(t.Forward());
    f.halfWidth = size.x / 2;
    f.halfLength = size.z / 2;
    return f;
}

// Whether two footprints overlap by more than `slack` metres (separating axes of the two boxes).
inline bool Overlap(const Footprint& a, const Footprint& b, float slack = 0.05f) {
    const Vec2 d = b.centre - a.centre;
    for (const Vec2& axis : {a.right, a.forward, b.right, b.forward}) {
        auto reach = [&](const Footprint& f) {
            return f.halfWidth * std::abs(glm::dot(f.right, axis)) + f.halfLength * std::abs(glm::dot(f.forward, axis));
        };
        if (std::abs(glm::dot(d, axis)) >= reach(a) + reach(b) - slack) return false;
    }
    return true;
}

// Distance on the road plane from p to the segment a-b.
inline float DistanceToSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    Vec2 q(p.x, p.z), u(a.x, a.z), v(b.x, b.z);
    Vec2 ab = v - u;
    float t = glm::dot(ab, ab) > 1e-6f ? std::clamp(glm::dot(q - u, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
    return glm::length(q - (u + ab * t));
}

// How far a car is off the lane it drives: the legs from the waypoint before its last one
// (a car takes a waypoint as reached a little before it) over its last to its next.
inline float OffLane(SceneObject* o, TrafficWaypoint* beforeLast) {
    SimpleTraffic* c = o->GetComponent<SimpleTraffic>();
    if (!c->Next() || !c->Last()) return 0;
    const Vec3 p = o->GetTransform().Position();
    const Vec3 last = c->Last()->Transf().Position(), next = c->Next()->Transf().Position();
    // A car counts a waypoint as reached when its front meets it, some metres early.
    const Vec3 early = last - SafeNormalize(next - last) * 4.0f;
    float d = DistanceToSegment(p, early, next);
    if (beforeLast && beforeLast != c->Last())
        d = std::min(d, DistanceToSegment(p, beforeLast->Transf().Position(), c->Last()->Transf().Position()));
    return d;
}

class StreetTraffic : public driving_test::DrivingScene {
protected:
    TrafficSystem* Pool() const { return TrafficSystem::Instance(); }
    // Frames until the street-traffic scene is up (at most a second).
    TrafficSystem* WaitForPool() {
        for (int i = 0; i < 30 && !Pool(); ++i) Frames(1);
        return Pool();
    }
    std::vector<SceneObject*> RunningCars() const {
        std::vector<SceneObject*> out;
        if (TrafficSystem* pool = Pool())
            for (auto& r : pool->Running())
                if (r) out.push_back(r.Get());
        return out;
    }
    static SimpleTraffic* Car(SceneObject* o) { return o->GetComponent<SimpleTraffic>(); }
    // Every pair of running cars that overlap.
    std::vector<std::pair<SceneObject*, SceneObject*>> Overlaps() const {
        std::vector<std::pair<SceneObject*, SceneObject*>> out;
        std::vector<SceneObject*> cars = RunningCars();
        std::vector<Footprint> prints;
        for (SceneObject* c : cars) prints.push_back(FootprintOf(*c));
        for (size_t i = 0; i < cars.size(); ++i)
            for (size_t j = i + 1; j < cars.size(); ++j)
                if (Overlap(prints[i], prints[j])) out.push_back({cars[i], cars[j]});
        return out;
    }
};

}  // namespace traffic_test
