/*
 * Runs the game's own menu and drive scenes and checks who answers Escape, that a single quit
 * dialog lives on across scene loads, and that quitting saves the drive. QuitGameNormal, PelmoSdk
 * and MoreGames are singletons of which each scene may bring a copy, so the tests compare instance
 * pointers and count the live components. The fixture clears PelmoSdk's static state around the
 * menu fixture's own setup and teardown.
 */
#include "menu/MenuFixture.h"
#include "publisher/MoreGames.h"
#include "publisher/PelmoSdk.h"
#include "publisher/PublisherPrefabs.h"
#include "scene/BVKGameManager.h"
#include "scene/QuitGameNormal.h"
#include "ui/OptionsSheet.h"
#include "ui/QuitGameUI.h"
#include "vehicle/VehicleInputManager.h"

namespace publisher_test {
namespace {

// The game's own scenes: the menu first, then a drive.
class QuitDialog : public menu_test::MenuScene {
protected:
    void SetUp() override {
        // Cleared before the menu fixture sets up, and in TearDown after it has finished, so no
        // state passes from one test to the next.
        PelmoSdk::ResetProcessState();
        MenuScene::SetUp();
    }
    void TearDown() override {
        MenuScene::TearDown();
        PelmoSdk::ResetProcessState();
    }
    // Gives null both when there is no manager and when the current one is of another type, as it
    // may be outside a drive.
    BVKGameManager* Manager() const { return dynamic_cast<BVKGameManager*>(GameManager::Instance()); }
    VehicleInputManager* WaitForTruck() {
        // The drive loads over several frames. The wait ends after 300 of them, and the result is
        // then null, so callers must assert on it.
        for (int i = 0; i < 300 && !(Manager() && Manager()->VIM()); ++i) Frames(1);
        return Manager() ? Manager()->VIM() : nullptr;
    }
    template <class T>
    size_t Alive() const {
        size_t n = 0;
        // Destroyed components can still turn up in the search, so they are left out of the count.
        for (T* t : runtime->Scenes().FindComponents<T>(true)) n += !t->IsDestroyed();
        return n;
    }
    QuitGameUI* Box() const { return QuitGameNormal::Instance()->quitgameObj->GetComponent<QuitGameUI>(); }
};

// Escape asks to quit where nothing else of the scene answers it: the welcome page has no way
// back, other pages go back with it.
TEST_F(QuitDialog, EscapeAsksOnTheWelcomePageAndGoesBackElsewhere) {
    Open();
    QuitGameNormal* quit = QuitGameNormal::Instance();
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->IsShowing());
    Key(platform::Key::Escape);
    EXPECT_TRUE(quit->IsShowing());
    Key(platform::Key::Escape);
    // Closing takes some time, so the dialog is checked only after half a second.
    Seconds(0.5f);
    EXPECT_FALSE(quit->IsShowing()) << "Escape in the dialog goes back to the game";
    EXPECT_EQ(Active(), Welcome());
    EXPECT_FALSE(runtime->QuitRequested());

    Click("Options");
    // Gives the change of page time to finish; Escape is meant for the options page, not the
    // welcome page.
    Seconds(2);
    ASSERT_EQ(Active(), Find<OptionsSheet>());
    Key(platform::Key::Escape);
    Seconds(0.5f);
    EXPECT_FALSE(quit->IsShowing()) << "the page's own way back took it";
}

TEST_F(QuitDialog, OneDialogLivesThroughTheDriveAndQuittingFromItSavesTheDrive) {
    Open();
    QuitGameNormal* quit = QuitGameNormal::Instance();
    PelmoSdk* sdk = PelmoSdk::Instance();
    ASSERT_TRUE(quit && sdk);
    LocalPlayer::Instance().Jobs = 1;
    Click("Drive");
    ASSERT_NE(WaitForTruck(), nullptr);
    // The same pointer as before the load proves that the menu's dialog itself survived, not that
    // a new one took its place.
    EXPECT_EQ(QuitGameNormal::Instance(), quit) << "the first dialog survived the scene loads";
    EXPECT_EQ(PelmoSdk::Instance(), sdk);
    EXPECT_EQ(Alive<QuitGameNormal>(), 1u) << "the drive's copies took themselves away";
    EXPECT_EQ(Alive<PelmoSdk>(), 1u);
    EXPECT_EQ(Alive<MoreGames>(), 1u);

    // In the drive Escape is the pause panel's.
    Key(platform::Key::Escape);
    EXPECT_FALSE(quit->IsShowing());
    EXPECT_TRUE(runtime->Scenes().FindObject("QuitConfirm")) << "the pause panel is up";
    Key(platform::Key::Escape);
    Seconds(0.5f);

    // Escape belongs to the pause panel here, so the dialog is called up through the SDK.
    sdk->OnQuitGame();
    Frames(2);
    ASSERT_TRUE(quit->IsShowing());
    // Checked before the click, so that the true below can only come from quitting.
    EXPECT_FALSE(Manager()->DrivePersisted());
    Box()->QuitButton->Click();
    Frames(1);
    EXPECT_TRUE(Manager()->DrivePersisted()) << "everything of the drive saved on the way out";
    EXPECT_TRUE(runtime->QuitRequested());
}

TEST_F(QuitDialog, ASecondDialogTakesItselfAwayAndTheFirstKeepsWorking) {
    Open();
    QuitGameNormal* first = QuitGameNormal::Instance();
    runtime->Scenes().Active()->CreateObject("copy")->AddComponent<QuitGameNormal>();
    Frames(1);
    // The copy is gone by now: only count what is left, never touch it.
    EXPECT_EQ(Alive<QuitGameNormal>(), 1u);
    // The copy must neither take over the instance nor clear it when it goes. The dialog is then
    // shown and hidden once to prove it still works.
    EXPECT_EQ(QuitGameNormal::Instance(), first);
    first->ShowUI();
    Frames(1);
    first->UnShowUI();
    Seconds(0.5f);
    EXPECT_FALSE(first->IsShowing());
    EXPECT_EQ(QuitGameNormal::Instance(), first);
}

TEST_F(QuitDialog, TheAdvertTestPanelOpensFromTheDevelopmentPanelOfABetaBuild) {
    // Set before Open, so the menu is already built as a beta build.
    BVKGlobals::Beta = true;
    Open();
    Click("Options");
    Seconds(2);
    EXPECT_FALSE(PublisherPrefabs::TestPanelOpen());
    Click("AdvertTest");
    EXPECT_TRUE(PublisherPrefabs::TestPanelOpen());
    // The same button closes the panel again.
    Click("AdvertTest");
    EXPECT_FALSE(PublisherPrefabs::TestPanelOpen());
}

}  // namespace
}  // namespace publisher_test
