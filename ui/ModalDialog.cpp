/*
 * Runs a dialog from Open through the fade-in, one accepted press, and Close to Finished, which
 * deactivates the object and calls OnClosed. All dialogs share the _open list, which decides who
 * gets the keyboard, and _keyFrame, which limits them together to one key a frame. _done refuses
 * further presses, while _fadingOut separately keeps the fade-out from starting twice.
 */
#include "ui/ModalDialog.h"

#include <algorithm>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/UiButton.h"

namespace {
constexpr float kFocusScale = 1.08f;
}

ModalDialog::~ModalDialog() {
    if (--_live == 0) _keyFrame = UINT64_MAX;
}

platform::AlphaTween* ModalDialog::Tween() const { return Object()->GetComponent<platform::AlphaTween>(); }

bool ModalDialog::IsOpen() const { return !_done && Object()->ActiveInHierarchy(); }

bool ModalDialog::KeyboardTaken() {
    // Still true for the rest of the frame when the key has closed the dialog at once, so the same
    // press does not reach the scene as well.
    if (_keyFrame == platform::FrameTime::FrameCount()) return true;
    return std::any_of(_open.begin(), _open.end(), [](const platform::Ref<ModalDialog>& d) {
        return d && d->Object()->ActiveInHierarchy();
    });
}

void ModalDialog::Open() {
    _done = false;
    _fadingOut = false;
    _openedFrame = platform::FrameTime::FrameCount();
    // Takes out an earlier entry first, so a dialog opened again moves to the end of the list
    // instead of standing in it twice.
    Forget();
    _open.emplace_back(this);
    Object()->SetActive(true);
    FocusButton(0);
    if (platform::AlphaTween* t = Tween()) {
        t->SetRealTime(true);
        // A dialog reopened during its fade-out still has _onFaded registered; left there, the end
        // of the fade-in would call Finished and hide it.
        t->Finished().Clear();
        t->SetValue(0);
        t->SetFactor(0);
        t->PlayForward();
    }
}

bool ModalDialog::TakePress() {
    if (_done) return false;
    _done = true;
    return true;
}

bool ModalDialog::Close() {
    // Marked first: a press the closing itself causes finds it set.
    const bool wasOpen = TakePress();
    // Tests the fade and not the flag: a handler that took the press itself, as MessageUI::OnOk
    // does, arrives with _done set and still needs the fade started. It then gets false back
    // although the dialog does close.
    if (_fadingOut) return wasOpen;
    _fadingOut = true;
    if (!_onFaded) _onFaded = platform::UiCallback([this] { Finished(); });
    platform::AlphaTween* t = Tween();
    // Without a tween or an active object there is no fade to wait for, so the closing steps run
    // now, and OnClosed is called before Close returns.
    if (!t || !Object()->ActiveInHierarchy()) {
        Finished();
        return wasOpen;
    }
    t->SetRealTime(true);
    t->Finished().Set(_onFaded);
    t->PlayReverse();
    return wasOpen;
}

void ModalDialog::Finished() {
    _fadingOut = false;
    if (platform::AlphaTween* t = Tween()) t->Finished().Remove(_onFaded);
    Forget();
    Object()->SetActive(false);
    // Last, because OnClosed may open this dialog again; any of the steps above run after it would
    // undo that opening.
    OnClosed();
}

void ModalDialog::Forget() {
    std::erase_if(_open, [this](const platform::Ref<ModalDialog>& d) { return !d || d.Get() == this; });
}

void ModalDialog::OnDisabled() {
    // Switched off mid-fade (the scene goes): no longer holds the keyboard.
    if (!Object()->ActiveInHierarchy()) Forget();
}

void ModalDialog::OnDestroyed() { Forget(); }

void ModalDialog::FocusButton(int index) {
    const int count = static_cast<int>(KeyButtons.size());
    // With three buttons, index 5 focuses button 2 and -1 button 0; without buttons the focus
    // stays 0.
    _focus = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    ShowFocus();
}

void ModalDialog::ShowFocus() {
    for (size_t i = 0; i < KeyButtons.size(); ++i)
        if (platform::UiButton* b = KeyButtons[i].Get())
            b->Object()->GetTransform().SetLocalScale(platform::Vec3(static_cast<int>(i) == _focus ? kFocusScale : 1));
}

void ModalDialog::OnEnterKey() {
    if (_focus < static_cast<int>(KeyButtons.size()))
        if (platform::UiButton* b = KeyButtons[_focus].Get()) b->Click();
}

void ModalDialog::OnEscapeKey() {
    if (platform::UiButton* b = CancelButton.Get()) b->Click();
}

void ModalDialog::OnArrowKey(int dx, int dy) {
    const int count = static_cast<int>(KeyButtons.size());
    if (count < 2) return;
    // Right and down move on, left and up back; the focus wraps.
    const int step = dx != 0 ? dx : -dy;
    // Adding count keeps the sum from going negative: with three buttons, left from 0 gives (0 - 1
    // + 3) % 3 = 2, and right from 2 gives 3 % 3 = 0.
    FocusButton((_focus + step + count) % count);
}

void ModalDialog::OnFrame() {
    if (!IsOpen()) return;
    // Only the dialog opened last listens, once a frame.
    ModalDialog* top = nullptr;
    // Dialogs fading out are passed over, so the one beneath answers keys again before the upper
    // one has vanished.
    for (auto it = _open.rbegin(); it != _open.rend() && !top; ++it)
        if (*it && (*it)->IsOpen()) top = it->Get();
    if (top != this) return;
    const uint64_t frame = platform::FrameTime::FrameCount();
    // The shared _keyFrame stops a dialog that becomes the top one during this frame from
    // answering the key another has just used.
    if (_keyFrame == frame || _openedFrame == frame) return;
    platform::Input* input = platform::Input::Current();
    if (!input) return;
    using platform::Key;
    auto take = [&](Key key) {
        if (!input->KeyPressed(key)) return false;
        // Marked before the key's handler runs, since that may close this dialog or open another
        // within the same frame.
        _keyFrame = frame;
        return true;
    };
    if (take(Key::Return)) OnEnterKey();
    else if (take(Key::Escape)) OnEscapeKey();
    else if (take(Key::Left)) OnArrowKey(-1, 0);
    else if (take(Key::Right)) OnArrowKey(1, 0);
    else if (take(Key::Up)) OnArrowKey(0, 1);
    else if (take(Key::Down)) OnArrowKey(0, -1);
}
