/*
 * Places jobs on the spots of a cargo centre built in code and checks which trailers, pallets and
 * loads appear, how they return to the pool, and how the centre's map record is read and written.
 * InitJobs fills the centre; switching its object off and on empties it for the next use. The test
 * host stands between centre and pool and lists the keys taken and released, so the tests mostly
 * compare those lists and the object pointers. The lists keep growing until cleared, so a test
 * clears them just before the step it measures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "JobsFixture.h"
#include "ZR/ParkingHelper.h"
#include "ZR/ZRCell.h"
#include "data/Job.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "scene/Tag.h"
#include "vehicle/LightCargo.h"
#include "vehicle/Trailer.h"

namespace jobs_test {
namespace {

using platform::SceneObject;
using platform::Vec3;

// One row of a job list; Jobs() turns it into a Job, with light passed on as 1 or 0.
struct JobSpec {
    int32_t id, cargo;
    bool light;
    int32_t trailer;
};
// One InitJobs call and its expected outcome. The flags parking and target are its second and
// third arguments, needParking goes to the centre's needEnableParking, and noLightTemplate leaves
// the host without a pallet template. Spots are given as indexes into Spawns.
struct PlacementCase {
    const char* what;
    int spots;
    std::vector<JobSpec> jobs;
    bool parking, target, needParking, noLightTemplate;
    std::vector<int> placed, parkingSpots;
    // Keys in the order they are taken: "t|" with the trailer type, or -1 for light cargo, and
    // "c|" with the cargo id when a load model is added.
    std::vector<std::string> keys;
    std::vector<std::string> names;  // of the jobs, in order, after placement
    bool zoneOn;
};

class CargoCentreTest : public JobsTest {
protected:
    // A centre with spots 7 m apart, turned 90 degrees, and an inactive parking zone.
    ZRCargoCenter* MakeCentre(int spots, bool needParking = false) {
        platform::Prefab prefab{"centre", [spots, needParking](SceneObject& root) {
                                    auto* centre = root.AddComponent<ZRCargoCenter>();
                                    centre->needEnableParking = needParking;
                                    SceneObject* list = root.CreateChild("Spawns");
                                    for (int i = 0; i < spots; ++i) {
                                        SceneObject* s = list->CreateChild("Spawn" + std::to_string(i));
                                        // With the root at (100, 0, -50), spot 2 stands at (114,
                                        // 0, -46). Neither root nor spots sit at the origin, so
                                        // cargo left at a default position matches no spot.
                                        s->GetTransform().SetLocalPosition(Vec3(i * 7.0f, 0, 4));
                                        s->GetTransform().SetLocalEulerAngles(Vec3(0, 90, 0));
                                        centre->Spawns.emplace_back(s);
                                    }
                                    SceneObject* zone = root.CreateChild("ParkingEffect");
                                    zone->AddComponent<platform::BoxCollider>(Vec3(4, 3, 16))->SetTrigger(true);
                                    zone->AddComponent<ParkingHelper>()->CargoCenter = centre;
                                    centre->ParkingEffect = zone;
                                    // The zone starts switched off, so a zone found on after
                                    // InitJobs was turned on by the placement.
                                    zone->SetActive(false);
                                }};
        return platform::Instantiate(prefab, *scene, nullptr, Vec3(100, 0, -50))->GetComponent<ZRCargoCenter>();
    }
    // Gives the index of the first spot within 1 cm of the object, or -1 when there is none, so
    // misplaced cargo shows up as -1 in the compared list.
    static int SpotOf(const ZRCargoCenter& centre, const SceneObject& o) {
        for (size_t i = 0; i < centre.Spawns.size(); ++i)
            if (glm::distance(centre.Spawns[i]->GetTransform().Position(), o.GetTransform().Position()) < 0.01f)
                return static_cast<int>(i);
        return -1;
    }
    // Every job starts out as "Christmas Goods"; a different name after placement therefore comes
    // from the look of its cargo. A job that is not placed, or whose cargo gives no usable name,
    // keeps this one.
    static std::vector<std::shared_ptr<Job>> Jobs(const std::vector<JobSpec>& rows) {
        std::vector<std::shared_ptr<Job>> jobs;
        for (const JobSpec& s : rows)
            jobs.push_back(std::make_shared<Job>(s.id, s.cargo, "Christmas Goods", 5000, s.light ? 1 : 0, s.trailer, 64));
        return jobs;
    }
};

TEST_F(CargoCentreTest, PlacementTable) {
    const JobSpec freezer{3314150, 5, false, 2};
    // Job i belongs to spot i, and a job that cannot be placed does not shift the others. With
    // types 4, 16 and 8 on four spots, the first two have no template here, so the third job still
    // lands on spot 2, while 0 and 1 become parking spots. Spot 3 lies beyond the jobs and does
    // not count. The zone goes on when there is such a free spot and either target or needParking
    // is set, which is why the id 0 row leaves it off although spot 1 is free.
    const PlacementCase cases[] = {
        {"five spots, seven jobs", 5, {freezer, freezer, freezer, freezer, freezer, freezer, freezer}, false, false, false, false,
         {0, 1, 2, 3, 4}, {}, {"t|2", "t|2", "t|2", "t|2", "t|2"}, {"Divtek", "Divtek", "Divtek", "Divtek", "Divtek", "Christmas Goods", "Christmas Goods"}, false},
        {"five spots, three jobs", 5, {freezer, freezer, freezer}, false, false, false, false,
         {0, 1, 2}, {}, {"t|2", "t|2", "t|2"}, {"Divtek", "Divtek", "Divtek"}, false},
        {"first spot kept for parking", 5, {freezer, freezer, freezer}, false, false, true, false,
         {1, 2}, {0}, {"t|2", "t|2"}, {"Christmas Goods", "Divtek", "Divtek"}, true},
        {"job of id 0", 3, {freezer, {0, 5, false, 2}, freezer}, false, false, false, false,
         {0, 2}, {1}, {"t|2", "t|2"}, {"Divtek", "Christmas Goods", "Divtek"}, false},
        {"missing trailer templates", 4, {{7, 5, false, 4}, {7, 5, false, 16}, {7, 5, false, 8}}, false, true, false, false,
         {2}, {0, 1}, {"t|8"}, {"Christmas Goods", "Christmas Goods", "Divtek"}, true},
        {"load model, name between the underscores", 2, {{7, 6, false, 8}}, false, false, false, false,
         {0}, {}, {"t|8", "c|6"}, {"Grain"}, false},
        {"material name without underscore", 2, {{7, 9, false, 2}}, false, false, false, false,
         {0}, {}, {"t|2"}, {"Christmas Goods"}, false},
        {"nothing between the underscores", 2, {{7, 12, false, 2}}, false, false, false, false,
         {0}, {}, {"t|2"}, {"Christmas Goods"}, false},
        {"no cargo record", 2, {{7, 99, false, 2}}, false, false, false, false, {0}, {}, {"t|2"}, {"Christmas Goods"}, false},
        {"load template missing", 2, {{7, 11, false, 2}}, false, false, false, false, {0}, {}, {"t|2"}, {"Christmas Goods"}, false},
        {"light cargo", 3, {{7, 5, true, 2}, {7, 99, true, 2}}, false, false, false, false,
         {0, 1}, {}, {"t|-1", "t|-1"}, {"Divtek", "Christmas Goods"}, false},
        {"light cargo while a job runs, at its destination", 3, {{7, 5, true, 2}}, true, true, false, false,
         {0}, {}, {"t|-1"}, {"Divtek"}, false},
        {"no light cargo template", 2, {{7, 5, true, 2}}, false, true, false, true, {}, {0}, {}, {"Christmas Goods"}, true},
        {"target with free spots", 4, {freezer, {0, 5, false, 2}, freezer}, true, true, false, false,
         {0, 2}, {1}, {"t|2", "t|2"}, {"Divtek", "Christmas Goods", "Divtek"}, true},
    };
    for (const PlacementCase& c : cases) {
        // Reseeded for each case, so that a result drawn from the shared generator does not depend
        // on the cases run before it.
        platform::Random::Shared().Seed(20240611);
        host->taken.clear();
        // Set again in each pass because the host outlives the case; otherwise the null of one row
        // would carry over into the next.
        host->lightCargo = c.noLightTemplate ? nullptr : &CargoTemplates::LightCargo();
        ZRCargoCenter* centre = MakeCentre(c.spots, c.needParking);
        auto jobs = Jobs(c.jobs);
        // The jobs are held here as well as handed over, because placement renames them in place
        // and the names are read back below.
        centre->InitJobs(jobs, c.parking, c.target);

        std::vector<int> placed;
        for (CargoBase* cargo : centre->Cargo()) {
            placed.push_back(SpotOf(*centre, *cargo->Object()));
            EXPECT_EQ(cargo->Object()->Parent(), centre->Object()) << c.what;
            EXPECT_EQ(cargo->CargoCenter(), centre) << c.what;
            EXPECT_TRUE(cargo->GetJob()) << c.what;
            // A quaternion and its negative are the same turn, hence the absolute value. Cargo
            // left unturned would give about 0.71 against the 90 degree spots. Comparing with spot
            // 0 is enough, as the spots share one rotation.
            EXPECT_NEAR(std::abs(glm::dot(cargo->GetTransform().Rotation(), centre->Spawns[0]->GetTransform().Rotation())), 1.0f, 1e-4f)
                << c.what << ": stands turned as its spot";
            if (auto* light = dynamic_cast<LightCargo*>(cargo)) {
                // A running job (parking is true) must leave the pallet with both its pickup and
                // its effect off, so that no second job can be picked up from it.
                EXPECT_EQ(light->IsPickupActive(), !c.parking) << c.what;
                EXPECT_EQ(light->Effect->ActiveSelf(), !c.parking) << c.what;
            }
            // A load is optional: cargo 6 brings a model, cargo 5 changes just the look of the
            // trailer. Where there is one, its Tag has to carry the cargo id of the job.
            if (auto* trailer = dynamic_cast<Trailer*>(cargo); trailer && trailer->Load()) {
                EXPECT_EQ(trailer->Load()->GetComponent<Tag>()->IntValue, cargo->GetJob()->CargoID()) << c.what;
                EXPECT_EQ(trailer->Load()->Parent(), trailer->Object()) << c.what;
            }
        }
        std::vector<int> parkingSpots;
        for (SceneObject* spot : centre->ParkingSpots()) parkingSpots.push_back(SpotOf(*centre, *spot));
        std::vector<std::string> names;
        for (auto& job : jobs) names.push_back(job->Name());

        // Comparing whole lists checks the number and the order of the entries as well as their
        // values.
        EXPECT_EQ(placed, c.placed) << c.what;
        EXPECT_EQ(parkingSpots, c.parkingSpots) << c.what;
        EXPECT_EQ(host->taken, c.keys) << c.what;
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(centre->IsParkingEnabled(), c.zoneOn) << c.what;
        if (c.zoneOn) {
            int at = SpotOf(*centre, *centre->ParkingEffect);
            // Any free spot is accepted: with spots 0 and 1 free the zone may stand on either.
            EXPECT_NE(std::find(parkingSpots.begin(), parkingSpots.end(), at), parkingSpots.end())
                << c.what << ": the zone stands on a free spot";
        }
        centre->Object()->Destroy();
        // Gives the destruction a frame to run before the next case builds its centre at the same
        // place.
        Frames(1);
    }
}

// Follows one trailer and its load through placement, release and reuse. Whatever a job changes on
// a pooled trailer has to be undone on release, or the next job would inherit it.
TEST_F(CargoCentreTest, TrailerTakesTheCargoLookAndGivesItBack) {
    ZRCargoCenter* centre = MakeCentre(2);
    auto jobs = Jobs({{7, 6, false, 8}});
    centre->InitJobs(jobs, false, false);
    auto* trailer = dynamic_cast<Trailer*>(centre->Cargo().at(0));
    ASSERT_NE(trailer, nullptr);
    // Slot 1 takes the look of the cargo; the part between the underscores, "Grain", is what the
    // placement table expects as the job's name.
    EXPECT_EQ(trailer->Renderer->GetMaterial(1)->Name(), "crate_Grain_01");
    SceneObject* load = trailer->Load();
    ASSERT_NE(load, nullptr);

    // The centre is put to use again (its cell came back): everything returns to the pool.
    host->released.clear();
    // Off and on again stands for the cell leaving and coming back; no explicit release call is
    // made.
    centre->Object()->SetActive(false);
    centre->Object()->SetActive(true);
    // The load goes back before the trailer that carried it, under a key of its own, so the two
    // can later be reused separately.
    EXPECT_EQ(host->released, (std::vector<std::string>{"c|6", "t|8"}));
    EXPECT_TRUE(centre->Cargo().empty());
    EXPECT_FALSE(centre->Initialized());
    EXPECT_EQ(trailer->GetJob(), nullptr);
    EXPECT_EQ(trailer->Load(), nullptr);
    EXPECT_EQ(trailer->Renderer->GetMaterial(1), trailer->DefaultMaterial.get());
    EXPECT_FALSE(trailer->Object()->ActiveSelf());
    EXPECT_EQ(trailer->Object()->Parent(), nullptr);
    // Still hanging on the trailer, the load would follow it into its next job.
    EXPECT_EQ(load->Parent(), nullptr);

    // The next placement reuses both.
    host->taken.clear();
    // The count of objects the pool has made must stay the same over the next placement, which
    // shows that nothing new was instantiated.
    int made = host->pool.Created();
    centre->InitJobs(Jobs({{8, 6, false, 8}}), false, false);
    EXPECT_EQ(host->pool.Created(), made);
    EXPECT_EQ(centre->Cargo().at(0), trailer);
    EXPECT_EQ(trailer->Load(), load);
}

// A pooled pallet keeps the state of its last use. The first placement runs with a job in progress
// and turns the pickup off, so the second has to turn it on explicitly. The pointer check matters:
// a newly made pallet would pass without proving this.
TEST_F(CargoCentreTest, PooledLightCargoComesBackWithItsPickupOn) {
    ZRCargoCenter* centre = MakeCentre(2);
    centre->InitJobs(Jobs({{7, 5, true, 2}}), true, false);
    auto* light = dynamic_cast<LightCargo*>(centre->Cargo().at(0));
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->IsPickupActive()) << "off while a job is in progress";
    centre->Object()->SetActive(false);
    centre->Object()->SetActive(true);
    EXPECT_EQ(host->released, (std::vector<std::string>{"t|-1"}));
    centre->InitJobs(Jobs({{8, 5, true, 2}}), false, false);
    ASSERT_EQ(centre->Cargo().at(0), light) << "the same pallet from the pool";
    EXPECT_TRUE(light->IsPickupActive());
    EXPECT_TRUE(light->Effect->ActiveSelf());
}

TEST_F(CargoCentreTest, CargoDeliveredBeforeThePlacementGoesBackToThePool) {
    ZRCargoCenter* centre = MakeCentre(2);
    // A trailer delivered here in the moments between the centre coming back and its jobs.
    SceneObject* object = platform::Instantiate(*CargoTemplates::Find("trailer_flatbed"), *scene);
    auto* delivered = object->GetComponent<Trailer>();
    // Add puts the trailer on the centre's list without a job and without InitJobs, so the
    // following placement finds the list already filled.
    centre->Add(*delivered);
    host->released.clear();
    centre->InitJobs(Jobs({{7, 5, false, 2}}), false, false);
    // The key comes from the trailer's own type, 8, even though this trailer was instantiated
    // directly and never taken from the pool.
    EXPECT_EQ(host->released, (std::vector<std::string>{"t|8"}));
    EXPECT_TRUE(host->pool.Contains(object)) << "kept for the next trailer of its kind";
    EXPECT_EQ(centre->Cargo().size(), 1u);
}

// A second InitJobs before the centre is put to use again does nothing. Three spots would have
// room for the two new jobs, yet one cargo remains and no further template is taken.
TEST_F(CargoCentreTest, JobsArePlacedOncePerUse) {
    ZRCargoCenter* centre = MakeCentre(3);
    centre->InitJobs(Jobs({{7, 5, false, 2}}), false, false);
    centre->InitJobs(Jobs({{7, 5, false, 2}, {7, 5, false, 2}}), false, false);
    EXPECT_EQ(centre->Cargo().size(), 1u);
    EXPECT_EQ(host->taken.size(), 1u);
}

// Half of the job's weight is added to the trailer's own mass: 18000 gives 9000 more. Clearing the
// job must restore the bare mass, or the weight would build up over reuses.
TEST_F(CargoCentreTest, TrailerMassFollowsItsJob) {
    ZRCargoCenter* centre = MakeCentre(2);
    centre->InitJobs({std::make_shared<Job>(7, 5, "Divtek", 18000, 0, 2, 64)}, false, false);
    auto* trailer = dynamic_cast<Trailer*>(centre->Cargo().at(0));
    ASSERT_NE(trailer, nullptr);
    auto* body = trailer->Object()->GetComponent<platform::RigidBody>();
    EXPECT_FLOAT_EQ(body->Mass(), trailer->Mass() + 9000);
    trailer->SetJob(nullptr);
    EXPECT_FLOAT_EQ(body->Mass(), trailer->Mass());
}

// One map record and the centre's fields after reading it; handed tells whether the host gets the
// record passed on.
struct CustomCase {
    const char* what;
    const char* custom;
    bool handed;
    std::string name;
    bool regular;
    // In the order AvailableTrailers, ReceiveTrailers, AvailableCargo, ReceiveCargo, as in the
    // record itself.
    int32_t bits[4];
};

TEST_F(CargoCentreTest, MapDataTable) {
    // The same pooled centre reads one record after another: nothing of the last one stays,
    // except where the record has no centre data at all.
    const CustomCase cases[] = {
        {"whole", R"({"CargoCenter": [4, "Passau: Epic Logistics", 1, 2, 10, 64, 96], "jobs": [[1]]})", true,
         "Passau: Epic Logistics", true, {2, 10, 64, 96}},
        {"short", R"({"CargoCenter": [4, "A: B"]})", true, "A: B", true, {0, 0, 0, 0}},
        {"mistyped", R"({"CargoCenter": [4, 12, "1", "x", 2.0, null, 4294967360]})", true, "", false, {0, 2, 0, 64}},
        {"regular flag not 1", R"({"CargoCenter": [4, "C: D", 2, 1, 1, 1, 1]})", true, "C: D", false, {1, 1, 1, 1}},
        {"not a list", R"({"CargoCenter": "broken"})", true, "", true, {0, 0, 0, 0}},
        {"no centre data", R"({"jobs": []})", false, "left over", false, {77, 77, 77, 77}},
        {"not an object", R"([4, "E: F"])", false, "left over", false, {77, 77, 77, 77}},
    };
    ZRCargoCenter* centre = MakeCentre(4);
    for (const CustomCase& c : cases) {
        // Values that no record contains, so a field the reader skipped can be told from one it
        // reset. RegularTruck starts as false because its default is true.
        centre->Name = "left over";
        centre->RegularTruck = false;
        centre->AvailableTrailers = centre->ReceiveTrailers = centre->AvailableCargo = centre->ReceiveCargo = 77;
        host->loaded.clear();
        centre->DeSerializeCustom(platform::JsonParse(c.custom).value);
        EXPECT_EQ(host->loaded.size(), c.handed ? 1u : 0u) << c.what;
        EXPECT_EQ(centre->Name, c.name) << c.what;
        EXPECT_EQ(centre->RegularTruck, c.regular) << c.what;
        EXPECT_EQ(centre->AvailableTrailers, c.bits[0]) << c.what;
        EXPECT_EQ(centre->ReceiveTrailers, c.bits[1]) << c.what;
        EXPECT_EQ(centre->AvailableCargo, c.bits[2]) << c.what;
        EXPECT_EQ(centre->ReceiveCargo, c.bits[3]) << c.what;
    }
    // The last record left the centre untouched, so the whole one is read again before writing.
    // What is written must match its CargoCenter item exactly, with the flag as 1 and without the
    // jobs.
    centre->DeSerializeCustom(platform::JsonParse(cases[0].custom).value);
    EXPECT_EQ(platform::JsonWrite(host->loadedJobs.back()), "[[1]]") << "the jobs item goes over unchanged";
    EXPECT_EQ(platform::JsonWrite(centre->SerializeCustom()), R"({"CargoCenter":[4,"Passau: Epic Logistics",1,2,10,64,96]})");
}

// Two cases in which a valid record is read but no jobs are asked for: a centre under a
// render-only cell, and a centre with no host registered.
TEST_F(CargoCentreTest, CellsDrawnForTheMinimapAndScenesWithoutAManagerHandOutNothing) {
    const char* custom = R"({"CargoCenter": [4, "A: B", 1, 2, 2, 64, 64]})";
    SceneObject* cellObject = scene->CreateObject("8_7");
    cellObject->SetActive(false);
    cellObject->AddComponent<ZRCell>()->SetRenderOnly(true);
    ZRCargoCenter* drawnOnly = MakeCentre(4);
    // The centre has to hang under the cell before the record is read, since the cell's
    // render-only mark decides whether the host is told.
    drawnOnly->Object()->SetParent(cellObject);
    drawnOnly->DeSerializeCustom(platform::JsonParse(custom).value);
    EXPECT_EQ(drawnOnly->Name, "A: B") << "the data is read all the same";
    EXPECT_TRUE(host->loaded.empty());

    CargoHost::Unregister(host.get());
    ZRCargoCenter* alone = MakeCentre(4);
    alone->DeSerializeCustom(platform::JsonParse(custom).value);
    // Going off and on must also work with no host to release to.
    alone->Object()->SetActive(false);
    alone->Object()->SetActive(true);
    EXPECT_TRUE(host->loaded.empty());
}

}  // namespace
}  // namespace jobs_test
