#pragma once
#include "traffic/TrafficWaypoint.h"

// Whether `self`, approaching `at`, must give way: some other car heads for one of `at`'s
// right-of-way waypoints. A car held by a red light is not coming, and one that waits for `self`
// in turn is passed over when `self` has the larger priority, so two cars never wait for each
// other for good. `carsAt(waypoint)` lists the cars of self's kind heading for a waypoint;
// `waitsForSelf(other)` tells whether other waits for self.
template <class Car, class CarsAt, class WaitsForSelf>
bool MustGiveWay(const Car& self, const TrafficWaypoint& at, CarsAt carsAt, WaitsForSelf waitsForSelf) {
    for (const auto& p : at.AdditionalPriorities) {
        TrafficWaypoint* w = p.Get();
        if (!w) continue;
        for (const auto& c : carsAt(*w)) {
            const Car* other = c.Get();
            if (!other || other == &self) continue;
            const TrafficWaypoint* theirs = other->Next();
            if (theirs && theirs->Stop()) continue;
            if (self.Priority > other->Priority && waitsForSelf(*other)) continue;
            return true;
        }
    }
    return false;
}
