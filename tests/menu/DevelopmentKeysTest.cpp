/*
 * Scripts the development keys in the menu and in a drive, and reads their effect from the store,
 * the player's used destinations and the trailers in the scene.
 */
#include "menu/MenuFixture.h"

#include "data/Job.h"
#include "scene/BVKGameManager.h"
#include "vehicle/Trailer.h"

namespace menu_test {
namespace {

TEST_F(MenuScene, DevelopmentKeysWorkOnlyInBetaBuildsAndOncePerPress) {
    for (bool beta : {false, true}) {
        SCOPED_TRACE(beta ? "beta" : "release");
        // Set before Open: Start renews LocalPlayer but does not reset BVKGlobals.
        BVKGlobals::Beta = beta;
        Open();
        // Starting from 1 makes both outcomes visible: 0 in beta, still 1 in release. The default
        // of -1 below tells a missing key from a real 0.
        store->SetInt("Count", 1);
        LocalPlayer::Instance().SetUsed_destion_i({});
        // F stays down for ten frames and the twelve run next include its release, yet the list
        // must hold kDevDestination just once.
        script->KeyDown(script->Frame(), platform::Key::F);
        script->KeyUp(script->Frame() + 10, platform::Key::F);
        Frames(12);
        Key(platform::Key::E);
        std::vector<int32_t> used = LocalPlayer::Instance().Used_destion_i();
        EXPECT_EQ(used, beta ? std::vector<int32_t>{Sheet_913_manager::kDevDestination} : std::vector<int32_t>{});
        EXPECT_EQ(store->GetInt("Count", -1), beta ? 0 : 1);
    }
}

TEST_F(MenuScene, QPlacesATestTrailerInADrive) {
    BVKGlobals::Beta = true;
    Open();
    // With a delivery on record, Drive goes straight to the loader instead of the controls page.
    LocalPlayer::Instance().Jobs = 1;
    Click("Drive");
    for (int i = 0; i < 300 && !(GameManager::Instance() && dynamic_cast<BVKGameManager*>(GameManager::Instance())->VIM()); ++i)
        Frames(1);
    ASSERT_TRUE(GameManager::Instance());
    Key(platform::Key::Q);
    Trailer* trailer = nullptr;
    for (Trailer* t : runtime->Scenes().FindComponents<Trailer>())
        if (t->GetJob() && t->GetJob()->ID() == 331448) trailer = t;
    ASSERT_NE(trailer, nullptr);
    EXPECT_EQ(trailer->GetJob()->Name(), "OLED TV's");
    EXPECT_EQ(static_cast<int>(trailer->Type), 2);
}

}  // namespace
}  // namespace menu_test
