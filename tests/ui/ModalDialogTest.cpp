// The modal skeleton with the keyboard: the dialog opened last takes Enter, Escape and the
// arrows, once a frame; buttons do nothing once it closes; it holds the keyboard until it has
// faded out.
#include <gtest/gtest.h>

#include "platform/ui/AlphaTween.h"
#include "platform/core/FrameTime.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiSprite.h"
#include "ui/MessageManager.h"
#include "ui/MessageUI.h"
#include "ui/ModalDialog.h"
#include "UiFixture.h"

namespace uitest {
namespace {

// Two buttons, Yes and No; each press counts and closes the dialog.
class TwoButtonDialog : public ModalDialog {
public:
    int yes = 0, no = 0;
    void Show() { Open(); }
    void Press(int& counter) {
        // Close() returns false when the dialog is already closing, so a second press during the
        // fade leaves both counters alone.
        if (!Close()) return;
        ++counter;
    }
};

// Builds dialogs by hand with a 0.2 second fade, and sends keys through the scripted input rather
// than calling the dialog directly.
class ModalDialogTest : public UiFixture {
protected:
    TwoButtonDialog* Make(const std::string& name) {
        SceneObject* o = Child(name);
        o->AddComponent<UiPanel>();
        auto* tween = o->AddComponent<AlphaTween>();
        tween->SetFrom(0);
        tween->SetTo(1);
        tween->SetDuration(0.2f);
        auto* dialog = o->AddComponent<TwoButtonDialog>();
        // The click handlers reach the dialog through this Ref and test Get() first, so they do
        // nothing once it yields null.
        Ref<TwoButtonDialog> self(dialog);
        for (int i = 0; i < 2; ++i) {
            SceneObject* b = o->CreateChild(i == 0 ? "Yes" : "No");
            b->AddComponent<UiSprite>()->SetSize({120, 50});
            auto* button = b->AddComponent<UiButton>();
            // The index is captured by value, so button 0 counts as yes and button 1 as no.
            button->Clicked().Add([self, i] {
                if (TwoButtonDialog* d = self.Get()) d->Press(i == 0 ? d->yes : d->no);
            });
            // The order here is the focus order: focus starts on Yes, one Right moves to No, and a
            // second wraps back to Yes.
            dialog->KeyButtons.emplace_back(button);
        }
        // Escape goes to the cancel button, which is No here, so the table expects it to raise the
        // no counter.
        dialog->CancelButton = dialog->KeyButtons[1];
        // Switched off last, once all the parts are in place, so the dialog starts closed until
        // Show().
        o->SetActive(false);
        return dialog;
    }
    // The method name hides the enum inside the fixture and its tests, hence the qualified
    // platform::Key.
    void Key(platform::Key key) {
        script->Tap(script->Frame(), key);
        Frames(2);
    }
};

TEST_F(ModalDialogTest, EnterPressesTheFocusedButtonAndEscapeTheCancelOne) {
    struct Case {
        std::vector<platform::Key> keys;
        int yes, no;
    };
    using K = platform::Key;
    const Case cases[] = {
        {{K::Return}, 1, 0},
        {{K::Right, K::Return}, 0, 1},
        {{K::Right, K::Right, K::Return}, 1, 0},  // the focus wraps
        {{K::Down, K::Return}, 0, 1},
        {{K::Escape}, 0, 1},
        {{K::Return, K::Return, K::Escape}, 1, 0},  // closing: later keys do nothing
    };
    TwoButtonDialog* dialog = Make("dialog");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys.size()) + " keys, yes " + std::to_string(c.yes));
        // One dialog serves all the cases, so its counters are reset here and it must have closed
        // fully before the next round.
        dialog->yes = dialog->no = 0;
        dialog->Show();
        EXPECT_TRUE(ModalDialog::KeyboardTaken());
        for (platform::Key k : c.keys) Key(k);
        EXPECT_EQ(dialog->yes, c.yes);
        EXPECT_EQ(dialog->no, c.no);
        // Outlasts the 0.2 second fade, after which the object is off and the keyboard is
        // released.
        Seconds(0.4f);
        EXPECT_FALSE(dialog->Object()->ActiveSelf()) << "faded out and switched off";
        EXPECT_FALSE(ModalDialog::KeyboardTaken());
    }
}

TEST_F(ModalDialogTest, OnlyTheDialogOpenedLastListens) {
    TwoButtonDialog* below = Make("below");
    TwoButtonDialog* above = Make("above");
    below->Show();
    above->Show();
    Key(platform::Key::Return);
    EXPECT_EQ(above->yes, 1);
    EXPECT_EQ(below->yes, 0);
    // The closing dialog keeps the keyboard while it fades; without this wait the next Return
    // would not reach the one below.
    Seconds(0.4f);
    Key(platform::Key::Return);  // the top one has gone: the one below answers now
    EXPECT_EQ(below->yes, 1);
}

TEST_F(ModalDialogTest, TheMessageBoxAnswersEnterAndEscape) {
    MessageManager* manager = DialogPrefabs::BuildMessageBox(*root->Object());
    Frames(1);
    int oks = 0;
    manager->AddMessage("First", "", [&] { ++oks; });
    manager->AddMessage("Second", "", [&] { ++oks; });
    Key(platform::Key::Return);
    // The second message appears only after the first has faded out, so an Escape sent earlier
    // would not answer it.
    Seconds(DialogPrefabs::kMessageFadeSeconds + 0.2f);
    EXPECT_EQ(manager->Message->Message->Text(), "Second");
    Key(platform::Key::Escape);
    Seconds(DialogPrefabs::kMessageFadeSeconds + 0.2f);
    EXPECT_EQ(oks, 2);
    EXPECT_FALSE(manager->Message->Object()->ActiveInHierarchy());
    EXPECT_FALSE(ModalDialog::KeyboardTaken());
    // The message box stops time while it is up, and the scale is static state, so it is set back
    // to 1 explicitly.
    FrameTime::SetScale(1);
}

}  // namespace
}  // namespace uitest
