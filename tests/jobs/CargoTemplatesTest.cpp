/*
 * Checks that the catalogue read from the default data folder and the templates built in code fit
 * together, then runs a trailer through the physics world. The first test instantiates the
 * templates and looks for the parts that placement, coupling and pooling rely on. The second moves
 * a truck and the trailer in and out of trigger zones and compares the reports collected by the
 * host. Contacts show up while the runtime steps, so each move is followed by steps before
 * anything is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "JobsFixture.h"
#include "ZR/ParkingHelper.h"
#include "ZR/ZRPlayer.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "ZR/templates/ZRAssetTemplates.h"
#include "data/CargoProperties.h"
#include "data/Job.h"
#include "data/TrailerProperties.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scene/Tag.h"
#include "vehicle/LightCargo.h"
#include "vehicle/Trailer.h"

namespace jobs_test {
namespace {

using platform::BoxCollider;
using platform::SceneObject;
using platform::Vec3;

TEST_F(JobsTest, EveryTemplateTheCatalogueNamesExistsAndIsWhole) {
    const std::string folder = CatalogueLoader::DefaultFolder();
    GameDataProperties* catalogue = CatalogueLoader::Build(CatalogueLoader::ReadDocument(folder, CatalogueLoader::kVehiclesFile),
                                                           CatalogueLoader::ReadDocument(folder, CatalogueLoader::kTrailersFile),
                                                           CatalogueLoader::ReadDocument(folder, CatalogueLoader::kCargosFile));
    // Without this an empty catalogue would skip the loop and pass.
    ASSERT_FALSE(catalogue->Trailers().empty());
    for (TrailerProperties* t : catalogue->Trailers()) {
        // A trailer record can name several prefabs, and each of them must build a trailer of the
        // record's own type, because lookup and pool keys go by type.
        for (const std::string& name : t->Prefab) {
            const platform::Prefab* prefab = CargoTemplates::Find(name);
            ASSERT_NE(prefab, nullptr) << name;
            SceneObject* o = platform::Instantiate(*prefab, *scene);
            auto* trailer = o->GetComponent<Trailer>();
            ASSERT_NE(trailer, nullptr) << name;
            EXPECT_EQ(trailer->Type, t->Type) << name;
            ASSERT_TRUE(trailer->Renderer) << name;
            EXPECT_GE(trailer->Renderer->GetMesh()->SubmeshCount(), 2) << name;
            // The default material has to be in its slot from the start: it is what gets put back
            // when a cargo is released.
            EXPECT_EQ(trailer->Renderer->GetMaterial(trailer->DefaultMaterialSlot), trailer->DefaultMaterial.get()) << name;
            ASSERT_TRUE(trailer->Stand) << name;
            // The stand is solid because it carries the parked trailer, while the zone below must
            // be a trigger the truck can drive into.
            EXPECT_FALSE(trailer->Stand->IsTrigger()) << name;
            ASSERT_TRUE(trailer->Anchor) << name;
            EXPECT_GT(trailer->Anchor->GetTransform().LocalPosition().z, 0) << name << ": the kingpin is at the front";
            // The child is looked up first, so a template without a zone fails at the assertion
            // and not on a null pointer.
            auto* zone = o->FindChild("Zone") ? o->FindChild("Zone")->GetComponent<BoxCollider>() : nullptr;
            ASSERT_NE(zone, nullptr) << name;
            EXPECT_TRUE(zone->IsTrigger()) << name;
            ASSERT_NE(o->GetComponent<platform::RigidBody>(), nullptr) << name;
            EXPECT_GT(o->GetComponent<platform::RigidBody>()->Mass(), 1000) << name;
        }
    }
    for (int32_t type : {1, 2, 4, 8, 16, 32, 64}) {
        // GetTrailerPrefab searches the host's catalogue, so this has to be set before the lookup.
        host->gamedata = catalogue;
        EXPECT_NE(host->GetTrailerPrefab(type), nullptr) << "trailer type " << type;
    }
    // Each cargo's look names the cargo between the underscores; its load model exists.
    for (int32_t id : {4, 5, 6, 7, 8, 12, 20, 21, 22, 23, 24, 25, 26, 27, 30, 31, 41, 42, 43}) {
        CargoProperties* cargo = catalogue->GetCargo(id);
        ASSERT_NE(cargo, nullptr) << id;
        ASSERT_NE(cargo->TrailerMaterial, nullptr) << id;
        const std::string& look = cargo->TrailerMaterial->Name();
        // Exactly two underscores, as in crate_Grain_01, leave one part between them to name the
        // job.
        EXPECT_EQ(std::count(look.begin(), look.end(), '_'), 2) << look;
        // A cargo without a load model is valid and changes the trailer's look alone.
        if (cargo->Prefab.empty()) continue;
        const platform::Prefab* load = host->GetCargoPrefab(cargo);
        ASSERT_NE(load, nullptr) << cargo->Prefab;
        // Placement writes the cargo id into this Tag, so a load without one could not be told
        // apart.
        EXPECT_NE(platform::Instantiate(*load, *scene)->GetComponent<Tag>(), nullptr) << cargo->Prefab;
    }
    SceneObject* pallet = platform::Instantiate(CargoTemplates::LightCargo(), *scene);
    auto* light = pallet->GetComponent<LightCargo>();
    ASSERT_NE(light, nullptr);
    // This -1 is the type in the pool key "t|-1", which keeps pallets apart from the trailer
    // types.
    EXPECT_EQ(light->BaseType(), -1);
    ASSERT_TRUE(light->CargoRenderer);
    EXPECT_EQ(light->CargoRenderer->GetMaterial(light->MaterialSlot), light->DefaultMaterial.get());
    ASSERT_NE(pallet->GetComponent<platform::Collider>(), nullptr);
    EXPECT_TRUE(pallet->GetComponent<platform::Collider>()->IsTrigger());
    EXPECT_TRUE(light->Effect);
}

// With the physics world running: a trailer stands on the ground; a player's truck of two
// colliders backing into its zone is reported once each way; the trailer pushed into a parking
// zone is reported once.
TEST_F(JobsTest, TrailerStandsAndItsZonesReportThroughThePhysicsWorld) {
    SceneObject* ground = scene->CreateObject("ground");
    ground->GetTransform().SetPosition(Vec3(0, -0.5f, 0));
    // The box is 1 m high and centred at -0.5, so its top is at y = 0. It reaches 100 m to each
    // side and so also lies under the yard at x = 60.
    ground->AddComponent<BoxCollider>(Vec3(200, 1, 200));
    ground->SetLayer(12);

    SceneObject* o = platform::Instantiate(*CargoTemplates::Find("trailer_freezer_long"), *scene);
    auto* trailer = o->GetComponent<Trailer>();
    trailer->SetJob(std::make_shared<Job>(7, 5, "Divtek", 3000, 0, 2, 64));
    // 90 steps of 0.02 s give the trailer 1.8 s to settle before its height and speed are
    // measured.
    for (int i = 0; i < 90; ++i) runtime.Step(0.02f);
    EXPECT_NEAR(o->GetTransform().Position().y, 0.0f, 0.05f) << "rests on axles and stand";
    EXPECT_LT(glm::length(o->GetComponent<platform::RigidBody>()->Velocity()), 0.05f);

    SceneObject* truck = scene->CreateObject("truck");
    // The player component sits on the root and the colliders on its children, so the zone has to
    // trace a part back to its player.
    truck->AddComponent<ZRPlayer>();
    for (float z : {0.0f, 3.0f}) {
        SceneObject* part = truck->CreateChild(z == 0 ? "cab" : "frame");
        part->GetTransform().SetLocalPosition(Vec3(0, 1.5f, z));
        part->AddComponent<BoxCollider>(Vec3(2.4f, 2.5f, 2.5f));
    }
    auto* body = truck->AddComponent<platform::RigidBody>(9000.0f);
    // Kinematic, so the truck goes exactly where the loops put it and neither falls nor gets
    // pushed away.
    body->SetKinematic(true);
    truck->GetTransform().SetPosition(Vec3(0, 0.3f, 30));
    // Steps of 0.25 m are small against the 2.5 m colliders, so a part cannot jump past the edge
    // of the zone unnoticed.
    for (float z = 30; z > 5; z -= 0.25f) {
        truck->GetTransform().SetPosition(Vec3(0, 0.3f, z));
        runtime.Step(0.02f);
    }
    EXPECT_EQ(host->reports, (std::vector<std::string>{"entered"}));
    EXPECT_EQ(CargoBase::Current(), trailer);
    // Both colliders are counted but one report was made: it belongs to the first one in, and
    // "left" must wait until the count is back to zero.
    EXPECT_EQ(trailer->PlayerCount(), 2);
    for (float z = 5; z < 30; z += 0.25f) {
        truck->GetTransform().SetPosition(Vec3(0, 0.3f, z));
        runtime.Step(0.02f);
    }
    EXPECT_EQ(host->reports, (std::vector<std::string>{"entered", "left"}));
    EXPECT_EQ(CargoBase::Current(), nullptr);

    // Comes before the warehouse is made, so that its template carries the centre component
    // asserted below.
    ZRCargoCenter::UseForCargoCentreTemplates();
    SceneObject* yard = platform::Instantiate(ZRAssetPrefabs::Make(*ZRAssetTemplates::Find(ZRAssetTemplates::kWarehouse)),
                                              *scene, nullptr, Vec3(60, 0, 0));
    auto* centre = yard->GetComponent<ZRCargoCenter>();
    ASSERT_NE(centre, nullptr);
    ASSERT_EQ(centre->Spawns.size(), 5u);
    // The zone is placed and switched on by hand, as no jobs are given to this centre.
    centre->ParkingEffect->GetTransform().SetPosition(Vec3(60, 0, 0));
    centre->ParkingEffect->SetActive(true);
    host->reports.clear();
    // The trailer is set down inside the zone in one move; the steps that follow let the world
    // notice the new contacts.
    o->GetTransform().SetPosition(Vec3(60, 0.02f, 0));
    for (int i = 0; i < 10; ++i) runtime.Step(0.02f);
    EXPECT_EQ(host->reports, (std::vector<std::string>{"entered"})) << "one report for all the trailer's colliders";
    EXPECT_EQ(ParkingHelper::Current(), centre->Parking());
    // Entering the zone ties the trailer to the centre without a call to Add, and leaving it
    // unties them again.
    EXPECT_EQ(trailer->CargoCenter(), centre);
    o->GetTransform().SetPosition(Vec3(0, 0.02f, 0));
    for (int i = 0; i < 10; ++i) runtime.Step(0.02f);
    // The cargo losing its centre reports leaving too.
    EXPECT_EQ(host->reports, (std::vector<std::string>{"entered", "left", "left"}));
    EXPECT_EQ(ParkingHelper::Current(), nullptr);
    EXPECT_EQ(trailer->CargoCenter(), nullptr);
}

}  // namespace
}  // namespace jobs_test
