/*
 * Instantiates the prefabs made from the cell and asset templates and compares the resulting
 * objects with the template data. The lists of prefabs and templates run in parallel, so the same
 * index gives a prefab and the template it came from. Templates refer to waypoints by index, and
 * the tests turn those indices into the components under the "Waypoints" child before comparing
 * links. Two further tests replace the component of one kind of asset through a factory and
 * measure the shade under a fuel station's canopy.
 */
#include <gtest/gtest.h>

#include "ZR/ZRAsset.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRDestination.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "ZR/templates/ZRAssetTemplates.h"
#include "ZR/templates/ZRCellGeometry.h"
#include "ZR/templates/ZRCellPrefabs.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/StaticMeshCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "traffic/TrafficWaypoint.h"
#include "support/EmptyScene.h"

using namespace platform;

namespace {

class TemplatePrefabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &StartEmptyScene(runtime);
    }
    void TearDown() override {
        // Factories are static and would outlive the test that set them, changing the prefabs of
        // the tests that run after it.
        ZRCellPrefabs::ClearFactories();
        ZRAssetPrefabs::ClearFactories();
    }
    Runtime runtime;
    // Owned by the runtime; this pointer is good only as long as the runtime lives.
    Scene* scene = nullptr;
};

// Adds nothing to its base, so a successful cast to this type is the proof that the factory made
// the component.
class StandInCentre : public ZRAsset {};

}  // namespace

TEST_F(TemplatePrefabsTest, CellPrefabsCarryTheTemplate) {
    std::vector<Prefab> prefabs = ZRCellPrefabs::All();
    // Everything below pairs the two lists by index, so unequal lengths must stop the test here.
    ASSERT_EQ(prefabs.size(), ZRCellTemplates::All().size());
    for (size_t k = 0; k < prefabs.size(); ++k) {
        const ZRCellTemplate& t = ZRCellTemplates::All()[k];
        SCOPED_TRACE(t.name);
        SceneObject* root = Instantiate(prefabs[k], *scene);
        ZRCell* cell = root->GetComponent<ZRCell>();
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->PrefabId, t.id);
        EXPECT_EQ(cell->Exits(), t.exits);

        SceneObject* wps = root->FindChild("Waypoints");
        ASSERT_TRUE(wps);
        ASSERT_EQ(wps->ChildCount(), static_cast<int>(t.waypoints.size()));
        // Turns a template's waypoint index into the component made for it. This relies on the
        // children standing in the template's order, which the position check below confirms.
        auto wp = [&](int i) { return wps->Child(i)->GetComponent<TrafficWaypoint>(); };
        for (int i = 0; i < wps->ChildCount(); ++i) {
            const ZRWaypointSpec& desc = t.waypoints[i];
            TrafficWaypoint* w = wp(i);
            ASSERT_TRUE(w);
            EXPECT_EQ(w->SpeedLimit, desc.speedLimit);
            EXPECT_EQ(w->Turn, desc.turn);
            EXPECT_EQ(w->DestinationCount(), static_cast<int>(desc.next.size()));
            for (size_t n = 0; n < desc.next.size(); ++n) EXPECT_EQ(w->DestinationAt(static_cast<int>(n)), wp(desc.next[n]));
            // A negative index in the template means that the waypoint has no opposite, and the
            // reference must then be null.
            EXPECT_EQ(w->Opposite.Get(), desc.opposite >= 0 ? wp(desc.opposite) : nullptr);
            EXPECT_EQ(w->AdditionalPriorities.size(), desc.priorities.size());
            EXPECT_EQ(w->Object()->CompareTag("NoTraffic"), desc.noTraffic);
            Collider* trigger = w->Object()->GetComponent<BoxCollider>();
            ASSERT_TRUE(trigger);
            EXPECT_TRUE(trigger->IsTrigger());
            // The template's positions are relative to the cell, so the local position is
            // compared, with a small tolerance for rounding.
            EXPECT_LT(glm::length(w->GetTransform().LocalPosition() - desc.position), 1e-4f);
        }
        for (int s = 0; s < 4; ++s) {
            // Templates store their lanes by side number 0 to 3; this table gives the direction
            // that each number stands for.
            const ZRDirection side = kZRSideOrder[s];
            const auto& entries = cell->EntrySlots(side);
            const auto& exits = cell->ExitSlots(side);
            // The loop runs over the cell's slots, not the template's lanes, so that the slots
            // left over are checked to be null. On a side with one entry lane, slot 0 holds its
            // waypoint and any later slot must be empty.
            for (size_t i = 0; i < entries.size(); ++i)
                EXPECT_EQ(entries[i].Get(), i < t.entries[s].size() ? wp(t.entries[s][i]) : nullptr);
            for (size_t i = 0; i < exits.size(); ++i)
                EXPECT_EQ(exits[i].Get(), i < t.exitLanes[s].size() ? wp(t.exitLanes[s][i]) : nullptr);
        }
        ASSERT_EQ(cell->Destinations.size(), t.destinations.size());
        for (size_t d = 0; d < t.destinations.size(); ++d) {
            EXPECT_EQ(cell->Destinations[d]->Type, t.destinations[d].type);
            EXPECT_EQ(cell->Destinations[d]->AccessFrom(), t.destinations[d].accessFrom);
        }

        SceneObject* ground = root->FindChild("Ground");
        ASSERT_TRUE(ground);
        EXPECT_EQ(ground->Layer(), ZRCellGeometry::kGroundLayer);
        EXPECT_TRUE(ground->GetComponent<StaticMeshCollider>());
        // The model's mesh is the template's, shared by every copy.
        SceneObject* again = Instantiate(prefabs[k], *scene);
        auto* r1 = root->FindChild("Model")->GetComponent<MeshRenderer>();
        auto* r2 = again->FindChild("Model")->GetComponent<MeshRenderer>();
        EXPECT_EQ(r1->GetMesh(), r2->GetMesh());
        // An empty mesh could be shared just as well, so the mesh must also have something in it.
        EXPECT_GT(r1->GetMesh()->VertexCount(), 0);
    }
}

TEST_F(TemplatePrefabsTest, AssetPrefabsCarryIdKindAndAnchors) {
    std::vector<Prefab> prefabs = ZRAssetPrefabs::All();
    ASSERT_EQ(prefabs.size(), ZRAssetTemplates::All().size());
    for (size_t k = 0; k < prefabs.size(); ++k) {
        const ZRAssetTemplate& t = ZRAssetTemplates::All()[k];
        SCOPED_TRACE(t.name);
        SceneObject* root = Instantiate(prefabs[k], *scene);
        ZRAsset* asset = root->GetComponent<ZRAsset>();
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->PrefabId, t.id);
        EXPECT_EQ(asset->Type, t.type);
        if (t.role == ZRAssetRole::CargoCenter) {
            ASSERT_TRUE(root->FindChild("Spawns"));
            EXPECT_EQ(root->FindChild("Spawns")->ChildCount(), static_cast<int>(t.spawns.size()));
            ASSERT_TRUE(root->FindChild("ParkingEffect"));
            // The effect starts switched off; an active one would show at every cargo centre as
            // soon as it is placed.
            EXPECT_FALSE(root->FindChild("ParkingEffect")->ActiveSelf());
        }
        if (t.role == ZRAssetRole::FuelStation) {
            ASSERT_TRUE(root->GetComponent<BoxCollider>());
            // It has to be a trigger, so that trucks can drive into the pump area instead of
            // hitting a solid box.
            EXPECT_TRUE(root->GetComponent<BoxCollider>()->IsTrigger());
        }
        if (t.role == ZRAssetRole::StreetLight) {
            ASSERT_TRUE(root->FindChild("Lamp0"));
            // Lamps start unlit, and something else has to switch them on.
            EXPECT_FALSE(root->FindChild("Lamp0")->GetComponent<Light>()->Enabled());
        }
    }
    // These ids are fixed numbers, apart from the template list, so renumbering a template or
    // changing its role shows up here.
    for (int32_t id : {204, 214, 206, 215}) {
        const ZRAssetTemplate* t = ZRAssetTemplates::Find(id);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->role, ZRAssetRole::CargoCenter);
        EXPECT_GE(t->spawns.size(), 4u);
    }
}

TEST_F(TemplatePrefabsTest, KindsCanBringTheirOwnComponent) {
    // Set before the prefab is made and instantiated, so that this component takes the place of
    // the usual one.
    ZRAssetPrefabs::SetFactory(ZRAssetRole::CargoCenter,
                               [](SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* { return root.AddComponent<StandInCentre>(); });
    SceneObject* root = Instantiate(ZRAssetPrefabs::Make(*ZRAssetTemplates::Find(204)), *scene);
    auto* centre = dynamic_cast<StandInCentre*>(root->GetComponent<ZRAsset>());
    ASSERT_TRUE(centre);
    // The factory sets neither the id nor the type, so both must be filled in on whatever
    // component it returns.
    EXPECT_EQ(centre->PrefabId, 204);
    EXPECT_EQ(centre->Type, ZRAssetType::Building);
}

// A truck at a fuel station's pumps stands in the canopy's shade; out on the road it has the
// sky's light again.
TEST_F(TemplatePrefabsTest, TheFuelStationCanopyShadesWhatStandsUnderIt) {
    // Nothing is drawn or captured here; the test just asks for the ambient light at given points,
    // so a null renderer is enough.
    Renderer& renderer = runtime.Provide<Renderer>(RendererFactory::Null(64, 64));
    const ZRAssetTemplate* station = nullptr;
    // If there are several fuel stations, the last one in the list is used.
    for (const ZRAssetTemplate& t : ZRAssetTemplates::All())
        if (t.role == ZRAssetRole::FuelStation) station = &t;
    ASSERT_TRUE(station);
    Instantiate(ZRAssetPrefabs::Make(*station), *scene);
    // Far enough from the station, which stands at the origin, to have the full ambient light. The
    // pumps are then measured against this value.
    const float open = renderer.AmbientAt({0, 1, 40}).r;
    EXPECT_FLOAT_EQ(open, renderer.Settings().ambient.r);
    for (float x : {-4.0f, 4.0f}) EXPECT_LT(renderer.AmbientAt({x, 1.5f, 2}).r, 0.75f * open) << "at the pump at x " << x;
}
