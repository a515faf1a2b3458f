// The job cycle end to end in the game's driving scene: drive to the nearest cargo centre, take
// a job at its cargo through the trailer button and the picker, carry it along the route to the
// destination, park it in the parking zone, deliver and get paid.
#include <gtest/gtest.h>

#include <algorithm>

#include "JobDriveFixture.h"
#include "ZR/ParkingHelper.h"
#include "data/CargoBase.h"
#include "data/JobDestination.h"
#include "platform/ui/UiLabel.h"
#include "ui/ProgressScroller.h"
#include "vehicle/LightCargo.h"
#include "vehicle/Trailer.h"

namespace jobs_test {
namespace {

// The parameter is the vehicle id passed to Start.
class JobCycleDrive : public JobDrive, public ::testing::WithParamInterface<int32_t> {};

// Runs one delivery in order, each stage relying on the state the last one left: picker, taken
// job, drive, parking, payout. Funds and the job total are compared with values read before the
// job is taken, so the test does not depend on what the drive starts with.
TEST_P(JobCycleDrive, TakeCarryParkDeliverAndGetPaidOnce) {
    const int32_t vehicle = GetParam();
    const bool light = vehicle == 2;
    Start(vehicle);
    ZRCargoCenter* pickup = OpenPickerAtNearestCentre();
    ASSERT_NE(pickup, nullptr);
    JobDestinationUI* picker = Hud()->JobDest.Get();
    ASSERT_TRUE(picker->IsOpen());
    Frames(2);
    std::shared_ptr<Job> job = picker->GetJob();
    ASSERT_NE(job, nullptr);
    ASSERT_FALSE(job->Destinations().empty()) << "no offers";
    ASSERT_NE(picker->GetJobDestination(), nullptr) << "the first row is selected";
    CargoBase* cargo = CargoBase::Current();
    ASSERT_NE(cargo, nullptr);
    EXPECT_EQ(cargo->GetJob(), job);
    EXPECT_EQ(light, dynamic_cast<LightCargo*>(cargo) != nullptr);

    const int32_t funds = LocalPlayer::Instance().Funds();
    const int32_t jobs = store->GetInt("Jobs", 0);
    // Read while the picker still has its selection; it is needed later to check the destination
    // key and the list of used destinations.
    const int32_t index = picker->GetJobDestination()->Idx();
    picker->TakeButton->Click();
    ASSERT_TRUE(StepUntil([&] { return store->GetInt("Count", 0) == 1; }, 3)) << "the job is taken in the fade";
    Seconds(1);
    EXPECT_EQ(Truck()->Cargo(), cargo);
    EXPECT_EQ(store->GetString("JobDes", ""), job->Destination());
    EXPECT_EQ(store->GetString("JobName", ""), job->Name());
    EXPECT_EQ(job->Destination(), SlotKey(index));
    ASSERT_TRUE(ZRManager::Instance()->RouteTarget());
    EXPECT_EQ(ZRManager::Instance()->RouteTarget()->key, job->Destination());
    EXPECT_TRUE(Manager()->Notification->ContainsMessage("Job received!\n'" + job->Name() + "'") ||
                Manager()->Notification->OnDisplay());

    // Out of the yard onto the route's lane, along the route to the destination, then into its
    // parking zone.
    // (The world origin has moved to the truck's cell meanwhile.)
    driver->DriveTo(cargo->GetTransform().Position() + cargo->GetTransform().Forward() * 26.0f, 4);
    // The result is not checked: if the truck has not arrived within the limit, it still joins the
    // lane, and reaching the destination cell decides.
    StepUntil([&] { return driver->Arrived(); }, 30);
    JoinRouteLane();
    ASSERT_TRUE(DriveToCell(job->Destination())) << "did not reach " << job->Destination();
    ZRCargoCenter* destination = CentreIn(job->Destination());
    ASSERT_NE(destination, nullptr);
    ASSERT_TRUE(StepUntil([&] { return destination->IsParkingEnabled(); }, 5)) << "no parking zone at the destination";
    const Transform& zone = destination->ParkingEffect->GetTransform();
    CargoBase* carried = Truck()->Cargo();
    // Both conditions are needed, since the trailer button also shows at a cargo waiting for
    // pick-up. The cargo stays hitched until delivery, so the pointer can be followed here.
    auto parked = [&] { return TrailerButtonShown() && Truck()->Cargo()->CargoCenter() == destination; };
    // The truck starts 30 in front of the zone and drives through its middle, ending 5 behind it
    // with a trailer or 1 with a pallet. A trailer follows behind its truck, so the truck must go
    // further for the cargo to stand inside.
    ASSERT_TRUE(DriveThrough(zone.Position() + zone.Forward() * 30.0f, zone.Position() - zone.Forward() * (light ? 1.0f : 5.0f), 2,
                             parked))
        << "the cargo did not come to stand in the parking zone";
    EXPECT_EQ(carried, cargo);

    PressTrailerButton();
    // The default is 1, so a missing key cannot pass for a finished job.
    EXPECT_EQ(store->GetInt("Count", 1), 0);
    std::vector<int32_t> used = LocalPlayer::Instance().Used_destion_i();
    // A used index is left out when JobOffers::Choose picks later offers.
    EXPECT_NE(std::find(used.begin(), used.end(), index), used.end());
    EXPECT_EQ(Truck()->Cargo(), nullptr);
    RewardUI* reward = Hud()->Reward.Get();
    ASSERT_TRUE(StepUntil([&] { return reward->IsOpen(); }, 3));
    // Gives the counter time to run up, since the next check wants its final value.
    Seconds(3);
    EXPECT_EQ(reward->Reward->Current(), reward->Pay()) << "the pay shown is the total";
    EXPECT_GT(reward->Pay(), 0);
    const int32_t pay = reward->Pay();
    reward->OnOk();
    // The second press must not pay again: with a pay of 50, funds rise by 50 and not by 100.
    reward->OnOk();
    Seconds(1);
    EXPECT_EQ(LocalPlayer::Instance().Funds(), funds + pay) << "credited once, with the pay shown";
    EXPECT_EQ(store->GetInt("Jobs", 0), jobs + 1);
    EXPECT_TRUE(Truck()->Enabled()) << "the truck takes input again";
    if (light) {
        EXPECT_EQ(Manager()->ObjectCache().Count(KeyedObjectPool::kLightCargoKey), 1u) << "the pallet is back in the pool";
    } else {
        // Kept in a local so that begin() and end() below belong to the same list.
        auto standing = destination->Cargo();
        EXPECT_NE(std::find(standing.begin(), standing.end(), cargo), standing.end()) << "the trailer stays parked";
    }
}

// 3 runs the trailer branch and 2 the pallet branch; the lambda turns the ids into readable test
// names.
INSTANTIATE_TEST_SUITE_P(Trucks, JobCycleDrive, ::testing::Values(3, 2),
                         [](const auto& i) { return i.param == 2 ? std::string("LightTruck") : std::string("HeavyTruck"); });

}  // namespace
}  // namespace jobs_test
