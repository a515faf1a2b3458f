/*
 * Checks the level page of the menu and how the chosen level carries over into the drive. Two
 * stored numbers link the parts: how many levels are complete and which level is selected, the
 * latter counted from zero while the buttons count from one. Tests seed these before Open, since
 * seeding ends the current run and the next one reads the store. From there they click buttons,
 * step into the drive and read the scene or the store again.
 */
#include "menu/MenuFixture.h"

#include "platform/ui/PositionTween.h"
#include "scene/BVKGameManager.h"
#include "scene/GameSceneMgr.h"
#include "scene/LevelControl.h"
#include "scene/LevelMove.h"
#include "scene/LockItem.h"
#include "scene/WorldScene.h"

namespace menu_test {
namespace {

class Levels : public MenuScene {
protected:
    // A button that cannot be found counts as locked, so a false result also proves that the
    // button exists.
    bool Locked(int level) const {
        SceneObject* o = runtime->Scenes().FindObject("Item" + std::to_string(level));
        return !o || o->GetComponent<LockItem>()->isLocked;
    }
    // The result can be null if the drive does not come up within 300 frames; callers assert on
    // it.
    GameSceneMgr* DriveLevel() {
        for (int i = 0; i < 300 && !(GameManager::Instance() && dynamic_cast<BVKGameManager*>(GameManager::Instance())->VIM()); ++i)
            Frames(1);
        return Find<GameSceneMgr>();
    }
};

TEST_F(Levels, ALevelOpensWhenTheOneBeforeIsDone) {
    Open();
    Click("Levels");
    EXPECT_TRUE(LevelControl::Instance()->levelMenu->ActiveInHierarchy());
    EXPECT_FALSE(Locked(1));
    for (int level : {2, 6, 30}) EXPECT_TRUE(Locked(level)) << level;

    Seed(LevelControl::TAG_COMPLETE_LV, 5);
    Open();
    Click("Levels");
    // Five completed levels open 1 to 6: each one done opens the next.
    for (int level = 1; level <= 6; ++level) EXPECT_FALSE(Locked(level)) << level;
    EXPECT_TRUE(Locked(7));
    // A locked button takes no click.
    Click("Item7");
    EXPECT_EQ(LevelControl::GetSelectedLv(), 0);
    EXPECT_TRUE(LevelControl::Instance()->levelMenu->ActiveInHierarchy());
}

TEST_F(Levels, APickedLevelIsStoredAndTheDriveShowsItsSkyAndLevel) {
    struct Row {
        int button;
        int sky;
    };
    for (const Row& row : {Row{4, GameSceneMgr::kDefaultSky}, Row{5, GameSceneMgr::kDesertSky}, Row{7, GameSceneMgr::kSnowSky}}) {
        SCOPED_TRACE(row.button);
        // Ten completed levels open buttons 1 to 11, enough for every row.
        Seed(LevelControl::TAG_COMPLETE_LV, 10);
        Open();
        LocalPlayer::Instance().Jobs = 1;
        Click("Levels");
        Click("Item" + std::to_string(row.button));
        EXPECT_EQ(store->GetInt(LevelControl::TAG_SELECT_LV, -1), row.button - 1);
        GameSceneMgr* level = DriveLevel();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(SceneName(), kWorldSceneName);
        EXPECT_EQ(level->ActiveSky(), row.sky);
        EXPECT_EQ(dynamic_cast<BVKGameManager*>(GameManager::Instance())->MainCamera->ClearColor(),
                  level->SkyBoxes[static_cast<size_t>(row.sky)].sky);
        // The stored index also picks the level object: button 4 stores 3, so levels[3] alone is
        // active.
        for (size_t i = 0; i < level->levels.size(); ++i)
            EXPECT_EQ(level->levels[i]->ActiveSelf(), static_cast<int>(i) == row.button - 1) << i;
    }
}

TEST_F(Levels, ADeliveryCompletesTheLevelAndReplaysNeverLockAgain) {
    Seed(LevelControl::TAG_COMPLETE_LV, 3);
    Seed(LevelControl::TAG_SELECT_LV, 3);
    Open();
    LocalPlayer::Instance().Jobs = 2;
    Click("Drive");
    ASSERT_NE(DriveLevel(), nullptr);
    // Completion comes from the delivery count rising during the drive, not from its being above
    // zero, so these frames with 2 deliveries must leave the 3 as it is.
    Frames(2);
    EXPECT_EQ(store->GetInt(LevelControl::TAG_COMPLETE_LV, 0), 3);
    LocalPlayer::Instance().Jobs += 1;  // a delivery in level 4
    Frames(1);
    EXPECT_EQ(store->GetInt(LevelControl::TAG_COMPLETE_LV, 0), 4);
    store->SetInt(LevelControl::TAG_SELECT_LV, 1);
    // Finishing index 1 is worth 2 completed levels, which is less than the stored 4, so the
    // higher number has to stay.
    LevelControl::SetCompleteLv();  // level 2 done again
    EXPECT_EQ(store->GetInt(LevelControl::TAG_COMPLETE_LV, 0), 4);
}

TEST_F(Levels, TheStripPagesOncePerSlideAndButtonNamesGiveTheirLevel) {
    Open();
    Click("Levels");
    auto* move = Find<LevelMove>();
    ASSERT_NE(move, nullptr);
    Seconds(1);
    Click("PageRight");
    // This press comes a frame after the first, while the strip is still sliding; the strip must
    // end one page along.
    Click("PageRight");
    Seconds(1);
    EXPECT_FLOAT_EQ(move->scrollView->GetTransform().LocalPosition().x, -LevelMove::kPageWidth);
    Click("PageRight");  // the last page
    Seconds(1);
    EXPECT_FLOAT_EQ(move->scrollView->GetTransform().LocalPosition().x, -LevelMove::kPageWidth);
    Click("PageLeft");
    Seconds(1);
    EXPECT_FLOAT_EQ(move->scrollView->GetTransform().LocalPosition().x, 0);

    // Numbers from one become indexes from zero. -1 stands for no level: a missing or unreadable
    // number, another prefix, or Item0.
    const std::pair<const char*, int> names[] = {{"Item1", 0}, {"Item12", 11}, {"Item30", 29}, {"Item", -1},
                                                  {"Item0", -1}, {"Itemx", -1}, {"Level3", -1}};
    for (auto [name, index] : names) EXPECT_EQ(LevelControl::IndexFromName(name), index) << name;
}

}  // namespace
}  // namespace menu_test
