// The trucks made from their templates: every catalogue truck exists and drives, dresses in
// what the player bought, carries cargo mass, switches lights and meets road waypoints.
#include <algorithm>
#include <cmath>
#include <set>

#include "DrivingFixture.h"
#include "data/AccessoryProperties.h"
#include "data/CargoBase.h"
#include "data/EngineProperties.h"
#include "data/PaintProperties.h"
#include "data/WheelProperties.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/AxleSet.h"
#include "platform/vehicle/Wheel.h"
#include "traffic/TrafficWaypoint.h"
#include "scene/Tag.h"
#include "vehicle/SmokeEmitter.h"
#include "vehicle/Trailer.h"
#include "vehicle/TruckParts.h"
#include "vehicle/templates/CargoTemplates.h"

namespace driving_test {
namespace {

// A null camera entry becomes an empty string, so a missing camera shows up as a mismatch at its
// place in the list instead of a crash in the helper.
std::vector<std::string> Tags(const VehicleInputManager& truck) {
    std::vector<std::string> tags;
    for (auto& c : truck.DrivingCameras) tags.push_back(c ? c->Tag() : "");
    return tags;
}

// The accessories that show something (a slot's bare choice, id 0, has nothing to show).
std::set<int32_t> Shown(VehicleInputManager& truck) {
    // An accessory counts only if its own object is switched on and carries a mesh renderer. The
    // result is a set, so two shown accessories of different types with the same id would appear
    // once.
    std::set<int32_t> ids;
    for (AccessoryProperties* a : truck.Accessories())
        if (a->Object()->ActiveSelf() && a->Object()->GetComponent<MeshRenderer>()) ids.insert(a->ID);
    return ids;
}

TEST_F(TemplateBench, EveryCatalogueTruckHasATemplateWithItsOptions) {
    ASSERT_EQ(catalogue->Vehicles().size(), 9u);
    for (VehicleProperties* vp : catalogue->Vehicles()) {
        SCOPED_TRACE(vp->Name);
        VehicleInputManager* truck = Make(vp->ID);
        ASSERT_TRUE(truck) << "no template " << vp->Prefab;
        EXPECT_EQ(Tags(*truck), (std::vector<std::string>{"FirstPersonCamera", "FixedCamera", "FollowCamera", "TopCamera"}));
        ASSERT_GE(truck->DrivingCameras[0]->ChildCount(), 2) << "seat and outside poses";
        // Id and type are kept together because an id alone is not unique: 0 stands for the stock
        // exhaust and also for the bare choice of other slots.
        std::set<std::pair<int32_t, AccessoryType>> have;
        for (AccessoryProperties* a : truck->Accessories()) have.insert({a->ID, a->Type});
        EXPECT_TRUE(have.count({0, AccessoryType::eExhaust})) << "stock exhaust";
        // The check runs one way: each accessory sold for the vehicle must exist on the truck,
        // while the truck may carry extra ones, such as the stock parts.
        for (AccessoryProperties* a : vp->Object()->GetComponentsInChildren<AccessoryProperties>(true))
            EXPECT_TRUE(have.count({a->ID, a->Type})) << "accessory " << a->ID;
        std::set<AccessoryType> kinds;
        for (auto& [id, type] : have) kinds.insert(type);
        // Five kinds match the five places in the accessory lists that the tests below pass, one
        // place for each type.
        EXPECT_EQ(kinds.size(), 5u);
        for (WheelProperties* w : vp->Wheels()) {
            EXPECT_TRUE(TruckParts::WheelMesh(w->FrontMesh)) << w->FrontMesh;
            EXPECT_TRUE(TruckParts::WheelMesh(w->RearMesh)) << w->RearMesh;
        }
        EXPECT_EQ(truck->Headlamps.size(), 2u);
        ASSERT_FALSE(truck->ShadowCasters.empty());
        EXPECT_TRUE(truck->ShadowCasters[0]->GetMaterial(0));
        EXPECT_TRUE(truck->HornAudio);
        EXPECT_EQ(truck->Object()->Layer(), TruckTemplates::kVehicleLayer);
        // The truck is removed and a frame is run before the next pass, so two catalogue trucks do
        // not stand in the scene together.
        truck->Object()->Destroy();
        Frames(1);
    }
    EXPECT_FALSE(TruckTemplates::Find("truck_nonexistent"));
}

// Each truck settles on its wheels, pulls away in a straight line, steers and stops.
TEST_F(TemplateBench, EveryTruckDrivesSteersAndStops) {
    for (VehicleProperties* vp : catalogue->Vehicles()) {
        SCOPED_TRACE(vp->Name);
        VehicleInputManager* truck = Spawn(vp->ID);
        ASSERT_TRUE(truck);
        Transform& t = truck->GetTransform();
        // The controls are shared by all passes, and each pass ends with the brake at 1. Without
        // this reset the next truck would start with its brake on.
        input->throttle = 0;
        input->brake = 0;
        input->steering = 0;
        // The truck needs this second to come to rest on its suspension. The ground contact and
        // the start position are read only afterwards, so the settling does not count as driven
        // distance.
        Seconds(1.0f);
        for (platform::Wheel* w : truck->Wheels()) EXPECT_TRUE(w->IsGrounded()) << w->Object()->Name();
        Vec3 start = t.Position();
        input->throttle = 1;
        Seconds(6.0f);
        float driven = glm::length(t.Position() - start);
        EXPECT_GT(driven, 15.0f);
        // The truck sets off along +z, so this dot product with the axis allows a heading error of
        // about 8 degrees. The 0.97 for the up vector below allows a lean of about 14 degrees.
        EXPECT_GT(t.Forward().z, 0.99f) << "straight";
        EXPECT_GT(t.Up().y, 0.97f) << "upright";
        EXPECT_GT(truck->GetDrivetrain().Gear(), truck->GetDrivetrain().FirstForwardGear()) << "shifted up";
        // Steering right turns the truck to the right.
        input->throttle = 0.4f;
        input->steering = 1;
        float yaw0 = t.EulerAngles().y;
        Seconds(2.0f);
        // The difference is taken as an angle because the yaw can pass 360: from 355 to 10 is a
        // turn of 15 degrees, where plain subtraction would give -345.
        EXPECT_GT(DeltaAngle(yaw0, t.EulerAngles().y), 10.0f);
        float steer = truck->OwnAxles()->FrontWheels().front()->SteerAngle();
        EXPECT_GT(steer, 1.0f);
        input->steering = 0;
        input->throttle = 0;
        input->brake = 1;
        // (Held on at a standstill, the automatic's brake pedal starts backing up.)
        float stopTime = 99;
        // The 99 means not stopped yet, and the loop ends at the first frame slower than 0.3. A
        // truck that never gets there keeps 99 and fails the limit of 4 seconds below.
        for (int f = 0; f < 150 && stopTime > 90; ++f) {
            Frames(1);
            if (truck->Velocity() < 0.3f) stopTime = static_cast<float>(f) * kFrame;
        }
        EXPECT_LT(stopTime, 4.0f);
        EXPECT_GT(t.Up().y, 0.97f);
        truck->Object()->Destroy();
        Frames(1);
    }
}

TEST_F(TemplateBench, DressesInTheBoughtConfiguration) {
    VehicleProperties* vp = catalogue->GetVehicle(3);
    ASSERT_TRUE(vp);
    // The purchases and the fuel are set on the catalogue entry and the player before the truck is
    // spawned, because spawning is what reads them and dresses the truck.
    vp->SetActiveEngine(132);
    vp->SetActiveWheel(232);
    vp->SetActivePaint(332);
    // One id for each accessory type, by position. The 0 in third place chooses the bare option,
    // which is why only four ids are expected to show further down.
    vp->Accessories() = {1302, 1311, 0, 1332, 1341};
    LocalPlayer::Instance().Fuel = 250;
    VehicleInputManager* truck = Spawn(3);
    ASSERT_TRUE(truck);
    EngineProperties* engine = vp->GetEngine(132);
    ASSERT_TRUE(engine);
    const Drivetrain& d = truck->GetDrivetrain();
    // The ratio list also holds the gears below the first forward one, reverse among them. Only
    // the part from the first forward gear on is comparable with the engine's list.
    std::vector<float> forward(d.GearRatios().begin() + d.FirstForwardGear(), d.GearRatios().end());
    EXPECT_EQ(forward, engine->Gears);
    EXPECT_LT(d.GearRatio(d.FirstReverseGear()), 0);
    EXPECT_FLOAT_EQ(d.FinalDrive(), 3.08f) << "the template's final drive stays";
    EXPECT_FLOAT_EQ(d.ShiftTime(), engine->ShiftTime);
    EXPECT_FLOAT_EQ(d.ConstantSpeedConsumption(), engine->FuelConsumption);
    // The engine has no single torque figure to compare, so the expected maximum is the highest
    // point of its curve.
    int peak = 0;
    for (const TorqueCurveData& p : engine->TorqueCurve) peak = std::max(peak, p.torque);
    EXPECT_FLOAT_EQ(d.MaxTorque(), static_cast<float>(peak));
    EXPECT_FLOAT_EQ(truck->GetDrivetrain().FirstFuelTank()->Capacity(), engine->Tank);
    EXPECT_FLOAT_EQ(truck->GetFuelLevel(), 250);
    // The fuel must also have reached the saved settings. The default of -1 tells a missing entry
    // from a stored one.
    EXPECT_EQ(store->GetInt("Fuel", -1), 250);

    EXPECT_EQ(truck->ShadowCasters[0]->SharedMaterial(0), vp->GetPaint(332)->Mat);
    WheelProperties* wheel = vp->GetWheel(232);
    platform::AxleSet* axles = truck->OwnAxles();
    for (platform::Wheel* w : axles->FrontWheels()) {
        auto* r = w->Model()->GetComponentInChildren<MeshRenderer>(true);
        EXPECT_EQ(r->GetMesh(), TruckParts::WheelMesh(wheel->FrontMesh));
        // Slot 0 is left to the wheel mesh's own material, and slot 1 takes the second material of
        // the bought wheel.
        ASSERT_EQ(r->Materials().size(), 2u);
        EXPECT_EQ(r->Materials()[1], wheel->SecondMaterial);
    }
    for (platform::Wheel* w : axles->RearWheels())
        EXPECT_EQ(w->Model()->GetComponentInChildren<MeshRenderer>(true)->GetMesh(), TruckParts::WheelMesh(wheel->RearMesh));

    EXPECT_EQ(Shown(*truck), (std::set<int32_t>{1302, 1311, 1332, 1341}));
    ASSERT_EQ(truck->Exhausts.size(), 2u) << "the twin stacks smoke";
    // The emitters must hang under the chosen exhaust. Ones left over from the stock exhaust would
    // smoke from a hidden part.
    for (auto& e : truck->Exhausts) EXPECT_TRUE(e->Object()->IsChildOf(truck->AccessoryRoot->FindChild("Accessory_1302")));
}

TEST_F(TemplateBench, AccessoryChoicesShowExactlyTheChosenOnes) {
    VehicleInputManager* truck = Make(3);
    ASSERT_TRUE(truck);
    // The first 0 picks the stock exhaust, which has a mesh and so appears in the shown set. The
    // other zeros pick bare options that add nothing to it.
    truck->SetAccessories({0, 1311, 0, 0, 0});
    EXPECT_EQ(Shown(*truck), (std::set<int32_t>{0, 1311}));
    ASSERT_EQ(truck->Exhausts.size(), 1u);
    EXPECT_TRUE(truck->Exhausts[0]->Object()->IsChildOf(truck->AccessoryRoot->FindChild("Accessory_0")));
    // A list too short for a type chooses nothing of it.
    truck->SetAccessories({1301});
    EXPECT_EQ(Shown(*truck), (std::set<int32_t>{1301}));
    // An empty list differs from a list of zeros: it chooses no exhaust either, so even the stock
    // one is hidden.
    truck->SetAccessories({});
    EXPECT_TRUE(Shown(*truck).empty());
}

TEST_F(TemplateBench, WheelsWithoutASecondMaterialLoseTheirSecondSlot) {
    VehicleInputManager* truck = Make(3);
    ASSERT_TRUE(truck);
    // This wheel set gets no second material, and its rear mesh name is unknown, so one call
    // covers both the dropped slot and the fallback.
    WheelProperties* plain = scene->CreateObject("plain")->AddComponent<WheelProperties>();
    plain->FrontMesh = "wheel_alloy_front";
    plain->RearMesh = "no_such_mesh";
    truck->SetWheels(plain);
    platform::Wheel* front = truck->OwnAxles()->FrontWheels().front();
    platform::Wheel* rear = truck->OwnAxles()->RearWheels().front();
    auto* fr = front->Model()->GetComponentInChildren<MeshRenderer>(true);
    auto* rr = rear->Model()->GetComponentInChildren<MeshRenderer>(true);
    EXPECT_EQ(fr->GetMesh(), TruckParts::WheelMesh("wheel_alloy_front"));
    EXPECT_EQ(fr->Materials().size(), 1u);
    EXPECT_EQ(rr->GetMesh(), TruckParts::WheelMesh("wheel_steel_rear")) << "an unknown mesh keeps the old one";
    // Null wheels and null paint must be accepted and leave the truck as it was.
    truck->SetWheels(nullptr);
    truck->SetPaint(nullptr);
    EXPECT_EQ(fr->Materials().size(), 1u);
}

TEST_F(TemplateBench, CargoAddsItsMassAndWheels) {
    VehicleInputManager* truck = Make(3);
    ASSERT_TRUE(truck);
    // Fixed masses make the sums exact: 6000 for the truck and 8000 for the trailer give the 14000
    // expected while towing.
    truck->Body()->SetMass(6000);
    SceneObject* trailerObject = Instantiate(*CargoTemplates::Find("trailer_flatbed"), *scene, nullptr, Vec3(0, 0.5f, -12));
    auto* trailer = trailerObject->GetComponent<Trailer>();
    trailerObject->GetComponent<RigidBody>()->SetMass(8000);
    // Counted before attaching, since the truck's wheel list takes in the trailer's wheels while
    // it is towed and must shrink back to this number afterwards.
    const size_t own = truck->Wheels().size();
    const size_t towed = trailerObject->GetComponent<platform::AxleSet>()->Wheels().size();
    ASSERT_GT(towed, 0u);

    truck->AttachCargo(trailer);
    EXPECT_EQ(truck->Cargo(), trailer);
    EXPECT_FLOAT_EQ(truck->GetDrivetrain().TotalMass(), 14000);
    EXPECT_EQ(truck->Wheels().size(), own + towed);
    EXPECT_EQ(truck->DetachCargo(), trailer);
    EXPECT_EQ(truck->Cargo(), nullptr);
    EXPECT_FLOAT_EQ(truck->GetDrivetrain().TotalMass(), 6000);
    EXPECT_EQ(truck->Wheels().size(), own);

    // A fifth wheel takes nothing but a trailer.
    auto* pallet = Instantiate(CargoTemplates::LightCargo(), *scene)->GetComponent<CargoBase>();
    truck->AttachCargo(pallet);
    EXPECT_EQ(truck->Cargo(), nullptr);
    EXPECT_FLOAT_EQ(truck->GetDrivetrain().TotalMass(), 6000);
}

// A truck that carries its load as body mass gets its own mass back before the controller's
// mass is reset to it, so unloading leaves the unloaded mass, not the loaded one.
class BedTruck : public VehicleInputManager {
public:
    // The body's mass as it was before the load, written on attaching and read on detaching.
    // Attaching twice without detaching would store the loaded mass here.
    float unloaded = 0;
    void AttachCargo(CargoBase* cargo) override {
        VehicleInputManager::AttachCargo(cargo);
        unloaded = Body()->Mass();
        Body()->SetMass(unloaded + 1500);
    }

protected:
    void RestoreUnloadedMass(CargoBase&) override { Body()->SetMass(unloaded); }
};

TEST_F(TemplateBench, UnloadingABedTruckRestoresItsMassFirst) {
    SceneObject* o = scene->CreateObject("bed truck");
    o->AddComponent<RigidBody>(3500.0f);
    auto* truck = o->AddComponent<BedTruck>();
    SceneObject* load = scene->CreateObject("load");
    load->AddComponent<RigidBody>(500.0f);
    // The load's own 500 plays no part in the sum. The truck adds its fixed 1500 to 3500, which
    // gives the 5000 below.
    truck->AttachCargo(load->AddComponent<CargoBase>());
    EXPECT_FLOAT_EQ(truck->Body()->Mass(), 5000);
    truck->DetachCargo();
    EXPECT_FLOAT_EQ(truck->Body()->Mass(), 3500);
    // This is the check that depends on the order. If the drivetrain were reset before the body,
    // the body would still end at 3500 but the total would stay at 5000.
    EXPECT_FLOAT_EQ(truck->GetDrivetrain().TotalMass(), 3500);
}

TEST_F(TemplateBench, HeadlampsHornAndSmoke) {
    VehicleInputManager* truck = Spawn(3);
    ASSERT_TRUE(truck);
    // Starting from a known state matters because the next call is a toggle. It returns the new
    // state, true for on.
    truck->ShowHeadlamps(false);
    EXPECT_TRUE(truck->ChangeHeadlights());
    for (auto& h : truck->Headlamps) EXPECT_TRUE(h->ActiveSelf());
    EXPECT_FALSE(truck->ChangeHeadlights());
    for (auto& h : truck->Headlamps) EXPECT_FALSE(h->ActiveSelf());

    platform::AudioSource* horn = truck->HornAudio.Get();
    truck->PerformHornAction(true);
    EXPECT_TRUE(horn->IsPlaying());
    EXPECT_FALSE(horn->Loop());
    truck->PerformHornAction(false);
    EXPECT_FALSE(horn->IsPlaying());

    // Smoke follows the engine while there is fuel, and stops with an empty tank.
    input->throttle = 1;
    Seconds(1.0f);
    SmokeEmitter* smoke = truck->Exhausts.front().Get();
    // The emission rate is proportional to engine speed: 1500 rpm gives 18.
    EXPECT_NEAR(smoke->EmissionRate, truck->GetDrivetrain().Rpm() * 0.012f, 1e-3f);
    EXPECT_LT(smoke->StartColor.r, 0.5f) << "dark under full throttle";
    EXPECT_GT(smoke->LivePuffs(), 0);
    truck->AddFuel(-1000);
    Frames(1);
    EXPECT_EQ(smoke->EmissionRate, 0);
}

TEST_F(TemplateBench, RoadWaypointsAheadAreTakenOthersIgnored) {
    VehicleInputManager* truck = Make(3);
    ASSERT_TRUE(truck);
    // The waypoints differ in heading alone, as none is given a position, so the results below
    // depend on yaw only.
    auto waypointFacing = [&](float yaw) {
        SceneObject* o = scene->CreateObject("wp");
        o->GetTransform().SetEulerAngles(Vec3(0, yaw, 0));
        return o->AddComponent<TrafficWaypoint>();
    };
    // The limit lies at a right angle to the truck's heading: 89 degrees is still accepted, while
    // 90 and -150 are refused below. A refusal leaves the current waypoint in place.
    TrafficWaypoint* ahead = waypointFacing(89);
    EXPECT_TRUE(truck->CheckValidWaypoint(ahead));
    EXPECT_EQ(truck->Waypoint(), ahead);
    EXPECT_FALSE(truck->CheckValidWaypoint(ahead)) << "the current one again";
    EXPECT_FALSE(truck->CheckValidWaypoint(waypointFacing(90)));
    EXPECT_FALSE(truck->CheckValidWaypoint(waypointFacing(-150)));
    EXPECT_FALSE(truck->CheckValidWaypoint(nullptr));
    EXPECT_EQ(truck->Waypoint(), ahead);
}

// Driving over a waypoint's trigger makes it the truck's waypoint.
TEST_F(TemplateBench, DrivingThroughAWaypointTriggerTakesIt) {
    SceneObject* o = scene->CreateObject("wp");
    o->GetTransform().SetPosition(Vec3(0, 0, 15));
    // The box is centred at half its height, so it stands on the road. As a trigger it reports the
    // truck without blocking it.
    o->AddComponent<BoxCollider>(Vec3(3.2f, 3, 1.5f), Vec3(0, 1.5f, 0))->SetTrigger(true);
    auto* wp = o->AddComponent<TrafficWaypoint>();
    VehicleInputManager* truck = Spawn(3);
    input->throttle = 0.6f;
    // The loop ends as soon as the waypoint is taken. The 300 frames only bound the wait, and the
    // check after it fails if the truck never got there.
    for (int i = 0; i < 300 && truck->Waypoint() != wp; ++i) Frames(1);
    EXPECT_EQ(truck->Waypoint(), wp);
}

}  // namespace
}  // namespace driving_test
