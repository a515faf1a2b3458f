// The job cycle's rules: which jobs a centre gets, which destinations are offered, the distance and
// pay of a delivery and when it is credited, a delivery that never gets lost to a running fade,
// a light truck at a trailer, and a job in progress that survives the end of the drive.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "JobDriveFixture.h"
#include "data/JobDestination.h"
#include "scene/JobOffers.h"
#include "support/ChildProcess.h"
#include "ui/OverlayManager.h"
#include "ui/ProgressScroller.h"
#include "vehicle/CargoPlacement.h"
#include "vehicle/Trailer.h"

namespace jobs_test {
namespace {

TEST(JobOffersTest, OneOfferPerDistinctLengthNearestFirst) {
    using D = JobOffers::Destination;
    struct Case {
        const char* what;
        std::vector<D> destinations;
        std::vector<int32_t> used;
        std::vector<std::pair<int32_t, int32_t>> offers;  // index, length
    };
    std::vector<D> twenty(20);
    for (int i = 0; i < 20; ++i) twenty[i] = {20 - i, "C" + std::to_string(i)};
    std::vector<std::pair<int32_t, int32_t>> nearest15;
    for (int i = 19; i >= 5; --i) nearest15.push_back({i, 20 - i});
    const Case cases[] = {
        {"two at 7 and one at 9", {{-1, ""}, {7, "A"}, {9, "B"}, {7, "C"}}, {}, {{1, 7}, {2, 9}}},
        {"twenty at twenty lengths give the 15 nearest", twenty, {}, nearest15},
        {"a used one is never offered", {{3, "A"}, {5, "B"}}, {0}, {{1, 5}}},
        {"the own cell and no route are not offered", {{0, "Here"}, {-1, "None"}, {4, "A"}}, {}, {{2, 4}}},
        {"all used: nothing", {{3, "A"}, {5, "B"}}, {0, 1}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int32_t, int32_t>> got;
        for (const auto& o : JobOffers::Choose(c.destinations, c.used)) {
            got.push_back({o->Idx(), o->Simpledistance()});
            EXPECT_EQ(o->Reward(), o->Simpledistance()) << c.what;
            EXPECT_EQ(o->Name(), c.destinations[o->Idx()].name) << c.what;
        }
        EXPECT_EQ(got, c.offers) << c.what;
    }
}

TEST_F(JobDrive, ACentreGetsOneJobFewerThanItHasSpots) {
    Start(3);
    struct Case {
        int32_t vehicle;
        int32_t spots;
        size_t jobs;
    };
    for (Case c : {Case{3, 1, 0}, Case{3, 2, 1}, Case{3, 5, 4}, Case{2, 5, 4}}) {
        LocalPlayer::Instance().VehicleID = c.vehicle;
        const bool light = c.vehicle == 2;
        auto jobs = Manager()->GetAllJobs(c.spots);
        ASSERT_EQ(jobs.size(), c.jobs) << c.spots << " spots";
        if (jobs.empty()) continue;
        EXPECT_EQ(std::count_if(jobs.begin(), jobs.end(), [](auto& j) { return j->ID() == 0; }), 1) << "one fixed job";
        for (auto& j : jobs) {
            if (j->ID() == 0) {
                EXPECT_EQ(std::make_tuple(j->CargoID(), j->Name(), j->Weight(), j->LightTruck()),
                          std::make_tuple(5, std::string("Divtek"), 1500, false));
                continue;
            }
            EXPECT_EQ(j->ID(), c.spots + 3314145);
            EXPECT_EQ(j->LightTruck(), light);
            const std::vector<int32_t> weights = light ? std::vector<int32_t>{1000, 1500, 2000} : std::vector<int32_t>{5000, 4500, 3500};
            EXPECT_NE(std::find(weights.begin(), weights.end(), j->Weight()), weights.end());
            EXPECT_EQ(std::make_pair(j->TrailerType(), j->CargoType()), std::make_pair(2, 64));
        }
    }
}

// Shows the reward after a trip: `world` metres driven in this visit, `carried` earlier.
class RewardTrip : public JobDrive {
protected:
    RewardUI* Finish(int world, int32_t carried) {
        LocalPlayer::Instance().SetDistance_Use(carried);
        LocalPlayer::Instance().SetFuel_Use(2.6f);
        Truck()->SetTravelDistance(world);
        Truck()->ResetFuelConsumed();
        Manager()->OnFinishJob(0);
        RewardUI* reward = Hud()->Reward.Get();
        EXPECT_TRUE(StepUntil([&] { return reward->IsOpen(); }, 3));
        return reward;
    }
};

TEST_F(RewardTrip, KilometresOfBothVisitsAndThePayCreditedOnceAtOk) {
    Start(3);
    struct Case {
        int world;
        int32_t carried;
        int32_t km;
        bool early;  // OK pressed before the count has finished
    };
    // 36 m of the world count as 2000 m for the player.
    for (Case c : {Case{36, 1200, 3, false}, Case{36, 999, 2, true}, Case{0, 2999, 2, false}, Case{0, 3000, 3, true}}) {
        SCOPED_TRACE(std::to_string(c.world) + " m + " + std::to_string(c.carried));
        const int32_t funds = LocalPlayer::Instance().Funds();
        RewardUI* reward = Finish(c.world, c.carried);
        EXPECT_EQ(reward->Mileage->ValueEnd, c.km);
        EXPECT_EQ(reward->Fuel->ValueEnd, 3) << "fuel of both visits, rounded";
        EXPECT_FALSE(Truck()->Enabled()) << "the truck takes no input while the dialog is up";
        EXPECT_EQ(LocalPlayer::Instance().Funds(), funds) << "nothing credited before OK";
        const int32_t pay = reward->Pay();
        if (!c.early) Seconds(3);
        EXPECT_EQ(reward->CountsDone(), !c.early);
        reward->OnOk();
        reward->OnOk();
        Seconds(1);
        EXPECT_EQ(LocalPlayer::Instance().Funds(), funds + pay);
        EXPECT_TRUE(Truck()->Enabled());
    }
}

TEST_F(RewardTrip, ADeliveryDuringAnotherFadeIsNotLost) {
    Start(3);
    int other = 0;
    ASSERT_TRUE(OverlayManager::Instance()->DoCycle([&] { ++other; }, nullptr));
    Frames(2);
    RewardUI* reward = Finish(36, 0);
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(reward->IsOpen()) << "the reward's fade waited for the other one";
}

TEST_F(JobDrive, ALightTruckAtATrailerIsToldItNeedsAHeavyTruck) {
    Start(2);
    driver->Stopping = true;
    Seconds(1);
    // A trailer with a job, its nose toward the truck so the truck stands in its zone.
    const Transform& at = Truck()->GetTransform();
    Trailer* trailer = CargoPlacement::TakeTrailer(*Manager(), 2, nullptr, at.Position() + at.Forward() * 12.0f,
                                                   at.Rotation() * QuatFromEuler(Vec3(0, 180, 0)));
    ASSERT_NE(trailer, nullptr);
    trailer->SetJob(std::make_shared<Job>(1, 5, "Divtek", 5000, 0, 2, 64));
    ASSERT_TRUE(StepUntil([&] { return TrailerButtonShown(); }, 2));
    PressTrailerButton();
    EXPECT_TRUE(Manager()->Notification->ContainsMessage(BVKGameManager::kHeavyTruckText) ||
                Manager()->Notification->OnDisplay());
    EXPECT_EQ(Truck()->Cargo(), nullptr);
    EXPECT_FALSE(Hud()->JobDest->IsOpen());
}

// Takes a job at the first centre of the drive, on a store kept in a file.
class RestartTest : public JobDrive {
protected:
    void SetUp() override {
        JobDrive::SetUp();
        folder = MakeSharedTempFolder("jobs-restart");
        path = (folder / "store.db").string();
    }
    void TearDown() override {
        JobDrive::TearDown();
        std::filesystem::remove_all(folder);
    }
    std::shared_ptr<Job> TakeAJob() {
        if (!OpenPickerAtNearestCentre()) return nullptr;
        JobDestinationUI* picker = Hud()->JobDest.Get();
        Frames(2);
        std::shared_ptr<Job> job = picker->GetJob();
        picker->TakeButton->Click();
        EXPECT_TRUE(StepUntil([&] { return store->GetInt("Count", 0) == 1; }, 3));
        Seconds(1);
        return job;
    }
    void Restart(int32_t vehicle) {
        runtime.reset();
        ResetDriveState();
        Start(vehicle, path);
        Frames(3);
    }
    std::filesystem::path folder;
    std::string path;
};

TEST_F(RestartTest, AJobInProgressIsHitchedAgainWithItsNameWeightAndRoute) {
    Start(3, path);
    std::shared_ptr<Job> job = TakeAJob();
    ASSERT_NE(job, nullptr);
    // The trailer button at a centre that is not the destination delivers nothing.
    Manager()->OnTrailerBtn();
    Frames(2);
    EXPECT_EQ(store->GetInt("Count", 0), 1);
    EXPECT_FALSE(Hud()->Reward->IsOpen());
    ASSERT_NE(Truck()->Cargo(), nullptr);

    Restart(3);
    auto* trailer = dynamic_cast<Trailer*>(Truck()->Cargo());
    ASSERT_NE(trailer, nullptr) << "hitched at the start of the drive";
    ASSERT_NE(Manager()->CurrentJob(), nullptr);
    const Job& restored = *Manager()->CurrentJob();
    EXPECT_EQ(std::make_tuple(restored.Name(), restored.Weight(), restored.TrailerType(), restored.Destination()),
              std::make_tuple(job->Name(), job->Weight(), job->TrailerType(), job->Destination()));
    EXPECT_EQ(trailer->GetJob(), Manager()->CurrentJob()) << "the trailer carries the job, so it can be delivered";
    ASSERT_NE(ZRManager::Instance()->RouteTarget(), nullptr);
    EXPECT_EQ(ZRManager::Instance()->RouteTarget()->key, job->Destination());
    // The first cell change of the drive keeps the job's route (no pick-up route instead).
    const std::string start = PlayerCell()->GetKey();
    driver->FollowRoute();
    ASSERT_TRUE(StepUntil([&] { return PlayerCell()->GetKey() != start; }, 90));
    Frames(2);
    ASSERT_NE(ZRManager::Instance()->RouteTarget(), nullptr);
    EXPECT_EQ(ZRManager::Instance()->RouteTarget()->key, job->Destination());
    driver->Stopping = true;

    // A store written before the name, weight and trailer type were kept.
    for (const char* key : {"JobName", "JobWeight", "JobTrailerType"}) store->DeleteKey(key);
    Restart(3);
    ASSERT_NE(Manager()->CurrentJob(), nullptr);
    EXPECT_EQ(std::make_tuple(Manager()->CurrentJob()->Name(), Manager()->CurrentJob()->Weight()),
              std::make_tuple(std::string("OLED TV's"), 3000));
    EXPECT_NE(dynamic_cast<Trailer*>(Truck()->Cargo()), nullptr);
}

TEST_F(RestartTest, NothingIsRestoredWithoutAJobOrOnATruckThatCannotCarryIt) {
    Start(3, path);
    ASSERT_NE(TakeAJob(), nullptr);
    // A light truck was chosen meanwhile: the stored trailer job is dropped, not left hanging.
    Restart(2);
    EXPECT_EQ(Truck()->Cargo(), nullptr);
    EXPECT_EQ(Manager()->CurrentJob(), nullptr);
    EXPECT_EQ(store->GetInt("Count", 1), 0);
    Restart(3);
    EXPECT_EQ(Truck()->Cargo(), nullptr) << "Count 0: nothing restored";
}

}  // namespace
}  // namespace jobs_test
