// Pedestrians: a frame of 50 animated walkers (state machine, root motion, character
// controllers) with no renderer; one physics step with a fallen ragdoll; and baking the
// navigation mesh of one town cell from its static colliders.
#include <benchmark/benchmark.h>

#include "ZR/templates/ZRCellPrefabs.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EmptyScene.h"
#include "traffic/NPCMovement.h"
#include "traffic/NPCMovementTarget.h"
#include "traffic/templates/NPCPrefabs.h"

using namespace platform;

namespace {

struct Town {
    Runtime runtime;
    Scene* scene = nullptr;
    Town() {
        scene = &StartEmptyScene(runtime);
        PhysicsWorld::Require(runtime);
        SceneObject* ground = scene->CreateObject("Ground");
        ground->GetTransform().SetPosition(Vec3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>(Vec3(400, 1, 400));
    }
};

// Fifty walkers, each going round its own square of four nodes.
void BM_FiftyWalkersFrame(benchmark::State& state) {
    Town town;
    for (int i = 0; i < 50; ++i) {
        const Vec3 c((i % 10) * 12.0f - 60, 0, (i / 10) * 12.0f - 30);
        std::vector<NPCMovementTarget*> nodes;
        for (Vec3 d : {Vec3(-4, 0, -4), Vec3(4, 0, -4), Vec3(4, 0, 4), Vec3(-4, 0, 4)}) {
            SceneObject* n = town.scene->CreateObject("Node");
            n->GetTransform().SetPosition(c + d);
            nodes.push_back(n->AddComponent<NPCMovementTarget>());
        }
        for (size_t k = 0; k < nodes.size(); ++k) nodes[k]->NextTargets = {nodes[(k + 1) % nodes.size()]};
        SceneObject* o = Instantiate(NPCPrefabs::Walker(NPCPrefabs::Kind::Path, i % 3), *town.scene, nullptr, c + Vec3(-4, 0, -4));
        auto* w = o->GetComponent<NPCMovement>();
        w->Wave = false;
        w->DoSetTarget(nodes[1]);
    }
    town.runtime.StepSeconds(2, 1.0f / 30);
    for (auto _ : state) town.runtime.Step(1.0f / 30);
}
BENCHMARK(BM_FiftyWalkersFrame)->Unit(benchmark::kMillisecond);

// A physics step with one pedestrian lying as a ragdoll (eleven bodies, ten joints), against
// the same step without it.
void BM_RagdollStep(benchmark::State& state) {
    Town town;
    if (state.range(0)) {
        SceneObject* o = Instantiate(NPCPrefabs::Walker(NPCPrefabs::Kind::Path, 0), *town.scene);
        town.runtime.Step(1.0f / 30);
        o->GetComponent<NPCMovement>()->SetDead(true);
    }
    town.runtime.StepSeconds(0.5f, 0.02f);
    PhysicsWorld& world = PhysicsWorld::Require(town.runtime);
    for (auto _ : state) world.Simulate(0.02f);
}
BENCHMARK(BM_RagdollStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The navigation mesh of a town cell (roads, pavements, houses left out: the cell's own colliders).
void BM_BakeCellNavMesh(benchmark::State& state) {
    Town town;
    const ZRCellTemplate* tmpl = nullptr;
    for (const ZRCellTemplate& t : ZRCellTemplates::All())
        if (t.style == ZRRoadStyle::Town && t.kind == ZRCellKind::Straight) {
            tmpl = &t;
            break;
        }
    if (!tmpl) {
        state.SkipWithError("no town straight");
        return;
    }
    SceneObject* cell = Instantiate(ZRCellPrefabs::Make(*tmpl), *town.scene);
    town.runtime.Step(1.0f / 30);
    NavMeshGeometry geometry;
    geometry.AddColliders(*cell);
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Bake(geometry));
}
BENCHMARK(BM_BakeCellNavMesh)->Unit(benchmark::kMillisecond);

}  // namespace
