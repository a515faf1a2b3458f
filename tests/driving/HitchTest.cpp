// Hitching and loading on the catalogue's trucks: a heavy truck meets a trailer's kingpin with its
// tow point and tows it away; a light truck carries a pallet load as body mass.
#include <cmath>

#include "DrivingFixture.h"
#include "data/CargoBase.h"
#include "data/Job.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SixAxisJoint.h"
#include "vehicle/BVKVehicle.h"
#include "vehicle/LightCargo.h"
#include "vehicle/LightTruck.h"
#include "vehicle/Trailer.h"
#include "vehicle/templates/CargoTemplates.h"

namespace driving_test {
namespace {

// Drives catalogue trucks and cargo templates through hitching, towing, loading and letting go.
// Each test spawns its objects in the bench's scene, hands the cargo to AttachCargo, and where
// motion matters lets simulated time pass before measuring. A hitched trailer is judged by the gap
// between the truck's tow point and the trailer's anchor, by its joint and by its stand; a load is
// judged by the body mass it adds. The pedals in the shared input hold their values until changed,
// so each driving phase has to clear the ones before it.
TEST_F(TemplateBench, AHitchedTrailerSitsOnTheTowPointAndFollowsTheTruck) {
    auto* truck = dynamic_cast<BVKVehicle*>(Spawn(3, Vec3(0, 0.8f, 0)));
    ASSERT_NE(truck, nullptr);
    // A trailer parked ahead of the truck, turned a little: the truck is brought to it.
    SceneObject* o = Instantiate(*CargoTemplates::Find("trailer_freezer_long"), *scene, nullptr, Vec3(3, 0.2f, 30),
                                 QuatFromEuler(Vec3(0, 20, 0)));
    auto* trailer = o->GetComponent<Trailer>();
    SceneObject* yard = scene->CreateObject("yard");
    o->SetParent(yard);
    Seconds(2);
    o->SetParent(nullptr);
    EXPECT_FALSE(trailer->Joint()->Enabled()) << "a parked trailer is tied to nothing";
    const Vec3 parked = o->GetTransform().Position();
    // The expected point borrows parked.y, so only sideways drift counts and the height the
    // trailer settles at is left open.
    EXPECT_LT(glm::length(parked - Vec3(3, parked.y, 30)), 0.2f) << "it stands on its wheels and stand";

    truck->AttachCargo(trailer);
    EXPECT_NEAR(truck->GetTransform().EulerAngles().y, o->GetTransform().EulerAngles().y, 0.5f);
    // No time has passed since AttachCargo, so a gap under 1 cm must come from placing the truck,
    // not from the joint pulling the two together. After the drive the limit is a looser 0.3 m.
    EXPECT_LT(glm::length(truck->TrailerTowPoint->GetTransform().Position() - trailer->Anchor->GetTransform().Position()), 0.01f);
    EXPECT_FALSE(trailer->Stand->Enabled());
    EXPECT_EQ(trailer->Joint()->ConnectedBody(), truck->Body());

    input->throttle = 0.6f;
    Seconds(12);
    input->throttle = 0;
    input->brake = 1;
    Seconds(3);
    // Held on the handbrake: braking at a standstill would put the automatic in reverse.
    input->brake = 0;
    input->handbrake = 1;
    Seconds(1);
    const Vec3 moved = o->GetTransform().Position() - parked;
    EXPECT_GT(glm::length(Vec3(moved.x, 0, moved.z)), 30.0f) << "towed away";
    EXPECT_LT(glm::length(truck->TrailerTowPoint->GetTransform().Position() - trailer->Anchor->GetTransform().Position()), 0.3f)
        << "still on the fifth wheel";
    // Up().y is the cosine of the tilt, so 0.05 allows a lean of about 18 degrees.
    EXPECT_LT(std::abs(truck->GetTransform().Up().y - 1), 0.05f) << "upright";

    EXPECT_EQ(truck->DetachCargo(), trailer);
    EXPECT_TRUE(trailer->Stand->Enabled());
    EXPECT_FALSE(trailer->Joint()->Enabled());
    // The handbrake still holds from the stop above and must be released before the truck can pull
    // away.
    input->handbrake = 0;
    input->throttle = 0.6f;
    Seconds(4);
    EXPECT_GT(glm::length(truck->TrailerTowPoint->GetTransform().Position() - trailer->Anchor->GetTransform().Position()), 2.0f)
        << "the truck drives off alone";
}

TEST_F(TemplateBench, AHitchedPairMovesWithTheWorldOrigin) {
    struct Case {
        const char* what;
        bool sameFrame;  // hitched and shifted in one go, as in the middle of a fade
    };
    for (Case c : {Case{"shifted frames after hitching", false}, Case{"hitched and shifted at once", true}}) {
        SCOPED_TRACE(c.what);
        auto* truck = dynamic_cast<BVKVehicle*>(Spawn(3, Vec3(0, 0.8f, 0)));
        SceneObject* o = Instantiate(*CargoTemplates::Find("trailer_freezer_long"), *scene, nullptr, Vec3(3, 0.2f, 30));
        auto* trailer = o->GetComponent<Trailer>();
        Seconds(2);
        truck->AttachCargo(trailer);
        // Without this second the shift reaches a joint that has not yet been through a single
        // physics step.
        if (!c.sameFrame) Seconds(1);
        const Vec3 offset(-108, 0, 216);
        // A shift common to both cancels out of this difference. If only one of them moved, the
        // gap would change by about 241 m, the length of the offset.
        const Vec3 gap = o->GetTransform().Position() - truck->GetTransform().Position();
        runtime->ShiftWorld(offset);
        Seconds(2);
        const Vec3 after = o->GetTransform().Position() - truck->GetTransform().Position();
        EXPECT_LT(glm::length(after - gap), 0.2f) << "the pair keeps together";
        EXPECT_LT(glm::length(truck->Body()->Velocity()), 1.0f) << "and at rest";
        EXPECT_LT(glm::length(truck->TrailerTowPoint->GetTransform().Position() - trailer->Anchor->GetTransform().Position()), 0.3f);
        truck->Object()->Destroy();
        o->Destroy();
        Frames(1);
        // Puts the origin back so that the next case starts from the same place; the pair is
        // destroyed first.
        runtime->ShiftWorld(-offset);
    }
}

TEST_F(TemplateBench, ALoadedTrailerWeighsItsMassAndHalfTheJob) {
    SceneObject* o = Instantiate(*CargoTemplates::Find("trailer_flatbed"), *scene);
    auto* trailer = o->GetComponent<Trailer>();
    auto* body = o->GetComponent<RigidBody>();
    body->SetMass(7000);
    // Half of the 18000 job is 9000, and 7000 + 9000 = 16000. Repeating it shows that the load is
    // not added on top of an earlier one and that clearing the job returns to the trailer's own
    // mass.
    for (int i = 0; i < 3; ++i) {
        trailer->SetJob(std::make_shared<Job>(1, 5, "Divtek", 18000, 0, 2, 64));
        EXPECT_FLOAT_EQ(body->Mass(), 16000);
        trailer->SetJob(nullptr);
        EXPECT_FLOAT_EQ(body->Mass(), 7000);
    }
}

TEST_F(TemplateBench, ALightTruckCarriesItsLoadOnTheBed) {
    auto* truck = dynamic_cast<LightTruck*>(Spawn(2));
    ASSERT_NE(truck, nullptr);
    truck->Body()->SetMass(1500);
    auto* pallet = Instantiate(CargoTemplates::LightCargo(), *scene)->GetComponent<LightCargo>();
    pallet->SetJob(std::make_shared<Job>(1, 5, "Divtek", 600, 1, 2, 64));
    truck->AttachCargo(pallet);
    // The job of 600 adds 450 to the truck's 1500, and detaching must take exactly that off again.
    EXPECT_FLOAT_EQ(truck->Body()->Mass(), 1950);
    EXPECT_FALSE(pallet->Object()->ActiveSelf()) << "the picked load travels hidden";
    EXPECT_TRUE(truck->VisualCargo->ActiveSelf()) << "the bed shows the load";
    EXPECT_EQ(truck->DetachCargo(), pallet);
    EXPECT_FLOAT_EQ(truck->Body()->Mass(), 1500);
    EXPECT_FALSE(truck->VisualCargo->ActiveSelf());

    // A bed takes no trailer.
    auto* trailer = Instantiate(*CargoTemplates::Find("trailer_flatbed"), *scene, nullptr, Vec3(0, 0, -20))->GetComponent<Trailer>();
    truck->AttachCargo(trailer);
    // The pallet was detached above, so null here means the trailer was refused, not that an
    // earlier load was kept.
    EXPECT_EQ(truck->Cargo(), nullptr);
}

}  // namespace
}  // namespace driving_test
