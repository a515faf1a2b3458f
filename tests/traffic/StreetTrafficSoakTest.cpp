// Ten minutes of game time of street traffic round a roundabout and the signalised cross-roads
// next to it, the pool full: no car stands still for a minute, no two cars overlap, no car
// leaves its lane.
#include <algorithm>
#include <cmath>
#include <map>

#include "StreetTrafficFixture.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRMapReader.h"
#include "support/TrafficPlaces.h"

namespace traffic_test {
namespace {

constexpr float kSoakSeconds = 600;
// A quarter of a second is exact in binary floating point, so the float loop counter reaches 600
// after 2400 additions without drift.
constexpr float kSample = 0.25f;
constexpr float kLongestStandstill = 60;
// How far a car must get from its anchor point to count as moving. The anchor stays put in
// between, so slow creeping adds up: at 0.125 m a sample the car gets a new anchor on the fifth.
constexpr float kMovedMetres = 0.5f;
constexpr float kWarmUp = 60;

class StreetTrafficSoak : public StreetTraffic {};

TEST_F(StreetTrafficSoak, TenMinutesRoundARoundaboutAndItsLightsNeverJamOverlapOrLeaveTheLanes) {
    ZRMap map;
    ASSERT_TRUE(ZRMapReader::Read("map", map));
    TrafficPlace street;
    ASSERT_TRUE(StreetBetweenRoundaboutAndLights(map, street));
    // The drive starts on that street, seen from above; the truck then parks off the road beside
    // it, out of the traffic's way.
    LocalPlayer::Instance().Spawn = street.key + " " + ZRDirectionName(street.toLights);
    LocalPlayer::Instance().DriveCam = 3;
    Start();
    VehicleInputManager* truck = WaitForTruck();
    ASSERT_TRUE(truck);
    for (int i = 0; i < 60 && !truck->Waypoint(); ++i) Frames(1);
    ASSERT_TRUE(truck->Waypoint());
    ASSERT_TRUE(ParkBesideTheRoad(*truck, street.key));

    ASSERT_TRUE(WaitForPool());
    const int poolSize = static_cast<int>(Pool()->Vehicles.size());
    ASSERT_GT(poolSize, 0);
    // What is kept of one running car from sample to sample. The anchor and its time change
    // together; beforeLast is null until the car has passed a waypoint while watched.
    struct Watch {
        Vec3 at;
        double since;
        TrafficWaypoint* last;
        TrafficWaypoint* beforeLast;
    };
    std::map<SceneObject*, Watch> still;
    double longest = 0, runningSum = 0;
    float worstOffLane = 0;
    int samples = 0, overlaps = 0;
    std::string longestCar, overlapCars, offLaneCar;
    for (float t = 0; t < kSoakSeconds; t += kSample) {
        Seconds(kSample);
        const double now = runtime->Time().time;
        std::vector<SceneObject*> cars = RunningCars();
        // A car missing from both lists makes the sum fall short and ends the test at once, since
        // the later figures assume a pool of constant size.
        ASSERT_EQ(static_cast<int>(cars.size() + Pool()->Available().size()), poolSize) << "at " << t << " s";
        std::map<SceneObject*, Watch> next;
        for (SceneObject* c : cars) {
            Vec3 p = c->GetTransform().Position();
            auto it = still.find(c);
            Watch w = it == still.end() ? Watch{p, now, Car(c)->Last(), nullptr} : it->second;
            if (glm::length(p - w.at) > kMovedMetres) w.at = p, w.since = now;
            // The old value must move to beforeLast before last is overwritten: with last A,
            // passing B leaves beforeLast A and last B.
            if (w.last != Car(c)->Last()) w.beforeLast = w.last, w.last = Car(c)->Last();
            next[c] = w;
            // An anchor set at 100 s and still held at 130.25 s counts as 30.25 s; only the
            // greatest value over the whole run is kept, with its car.
            if (now - w.since > longest) {
                longest = now - w.since;
                longestCar = c->Name() + " near " + (Car(c)->Next() ? Car(c)->Next()->Object()->Parent()->Parent()->Name() : "-") +
                             " brake " + std::to_string(Car(c)->BrakeType());
            }
            float off = OffLane(c, w.beforeLast);
            if (off > worstOffLane) {
                worstOffLane = off;
                offLaneCar = c->Name() + " between " + Car(c)->Last()->Object()->Parent()->Parent()->Name() + "/" +
                             Car(c)->Last()->Object()->Name() + " and " + Car(c)->Next()->Object()->Parent()->Parent()->Name() + "/" +
                             Car(c)->Next()->Object()->Name() + " at " + std::to_string(t) + " s";
            }
        }
        // A car retired and started again elsewhere starts a new watch.
        still = std::move(next);
        auto pairs = Overlaps();
        // This counts samples that have an overlap, not pairs. The message names the first pair of
        // the first three such samples.
        if (!pairs.empty() && overlaps++ < 3) overlapCars += pairs[0].first->Name() + "/" + pairs[0].second->Name() + " at " + std::to_string(t) + " s; ";
        // Only the mean waits for the warm-up: (600 - 60) / 0.25 = 2160 samples enter it, while
        // the checks above apply from the first sample.
        if (t >= kWarmUp) {
            runningSum += static_cast<double>(cars.size());
            ++samples;
        }
    }
    EXPECT_LT(longest, kLongestStandstill) << longestCar;
    EXPECT_EQ(overlaps, 0) << overlapCars;
    EXPECT_LT(worstOffLane, 2.0f) << offLaneCar;
    EXPECT_GE(runningSum / samples, 0.9 * poolSize) << "the pool is full";
    // A car that leaves the running list loses its watch, so the standstill figure alone would not
    // show one retired while stuck.
    EXPECT_EQ(Pool()->StuckRetired(), 0);
    RecordProperty("mean_running_cars", std::to_string(runningSum / samples));
    RecordProperty("longest_standstill_s", std::to_string(longest));
}

}  // namespace
}  // namespace traffic_test
