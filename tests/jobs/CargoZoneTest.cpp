/*
 * Calls the trigger callbacks of cargo and parking zones by hand and checks what the host is told,
 * how many colliders count as inside and which cargo or zone is current. Two tests replay tables
 * of one-letter steps: each case builds fresh objects, runs its steps, compares the end state and
 * destroys the objects. The current cargo, the stored "Count" and the host's reports outlive a
 * single case, so the loops reset or clear them between cases.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "JobsFixture.h"
#include "ZR/ParkingHelper.h"
#include "ZR/ZRPlayer.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "ZR/templates/ZRAssetTemplates.h"
#include "data/CargoBase.h"
#include "data/Job.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "vehicle/LightCargo.h"
#include "vehicle/Trailer.h"

namespace jobs_test {
namespace {

using platform::BoxCollider;
using platform::SceneObject;

// Steps on cargo 'a' or 'b': E/L a collider enters or leaves (cab and rear are the player's
// truck, car is not), J/N gives or clears the job, R resets, X clears the cargo's centre,
// D/A deactivates or activates the cargo, 1/0 sets "Count", U/G unregisters or registers the
// manager.
struct Step {
    char op;
    // Steps without a letter act on cargo a, so {'J'} gives a its job. '1', '0', 'U' and 'G'
    // ignore this field.
    char cargo = 'a';
    // Key into the fixture's colliders. Only 'E' and 'L' look it up, and there an unknown key
    // makes at() throw.
    const char* collider = "";
};
struct ZoneCase {
    const char* what;
    std::vector<Step> steps;
    // Compared as a whole, so order and number must both match.
    std::vector<std::string> reports;
    int countA;
    char current;  // 'a', 'b' or '-'
};

class CargoZoneTest : public JobsTest {
protected:
    // The base setup comes first because the objects below are created in its scene. ZRPlayer sits
    // on the truck itself, while cab and rear are children without one of their own.
    void SetUp() override {
        JobsTest::SetUp();
        truck = scene->CreateObject("truck");
        truck->AddComponent<ZRPlayer>();
        for (const char* part : {"cab", "rear"}) colliders[part] = truck->CreateChild(part)->AddComponent<BoxCollider>();
        colliders["car"] = scene->CreateObject("car")->AddComponent<BoxCollider>();
    }
    // The trigger box is added before CargoBase, so it is already on the object when that
    // component arrives.
    CargoBase* MakeCargo(const char* name) {
        SceneObject* o = scene->CreateObject(name);
        o->AddComponent<BoxCollider>(platform::Vec3(4))->SetTrigger(true);
        return o->AddComponent<CargoBase>();
    }
    SceneObject* truck = nullptr;
    std::map<std::string, BoxCollider*> colliders;
};

// The first collider in reports "entered" and the last one out reports "left": cab in, rear in,
// cab out, rear out gives one pair. With "Count" at 1 the entry is silent but the leave is still
// reported. Clearing the job or the centre inside reports a leave and zeroes the count, yet the
// cargo stays current. A reset zeroes the count without a report, so later leaves are ignored and
// the next entry is reported anew.
TEST_F(CargoZoneTest, EnterLeaveTable) {
    const ZoneCase cases[] = {
        {"two colliders of one truck", {{'J'}, {'E', 'a', "cab"}, {'E', 'a', "rear"}, {'L', 'a', "cab"}, {'L', 'a', "rear"}},
         {"entered", "left"}, 0, '-'},
        {"a job in progress", {{'1'}, {'J'}, {'E', 'a', "cab"}, {'L', 'a', "cab"}}, {"left"}, 0, '-'},
        {"no job", {{'E', 'a', "cab"}, {'L', 'a', "cab"}}, {}, 0, '-'},
        {"not the player", {{'J'}, {'E', 'a', "car"}, {'L', 'a', "car"}}, {}, 0, '-'},
        {"job cleared inside", {{'J'}, {'E', 'a', "cab"}, {'N'}}, {"entered", "left"}, 0, 'a'},
        {"leave before enter", {{'J'}, {'L', 'a', "cab"}, {'E', 'a', "cab"}}, {"entered"}, 1, 'a'},
        {"reset inside",
         {{'J'}, {'E', 'a', "cab"}, {'E', 'a', "rear"}, {'R'}, {'L', 'a', "cab"}, {'L', 'a', "rear"}, {'E', 'a', "rear"}},
         {"entered", "entered"}, 1, 'a'},
        {"leaving another cargo keeps the current one",
         {{'J', 'a'}, {'J', 'b'}, {'E', 'a', "cab"}, {'E', 'b', "rear"}, {'L', 'a', "cab"}}, {"entered", "entered", "left"}, 0, 'b'},
        {"disabled inside", {{'J'}, {'E', 'a', "cab"}, {'D'}, {'A'}, {'E', 'a', "cab"}}, {"entered", "left", "entered"}, 1, 'a'},
        {"centre cleared inside", {{'J'}, {'E', 'a', "cab"}, {'X'}, {'L', 'a', "cab"}}, {"entered", "left"}, 0, 'a'},
        {"no manager", {{'U'}, {'J'}, {'E', 'a', "cab"}, {'L', 'a', "cab"}, {'G'}}, {}, 0, '-'},
    };
    for (const ZoneCase& c : cases) {
        std::map<char, CargoBase*> cargo{{'a', MakeCargo("a")}, {'b', MakeCargo("b")}};
        // The "a job in progress" case leaves "Count" at 1, which would silence the entries of the
        // cases after it.
        SetCount(0);
        host->reports.clear();
        for (const Step& s : c.steps) {
            CargoBase* target = cargo.at(s.cargo);
            switch (s.op) {
                case 'E': target->OnTriggerBegin(*colliders.at(s.collider)); break;
                case 'L': target->OnTriggerEnd(*colliders.at(s.collider)); break;
                case 'J': target->SetJob(std::make_shared<Job>(7, 5, "Divtek", 1500, 0, 2, 64)); break;
                case 'N': target->SetJob(nullptr); break;
                case 'R': target->Reset(); break;
                case 'X': target->SetCargoCenter(nullptr); break;
                case 'D': target->Object()->SetActive(false); break;
                case 'A': target->Object()->SetActive(true); break;
                case '1': SetCount(1); break;
                case '0': SetCount(0); break;
                case 'U': CargoHost::Unregister(host.get()); break;
                // Closes the "no manager" case, so the host is registered again when the loop and
                // the fixture's teardown go on.
                case 'G': CargoHost::Register(host.get()); break;
            }
        }
        EXPECT_EQ(host->reports, c.reports) << c.what;
        EXPECT_EQ(cargo['a']->PlayerCount(), c.countA) << c.what;
        // '-' is tested first because the map has no such key and at() would throw.
        EXPECT_EQ(CargoBase::Current(), c.current == '-' ? nullptr : cargo.at(c.current)) << c.what;
        // Some cases end with cargo a still current, so this also checks that destroying a cargo
        // clears the current pointer.
        for (auto& [k, o] : cargo) o->Object()->Destroy();
        Frames(1);
        EXPECT_EQ(CargoBase::Current(), nullptr) << c.what << ": a destroyed cargo is current no more";
    }
}

// The capture starts before the cargo is made, so the first activation is caught; switching off
// and on again must not add a second line.
TEST_F(CargoZoneTest, FirstEnableIsLoggedOnce) {
    platform::LogCapture log;
    CargoBase* cargo = MakeCargo("Pallet7");
    cargo->Object()->SetActive(false);
    cargo->Object()->SetActive(true);
    EXPECT_EQ(log.Count("HHHHIAI  :Pallet7"), 1);
}

// Switching the pickup off has to act as a leave although no OnTriggerEnd arrives. It must also
// drop the counted cab, or the entry after switching on would be a second collider and go
// unreported.
TEST_F(CargoZoneTest, LightCargoSwitchedOffWithTheTruckInsideLeaves) {
    SceneObject* pallet = platform::Instantiate(CargoTemplates::LightCargo(), *scene);
    auto* light = pallet->GetComponent<LightCargo>();
    light->SetJob(std::make_shared<Job>(7, 5, "Divtek", 1500, 1, 2, 64));
    light->OnTriggerBegin(*colliders.at("cab"));
    // Without this check the null comparison further down could pass on a cargo that never became
    // current.
    ASSERT_EQ(CargoBase::Current(), light);
    light->ActivatePickup(false);
    EXPECT_EQ(host->reports, (std::vector<std::string>{"entered", "left"}));
    EXPECT_EQ(CargoBase::Current(), nullptr);
    light->ActivatePickup(true);
    light->OnTriggerBegin(*colliders.at("cab"));
    EXPECT_EQ(host->reports.back(), "entered") << "the next visit is reported";
}

// The parking zone: steps E/L with a trailer's colliders (Chassis, Axles) or the player's cab
// (no cargo above it), D switches the zone off (as after a delivery), R resets its count.
struct ParkStep {
    char op;
    const char* collider = "";
};
struct ParkCase {
    const char* what;
    std::vector<ParkStep> steps;
    std::vector<std::string> reports;
    int count;
    // Whether this case's zone is the current one; false does not demand that there is none.
    bool current;
    bool centreSet;
};

// An entry makes the zone current and gives the trailer its centre; when the last collider leaves,
// both are undone. That is why a full visit ends in two "left" reports. RemoveParking has the same
// effect with a collider still inside, while a reset only forgets the count, so Stand entering
// afterwards is reported as a first entry.
TEST_F(CargoZoneTest, ParkingZoneTable) {
    // Has to precede the instantiation below, which expects a ZRCargoCenter on the root it builds.
    ZRCargoCenter::UseForCargoCentreTemplates();
    // The cargo's own leave report comes with the zone's when the cargo loses its centre.
    const ParkCase cases[] = {
        {"two colliders of one trailer", {{'E', "Chassis"}, {'E', "Stand"}, {'L', "Chassis"}}, {"entered"}, 1, true, true},
        {"both left", {{'E', "Chassis"}, {'E', "Stand"}, {'L', "Chassis"}, {'L', "Stand"}}, {"entered", "left", "left"}, 0, false, false},
        {"not cargo", {{'E', "cab"}, {'L', "cab"}}, {}, 0, false, false},
        {"leave before enter", {{'L', "Stand"}, {'E', "Stand"}}, {"entered"}, 1, true, true},
        {"switched off inside", {{'E', "Chassis"}, {'D'}}, {"entered", "left", "left"}, 0, false, false},
        {"reset inside", {{'E', "Chassis"}, {'R'}, {'L', "Chassis"}, {'E', "Stand"}}, {"entered", "entered"}, 1, true, true},
    };
    for (const ParkCase& c : cases) {
        SceneObject* root = platform::Instantiate(ZRAssetPrefabs::Make(*ZRAssetTemplates::Find(ZRAssetTemplates::kFactory)), *scene);
        auto* centre = root->GetComponent<ZRCargoCenter>();
        ASSERT_NE(centre, nullptr);
        centre->ParkingEffect->SetActive(true);
        ParkingHelper* zone = centre->Parking();
        ASSERT_NE(zone, nullptr);
        SceneObject* trailerObject = platform::Instantiate(*CargoTemplates::Find("trailer_flatbed"), *scene);
        auto* trailer = trailerObject->GetComponent<Trailer>();
        // Resolves names against the trailer of the current case, except for the cab, which
        // belongs to the fixture's truck. Any other name must be a child with a BoxCollider, as
        // the result is dereferenced directly.
        auto collider = [&](const char* name) -> platform::Collider& {
            if (std::string(name) == "cab") return *colliders.at("cab");
            return *trailerObject->FindChild(name)->GetComponent<BoxCollider>();
        };
        // Cleared after the setup, so only reports caused by the steps are compared.
        host->reports.clear();
        platform::LogCapture log;
        for (const ParkStep& s : c.steps) {
            switch (s.op) {
                case 'E': zone->OnTriggerBegin(collider(s.collider)); break;
                case 'L': zone->OnTriggerEnd(collider(s.collider)); break;
                case 'D': centre->RemoveParking(); break;
                case 'R': zone->Reset(); break;
            }
        }
        EXPECT_EQ(host->reports, c.reports) << c.what;
        EXPECT_EQ(zone->Count(), c.count) << c.what;
        EXPECT_EQ(ParkingHelper::Current() == zone, c.current) << c.what;
        EXPECT_EQ(trailer->CargoCenter() == centre, c.centreSet) << c.what;
        // Each case that reports anything includes a trailer entry, so its name must appear in the
        // log; the cab-only case is left out.
        if (!c.reports.empty()) {
            EXPECT_TRUE(log.Contains("Start Parking: " + trailerObject->Name())) << c.what;
        }
        root->Destroy();
        trailerObject->Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace jobs_test
