#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "world/WorldFixture.h"
#include "support/EmptyScene.h"

namespace {

// With no scene spawn cell the manager places no spawn of its own, and a request without a
// usable cell lands in the map's default spawn cell, not in whatever record comes first.
TEST(DefaultSpawnTest, EmptyOrUnknownSavedCellsStartInTheDefaultCell) {
    for (const char* saved : {"", "99_99"}) {
        SCOPED_TRACE(saved);
        platform::Runtime runtime;
        StartEmptyScene(runtime, "Small");
        platform::SceneObject* o = runtime.Scenes().Active()->CreateObject("_ZRManager_");
        o->SetActive(false);
        ZRManager* world = o->AddComponent<ZRManager>();
        world->DefaultSpawnCell = "1_1";
        for (const world_test::CellSpec& layout : world_test::BasicKit())
            world->CellPrefabs.push_back(world_test::MakeCellTemplate(layout));
        o->SetActive(true);
        for (const char* key : {"0_0", "1_1"}) world->Cells().Add(key, 3);
        runtime.StepFrames(2);
        EXPECT_EQ(world->SpawnPoint(), nullptr);  // nothing placed until asked

        platform::Log::SetEchoToStderr(false);
        world->InitializeSpawn(saved, 0);
        platform::Log::SetEchoToStderr(true);
        EXPECT_EQ(world->SpawnCell, "1_1");
        EXPECT_NE(world->SpawnPoint(), nullptr);
    }
}

}  // namespace
