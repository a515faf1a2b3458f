// The game's driving scene headless: the truck drives to the cargo centre nearest the spawn; the
// manager gives the centre its jobs and their trailers stand on the spots (the fixed job's spot
// stays free for parking); a trailer brought into the parking zone shows the trailer button.
#include <gtest/gtest.h>

#include <algorithm>

#include "JobDriveFixture.h"
#include "ZR/ParkingHelper.h"
#include "platform/physics/SixAxisJoint.h"
#include "vehicle/Trailer.h"

namespace jobs_test {
namespace {

TEST_F(JobDrive, TrailersStandOnTheSpotsAndParkingShowsTheButton) {
    Start(3);
    const std::string key = DriveToFirstCentre();
    ZRCargoCenter* centre = CentreIn(key);
    ASSERT_NE(centre, nullptr);
    EXPECT_FALSE(centre->Name.empty());
    ASSERT_TRUE(StepUntil([&] { return centre->Initialized(); }, 2)) << "jobs placed within a second or two";
    driver->Stopping = true;
    Seconds(2);  // time to settle on the yard

    // One job per spot but the last; the fixed job (id 0) leaves its spot free for parking.
    const size_t spots = centre->Spawns.size();
    ASSERT_GE(spots, 3u);
    EXPECT_EQ(centre->Cargo().size(), spots - 2);
    EXPECT_EQ(centre->ParkingSpots().size(), 1u) << "the spot beyond the jobs is no parking spot";
    for (CargoBase* cargo : centre->Cargo()) {
        auto* trailer = dynamic_cast<Trailer*>(cargo);
        ASSERT_NE(trailer, nullptr);
        auto spot = std::find_if(centre->Spawns.begin(), centre->Spawns.end(), [&](const auto& s) {
            Vec3 d = s->GetTransform().Position() - trailer->GetTransform().Position();
            return std::hypot(d.x, d.z) < 0.5f;
        });
        ASSERT_NE(spot, centre->Spawns.end()) << "a trailer stands on a spot";
        EXPECT_NEAR(trailer->GetTransform().Position().y, (*spot)->GetTransform().Position().y, 0.3f) << "on the yard";
        EXPECT_NE(trailer->GetJob()->ID(), 0);
        EXPECT_EQ(trailer->GetJob()->Pickup(), key);
        EXPECT_FALSE(trailer->Joint()->Enabled()) << "a parked trailer is tied to nothing";
    }

    // The zone on a free spot; a trailer brought in shows the button with the delivery face
    // missing (no job in progress).
    centre->EnableParking();
    ASSERT_TRUE(centre->IsParkingEnabled());
    auto* trailer = dynamic_cast<Trailer*>(centre->Cargo()[0]);
    const Transform& zone = centre->ParkingEffect->GetTransform();
    trailer->GetTransform().SetPositionAndRotation(zone.Position() + Vec3(0, 0.05f, 0), zone.Rotation());
    Seconds(1);
    EXPECT_TRUE(TrailerButtonShown());
    EXPECT_EQ(ParkingHelper::Current(), centre->Parking());
    EXPECT_EQ(trailer->CargoCenter(), centre);
    EXPECT_GT(centre->Parking()->Count(), 0);
}

}  // namespace
}  // namespace jobs_test
