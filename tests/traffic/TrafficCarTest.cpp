// Street-traffic cars on a few cells of the game's templates: a signalised cross-roads with a
// street on each side, or a country cross-roads where the west-east road gives way.
#include "TrafficWorldFixture.h"

namespace traffic_test {
namespace {

constexpr int32_t kTownStreetWE = 2, kTownStreetNS = 1, kTownLights = 17, kCountryGiveWay = 90;

class TrafficCar : public TrafficWorld {
protected:
    // A cross-roads at 1_1 with a street on every side (2_1 lies west of it, 0_1 east).
    void Crossroads(int32_t cross) {
        MakeWorld({{"1_1", cross}, {"2_1", kTownStreetWE}, {"0_1", kTownStreetWE}, {"1_2", kTownStreetNS}, {"1_0", kTownStreetNS}});
        ASSERT_TRUE(Cell("2_1") && Cell("0_1") && Cell("1_2") && Cell("1_0"));
    }
    // Steps until pred holds (at most `seconds`); whether it came.
    template <class Pred>
    bool RunUntil(float seconds, Pred pred) {
        for (float t = 0; t < seconds; t += kFrame) {
            Frames(1);
            if (pred()) return true;
        }
        return false;
    }
};

TEST_F(TrafficCar, FollowsItsLaneAtTheSpeedLimit) {
    Crossroads(kTownLights);
    // Out of the cross-roads westward along the street.
    TrafficWaypoint* start = Entry("2_1", ZREast);
    SimpleTraffic* car = PlaceCar(start, 5);
    float worst = 0;
    TrafficWaypoint* beforeLast = nullptr;
    for (int f = 0; f < 8 * 30; ++f) {
        Frames(1);
        if (car->Last() && car->Last() != start) beforeLast = start;
        worst = std::max(worst, OffLane(car->Object(), beforeLast));
    }
    EXPECT_FLOAT_EQ(car->SpeedLimit(), 50);
    EXPECT_NEAR(car->DesiredSpeed() * 3.6f, 50, 1.0f);
    Vec3 before = car->GetTransform().Position();
    Seconds(1);
    EXPECT_NEAR(glm::length(car->GetTransform().Position() - before), 50 / 3.6f, 0.5f);
    EXPECT_LT(worst, 0.3f) << "off its lane";
    EXPECT_GT(car->TravelDistance, 50);
}

TEST_F(TrafficCar, StopsBehindAStoppedCarAtTheBrakingBandsDistanceWithoutTouchingIt) {
    Crossroads(kTownLights);
    TrafficWaypoint* entry = Entry("2_1", ZREast);
    SimpleTraffic* ahead = ParkCar(Along(entry, 2));
    SimpleTraffic* car = PlaceCar(entry, 12);
    for (int f = 0; f < 10 * 30; ++f) {
        Frames(1);
        ASSERT_FALSE(Overlap(FootprintOf(*car->Object()), FootprintOf(*ahead->Object()), 0)) << "touched at frame " << f;
    }
    EXPECT_LT(car->DesiredSpeed() * 3.6f, 0.1f) << "standing";
    // The bands under 10 m stop it, never nearer than half a metre.
    EXPECT_GT(Gap(car, ahead), 0.5f);
    EXPECT_LT(Gap(car, ahead), 10.0f);
    // The way clears: it drives on.
    ahead->Object()->SetActive(false);
    Seconds(3);
    EXPECT_GT(car->DesiredSpeed(), 3);
}

TEST_F(TrafficCar, StopsAtARedStopLineAndGoesOnGreen) {
    Crossroads(kTownLights);
    TrafficWaypoint* stop = ForkAfter(Entry("1_1", ZRWest));  // eastward into the cross-roads
    ASSERT_TRUE(stop);
    ASSERT_TRUE(stop->Stop()) << "north-south has the first green";
    SimpleTraffic* car = PlaceCar(Entry("1_1", ZRWest), 12);
    ASSERT_TRUE(RunUntil(20, [&] { return car->Next() == stop && car->DesiredSpeed() < 0.01f; }));
    EXPECT_EQ(car->BrakeType(), SimpleTraffic::kBrakeRedLight);
    // Held with its front within a metre of the line, not past it.
    const float front = glm::dot(stop->Transf().Position() - car->RaycastOrigin->Position(), stop->Transf().Forward());
    EXPECT_GT(front, 0);
    EXPECT_LT(front, 1.2f);
    Seconds(2);
    EXPECT_EQ(car->Next(), stop);
    ASSERT_TRUE(RunUntil(15, [&] { return !stop->Stop(); }));
    ASSERT_TRUE(RunUntil(6, [&] { return car->Last() == stop; })) << "it went on when the light turned green";
    Seconds(2);
    EXPECT_GT(car->DesiredSpeed(), 2);
}

// What the rays see farther on does not hide a red light: here the back of a parked car stands
// 16 m past the waypoint, so it is seen more than 16 m ahead until the car would be past the
// line; the light turns red when the car is 7 m from it.
TEST_F(TrafficCar, ACarSeenFarAheadDoesNotHideARedLight) {
    Crossroads(kTownLights);
    TrafficWaypoint* entry = Entry("2_1", ZREast);
    TrafficWaypoint* red = Along(entry, 2);
    SimpleTraffic* parked = ParkCar(red);
    const float back = FootprintOf(*parked->Object()).halfLength;
    parked->GetTransform().SetPosition(parked->GetTransform().Position() + red->Transf().Forward() * (16.0f + back));
    SimpleTraffic* car = PlaceCar(entry, 50 / 3.6f);
    auto ahead = [&] { return glm::dot(red->Transf().Position() - car->RaycastOrigin->Position(), red->Transf().Forward()); };
    ASSERT_TRUE(RunUntil(10, [&] { return ahead() < 7; }));
    ASSERT_TRUE(car->Obstacle()) << "the parked car is in sight";
    red->SetStop(true);
    ASSERT_TRUE(RunUntil(10, [&] { return car->DesiredSpeed() < 0.01f; }));
    EXPECT_EQ(car->Next(), red);
    EXPECT_GT(ahead(), 0);
}

TEST_F(TrafficCar, GivesWayToACarOnTheRoadThatHasRightOfWay) {
    Crossroads(kCountryGiveWay);
    TrafficWaypoint* minorStop = ForkAfter(Entry("1_1", ZRWest));
    TrafficWaypoint* majorStop = ForkAfter(Entry("1_1", ZRNorth));
    ASSERT_TRUE(minorStop && majorStop);
    // Both 40 m from their lines; the minor road's car gets there well before the other.
    SimpleTraffic* minor = PlaceCar(Entry("1_1", ZRWest), 12);
    SimpleTraffic* major = PlaceCar(Entry("1_1", ZRNorth), 5);
    // The main road's car is on its way to the line or across the box.
    auto hasRightOfWay = [&] {
        for (const auto& p : minorStop->AdditionalPriorities)
            if (p.Get() == major->Next()) return true;
        return false;
    };
    float waited = 0;
    for (int f = 0; f < 25 * 30 && minor->Last() != minorStop; ++f) {
        Frames(1);
        if (minor->DesiredSpeed() < 0.05f) waited += kFrame;
    }
    ASSERT_EQ(minor->Last(), minorStop) << "it went in the end";
    EXPECT_FALSE(hasRightOfWay()) << "but not before the main road's car was through";
    EXPECT_TRUE(major->Last() && major->Last() != majorStop);
    EXPECT_GT(waited, 1.0f);
}

// Two cars that each wait for the other never wait for good: the one with the larger priority
// goes first, then the other. Two lanes cross; the waypoint before the crossing on each gives
// way to cars heading for the other's.
TEST_F(TrafficCar, TwoCarsWaitingForEachOtherDoNotWaitForGood) {
    SceneObject* ground = scene->CreateObject("ground");
    ground->SetLayer(TrafficCarTemplates::kGroundLayer);
    ground->GetTransform().SetPosition(Vec3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>(Vec3(400, 1, 400));
    auto lane = [&](const Vec3& dir, const char* name) {
        std::vector<TrafficWaypoint*> w;
        for (float d : {-40.0f, -6.0f, 40.0f, 80.0f}) {
            SceneObject* o = scene->CreateObject(name);
            o->GetTransform().SetPositionAndRotation(dir * d, QuatLookRotation(dir));
            o->AddComponent<BoxCollider>(Vec3(3.2f, 3, 1.5f), Vec3(0, 1.5f, 0))->SetTrigger(true);
            w.push_back(o->AddComponent<TrafficWaypoint>());
        }
        for (size_t i = 0; i + 1 < w.size(); ++i) w[i]->Destinations = std::vector<TrafficWaypoint::Link>{w[i + 1]};
        return w;
    };
    std::vector<TrafficWaypoint*> a = lane(Vec3(0, 0, 1), "a"), b = lane(Vec3(1, 0, 0), "b");
    a[1]->AdditionalPriorities = {b[1]};
    b[1]->AdditionalPriorities = {a[1]};
    SimpleTraffic* first = PlaceCar(a[0], 8);
    SimpleTraffic* second = PlaceCar(b[0], 8);
    bool across[2] = {false, false};
    ASSERT_TRUE(RunUntil(60, [&] {
        EXPECT_FALSE(Overlap(FootprintOf(*first->Object()), FootprintOf(*second->Object())));
        across[0] |= first->GetTransform().Position().z > 10;
        across[1] |= second->GetTransform().Position().x > 10;
        return across[0] && across[1];
    })) << "both got across";
}

// Where the road ends (the next cell is not live) a seen car drives up to the last waypoint and
// waits; when the road goes on it drives on. Unseen, it leaves the road instead.
TEST_F(TrafficCar, AtTheEndOfTheRoadACarWaitsWhileSeenAndDrivesOnWhenTheRoadComes) {
    MakeWorld({{"1_1", kTownStreetWE}, {"2_1", kTownStreetWE}});
    ASSERT_FALSE(Cell("3_1"));
    SimpleTraffic* seen = PlaceCar(Entry("2_1", ZREast), 10);
    seen->SetVisible(true);
    ASSERT_TRUE(RunUntil(15, [&] { return seen->AtRoadEnd() && seen->DesiredSpeed() < 0.01f; }));
    TrafficWaypoint* last = seen->Next();
    ASSERT_TRUE(last);
    EXPECT_TRUE(Cell("2_1")->IsExitWaypoint(ZRWest, last));
    EXPECT_LT(DistanceTo(seen, last), 4);
    Seconds(3);
    EXPECT_EQ(seen->Next(), last) << "still waiting";
    // The road goes on: the next cell comes in.
    manager->Cells().Add("3_1", kTownStreetWE);
    FocusOn("2_1");
    ASSERT_TRUE(RunUntil(3, [&] { return Cell("3_1") != nullptr; }));
    ASSERT_TRUE(RunUntil(5, [&] { return seen->Last() == last; }));
    EXPECT_FALSE(seen->AtRoadEnd());

    SimpleTraffic* unseen = PlaceCar(Entry("1_1", ZRWest), 10);  // eastward; 0_1 is not live
    TrafficWaypoint* ending = nullptr;
    ASSERT_TRUE(RunUntil(20, [&] {
        if (unseen->AtRoadEnd()) ending = unseen->Next();
        return !unseen->Next();
    }));
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->GetSimpleVehicleCount(), 0) << "a car off the road is in no waypoint's list";
}

TEST(TrafficCarPick, APickIsNoneWhenTheWaysOnlyLeadToWaypointsTrafficNeverUses) {
    Runtime runtime;
    Scene& scene = StartEmptyScene(runtime);
    auto make = [&](float limit) {
        auto* w = scene.CreateObject("wp")->AddComponent<TrafficWaypoint>();
        w->SpeedLimit = limit;
        return w;
    };
    TrafficWaypoint* fork = make(50);
    TrafficWaypoint* yard = make(-1);
    TrafficWaypoint* depot = make(-1);
    TrafficWaypoint* road = make(50);
    fork->Destinations = std::vector<TrafficWaypoint::Link>{yard, depot};
    EXPECT_EQ(SimpleTraffic::GetNextWaypoint(fork), nullptr);
    fork->Destinations = std::vector<TrafficWaypoint::Link>{yard, road, depot};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(SimpleTraffic::GetNextWaypoint(fork), road);
    fork->Destinations = std::vector<TrafficWaypoint::Link>{};
    EXPECT_EQ(SimpleTraffic::GetNextWaypoint(fork), nullptr);
    EXPECT_EQ(SimpleTraffic::GetNextWaypoint(nullptr), nullptr);
}

}  // namespace
}  // namespace traffic_test
