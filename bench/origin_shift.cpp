// One world-origin shift, as the driving scene makes it in the middle of a fade: the world
// manager places its live cells again and everything else in the world moves by the same
// offset, 30 moving bodies among it (drawn ahead of their physics step, as between frames).
#include <benchmark/benchmark.h>

#include <memory>

#include "ZR/ZRCellKinds.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "support/EmptyScene.h"
#include "support/GameWorld.h"

namespace {

using platform::Vec3;

struct World {
    platform::Runtime runtime;
    ZRManager* manager = nullptr;
    int live = 0;

    explicit World(int cells, int bodies) {
        platform::Log::SetEchoToStderr(false);
        ZRCellKinds::UseForCellTemplates();
        platform::Scene& scene = StartEmptyScene(runtime, "Shift");
        platform::PhysicsWorld::Require(runtime);
        manager = AddGameWorld(scene);
        runtime.Step(0.0f);
        // The first cells of the map, with their assets.
        for (const ZRCellTable::Entry& e : manager->Cells().Entries()) {
            if (live == cells) break;
            int32_t x = 0, y = 0;
            if (ZRParseCellKey(e.key, x, y) && manager->GetCell(x, y, 0, -1, ZREast, nullptr)) ++live;
        }
        for (int i = 0; i < bodies; ++i) {
            platform::SceneObject* b = scene.CreateObject("body" + std::to_string(i));
            b->GetTransform().SetPosition(Vec3(static_cast<float>(i % 6) * 12, 5, static_cast<float>(i / 6) * 12));
            b->AddComponent<platform::BoxCollider>(Vec3(2, 1.5f, 4.5f));
            auto* body = b->AddComponent<platform::RigidBody>(1200.0f);
            body->SetUseGravity(false);
            body->SetVelocity(Vec3(0, 0, 14));
        }
        runtime.StepFrames(3);
    }
    ~World() { platform::Log::SetEchoToStderr(true); }

    // The origin moves a cell north and back, in turns.
    void Shift(bool north) {
        const Vec3 offset = manager->SetWorldOrigin(manager->WorldX(), manager->WorldY() + (north ? 1 : -1));
        platform::SceneObject* cells = manager->Object();
        runtime.ShiftWorld(offset, [cells](const platform::SceneObject& root) { return &root == cells; });
    }
};

void BM_OriginShift(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    bool north = true;
    for (auto _ : state) {
        world.Shift(north);
        north = !north;
        state.PauseTiming();
        world.runtime.Step(1.0f / 30.0f);
        state.ResumeTiming();
    }
    state.counters["cells"] = world.live;
    state.counters["bodies"] = static_cast<double>(state.range(1));
}

// The shift and the frame after it (the physics world takes the moved cells' colliders then),
// against a frame without a shift.
void BM_FrameWithOriginShift(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), 30);
    bool north = true;
    const bool shift = state.range(1) != 0;
    for (auto _ : state) {
        if (shift) world.Shift(north);
        north = !north;
        world.runtime.Step(1.0f / 30.0f);
    }
    state.counters["cells"] = world.live;
}

BENCHMARK(BM_OriginShift)->Args({8, 30})->Args({20, 30})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithOriginShift)->ArgNames({"cells", "shift"})->Args({8, 0})->Args({8, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
