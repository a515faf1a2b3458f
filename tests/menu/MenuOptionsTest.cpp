/*
 * Drives the menu's options page as a player would and checks where a choice ends up: the mixer, a
 * toast, the renderer, the player object or the saved text. The fixture opens the page, taps
 * toggles by object name and reads the latest toast back. Volumes take effect at once, while the
 * quality level waits until the page is left. Page and tests share the LocalPlayer singleton, so a
 * test can plant values there before it opens the page.
 */
#include "menu/MenuFixture.h"

#include "data/GameDataProperties.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiToggle.h"
#include "ui/KVNotification.h"
#include "ui/OptionsSheet.h"

namespace menu_test {
namespace {

class Options : public MenuScene {
protected:
    OptionsSheet* OpenOptions() {
        Open();
        Click("Options");
        return Find<OptionsSheet>();
    }
    // A tap on the toggle of that name.
    void Tap(const std::string& name) {
        // The assertion returns from this helper, not from the calling test, so a missing name is
        // reported without a null pointer being used.
        SceneObject* o = runtime->Scenes().FindObject(name);
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<UiToggle>()->OnPointerClick({});
    }
    bool On(const std::string& name) const {
        SceneObject* o = runtime->Scenes().FindObject(name);
        return o && o->GetComponent<UiToggle>()->Value();
    }
    std::string LastToast() const {
        auto* bar = Find<KVNotification>();
        SceneObject* o = bar ? bar->Object() : nullptr;
        // A missing link in this chain gives an empty text, so the caller's comparison fails
        // instead of crashing.
        auto* label = o ? o->GetComponent<UiLabel>() : nullptr;
        return label ? label->Text() : "";
    }
};

TEST_F(Options, EachChangeTakesEffectAndIsReadBackByTheNextRun) {
    OptionsSheet* options = OpenOptions();
    options->Music->SetValue(0.3f);
    EXPECT_FLOAT_EQ(audio->GroupVolume(AudioGroup::Music), 0.3f);  // at once, on the mixer
    options->SoundFx->SetValue(0.5f);
    EXPECT_FLOAT_EQ(audio->GroupVolume(AudioGroup::Effects), 0.5f);
    struct Row {
        const char* toggle;
        const char* toast;
    };
    // The Traffic toggle runs opposite to the player's field: switched on, it means no traffic,
    // which is why the end of this test expects On("Traffic") to be true and player.Traffic to be
    // false.
    for (const Row& row : {Row{"Steering0", "Sliders"}, Row{"Quality2", "Low"}, Row{"Gearbox2", "Manual"},
                           Row{"Traffic", "Traffic 'Off'"}}) {
        Tap(row.toggle);
        Frames(1);
        EXPECT_EQ(LastToast(), row.toast);
    }
    // The quality reaches the renderer when the page is left, with the save; the sun's shadows
    // switch with it.
    EXPECT_EQ(renderer->QualityLevel(), 2);
    EXPECT_TRUE(renderer->Settings().shadows.enabled);
    Click("BackButton");
    EXPECT_EQ(renderer->QualityLevel(), 0);
    EXPECT_FALSE(renderer->Settings().shadows.enabled);

    Start();
    Frames(10);
    EXPECT_FLOAT_EQ(audio->GroupVolume(AudioGroup::Music), 0.3f);
    EXPECT_FLOAT_EQ(audio->GroupVolume(AudioGroup::Effects), 0.5f);
    EXPECT_EQ(renderer->QualityLevel(), 0);
    LocalPlayer& player = LocalPlayer::Instance();
    EXPECT_EQ(player.InputMode, InputMode::eAxis);
    EXPECT_EQ(player.GameQuality, BVKQuality::eLow);
    EXPECT_EQ(player.Gearbox, GearboxType::eManual);
    EXPECT_FALSE(player.Traffic);
    Click("Options");
    // Looked up again because the earlier pointer belongs to the run before Start.
    options = Find<OptionsSheet>();
    EXPECT_FLOAT_EQ(options->Music->Value(), 0.3f);
    EXPECT_FLOAT_EQ(options->SoundFx->Value(), 0.5f);
    for (const char* on : {"Steering0", "Quality2", "Gearbox2", "Traffic"}) EXPECT_TRUE(On(on)) << on;
    for (const char* off : {"Steering2", "Quality0", "Gearbox0"}) EXPECT_FALSE(On(off)) << off;
}

TEST_F(Options, LeavingWithoutAChangeWritesNothingAndAQualityPutBackSetsNoLevel) {
    OpenOptions();
    const std::string before = store->GetString("save", "");
    // If leaving always saved, this 0.1 would show as a difference in the stored text.
    LocalPlayer::Instance().MusicVolume = 0.1f;  // not through the page
    Click("BackButton");
    EXPECT_EQ(store->GetString("save", ""), before);

    Click("Options");
    // 9 serves as a marker. The taps go to 1, to 2 and back to 0, where the choice began, so a
    // level applied on leaving would overwrite the 9.
    renderer->SetQualityLevel(9);
    Tap("Quality1");
    Tap("Quality2");
    Tap("Quality0");
    Click("BackButton");
    EXPECT_EQ(renderer->QualityLevel(), 9);
    EXPECT_NE(store->GetString("save", ""), before);  // a change was made: saved on leaving
}

TEST_F(Options, ANoneGearboxShowsTheFirstChoiceAndFillingThePageChangesNothing) {
    Open();
    // Both values go in before the page opens, because filling the page from them is what is
    // tested. Showing the first gearbox choice must neither replace eNone in the player nor count
    // as a change.
    LocalPlayer::Instance().Gearbox = GearboxType::eNone;
    LocalPlayer::Instance().InputMode = static_cast<InputMode>(7);  // a damaged save
    Click("Options");
    EXPECT_TRUE(On("Gearbox0"));
    EXPECT_EQ(LocalPlayer::Instance().Gearbox, GearboxType::eNone);
    EXPECT_FALSE(Find<OptionsSheet>()->Changed());
}

TEST_F(Options, TheDevelopmentPanelIsForBetaBuildsOnly) {
    for (bool beta : {false, true}) {
        BVKGlobals::Beta = beta;
        OpenOptions();
        SceneObject* panel = Find<OptionsSheet>()->Development.Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->ActiveInHierarchy(), beta);
    }
}

}  // namespace
}  // namespace menu_test
