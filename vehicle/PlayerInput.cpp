/*
 * Runs the shared driving HUD: button presses go out through stored callbacks, and the truck's
 * gear, lamps and clutch come back as label and colour changes. SetGearbox has to come before
 * SetGear and OnGear, which do nothing without its drivetrain; that raw pointer must stay valid
 * while it is set. The manual panel is a window onto the forward gears that starts at
 * _uigearstart. SetManualGear moves it, UpdateGears redraws it, and the clutch warning finds its
 * button through the same offset.
 */
#include "vehicle/PlayerInput.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventListener.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiWidget.h"
#include "platform/vehicle/Drivetrain.h"
#include "scene/Tag.h"
#include "vehicle/hud/HudArt.h"

using namespace platform;

namespace {
const Color kHighlight{0, 1, 0, 1};
const Color kPlain = Color::White();
const Color kWarnRed{1, 0, 0, 1};
constexpr float kWarnDelay = 1.0f;
constexpr float kBlinkStep = 0.1f;
constexpr float kBlinkHold = 0.5f;
// Red on even steps and green on odd ones: ten steps of 0.1 s take about a second and end on
// green, the normal highlight, which is then held.
constexpr int kBlinkChanges = 10;

UiLabel* FirstLabel(SceneObject* object) { return object ? object->GetComponentInChildren<UiLabel>(true) : nullptr; }

// Highlighting a gear button: its label turns green (white when not) and its face is the plain one.
void EnableGearObject(SceneObject* object, bool highlighted) {
    if (!object) return;
    if (UiLabel* label = FirstLabel(object)) label->SetColor(highlighted ? kHighlight : kPlain);
    if (auto* button = object->GetComponent<UiButton>()) button->SetSprites(HudArt::kGearButton, "", "");
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void PlayerInput::BindCallbacks(KVTools::Callback dirLeft, KVTools::Callback dirRight, KVTools::CallbackArg horn) {
    _DirLeftAction = std::move(dirLeft);
    _DirRightAction = std::move(dirRight);
    _HornAction = std::move(horn);
}

void PlayerInput::Show(bool show) { Object()->SetActive(show); }

void PlayerInput::ShowDirections(bool show) {
    SetActive(DirLeft, show);
    SetActive(DirRight, show);
}

void PlayerInput::ShowHorn(bool show) { SetActive(Horn, show); }

// The handlers capture this, so they must not be called after the component is gone.
void PlayerInput::OnStarted() {
    if (SceneObject* horn = Horn.Get()) {
        auto& listener = UiEventListener::Get(*horn);
        listener.onPress = [this](SceneObject& o) { OnHornPress(o, true); };
        listener.onRelease = [this](SceneObject& o) { OnHornPress(o, false); };
    }
}

// The handlers keep a reference to held, so the flag must live at least as long as they can be
// called.
void PlayerInput::ListenHeld(SceneObject* control, bool& held) {
    if (!control) return;
    auto& listener = UiEventListener::Get(*control);
    listener.onPress = [&held](SceneObject&) { held = true; };
    listener.onRelease = [&held](SceneObject&) { held = false; };
}

// The callback receives a bool and then an int. std::any_cast does not convert, so the receiver
// must ask for exactly these types in this order.
void PlayerInput::RequestGear(bool direct, int gear) {
    if (_GearboxAction) _GearboxAction(std::vector<std::any>{direct, gear});
}

void PlayerInput::OnDrive() { RequestGear(false, 1); }
void PlayerInput::OnReverse() { RequestGear(false, -1); }

// Turns the pressed button's Tag into a gear index. A negative tag asks for the first reverse
// gear; otherwise tag 3 with first forward gear 2 requests gear 5. UpdateGears rewrites the
// forward tags whenever the window moves, so the same button can request different gears.
void PlayerInput::OnGear() {
    UiButton* button = UiButton::Current();
    Tag* tag = button && button->Object() ? button->Object()->GetComponent<Tag>() : nullptr;
    if (!tag || !_drivetrain || !_GearboxAction) return;
    if (tag->IntValue < 0) RequestGear(true, _drivetrain->FirstReverseGear());
    else RequestGear(true, tag->IntValue + _drivetrain->FirstForwardGear());
}

void PlayerInput::OnDirLeft() {
    if (_DirLeftAction) _DirLeftAction();
}

void PlayerInput::OnDirRight() {
    if (_DirRightAction) _DirRightAction();
}

void PlayerInput::OnHornPress(SceneObject&, bool pressed) {
    if (_HornAction) _HornAction(pressed);
}

// The index is a position in the window, not a gear. The last entry of Gears is reverse and is
// left out; with an empty list the limit is -1 and every index gives nullptr.
SceneObject* PlayerInput::GearEntry(int index) const {
    const int forward = static_cast<int>(Gears.size()) - 1;
    return index >= 0 && index < forward ? Gears[index].Get() : nullptr;
}

SceneObject* PlayerInput::ReverseEntry() const { return Gears.empty() ? nullptr : Gears.back().Get(); }

// Boxes out of range and unset panels count as inactive, so callers can ask without checking
// first.
bool PlayerInput::PanelActive(int box) const {
    if (box < 0 || box >= static_cast<int>(Gearboxes.size())) return false;
    SceneObject* panel = Gearboxes[box].Get();
    return panel && panel->ActiveSelf();
}

void PlayerInput::SetGearbox(int box, Drivetrain* drivetrain) {
    _drivetrain = drivetrain;
    _gearbox = box;
    // A variant without panels stops here with the drivetrain and box already stored, which lets
    // SetGear go on recording gears.
    if (Gearboxes.empty()) return;
    // A box that matches no index hides every panel.
    for (size_t i = 0; i < Gearboxes.size(); ++i) SetActive(Gearboxes[i], static_cast<int>(i) == box);
    // Only positive ratios count as forward gears: -4, 0, 3, 2, 1 gives 3.
    _maxgears = 0;
    if (drivetrain)
        for (float ratio : drivetrain->GearRatios())
            if (ratio > 0) ++_maxgears;
    if (box == kManualBox && drivetrain) UpdateGears(drivetrain->FirstForwardGear());
}

// Redraws the manual window: button i shows gear i + start + 1 while the truck has it.
void PlayerInput::UpdateGears(int gear) {
    if (!_drivetrain) return;
    const int start = _uigearstart;
    const int first = _drivetrain->FirstForwardGear();
    const int forward = static_cast<int>(Gears.size()) - 1;
    for (int i = 0; i < forward; ++i) {
        SceneObject* entry = Gears[i].Get();
        if (!entry) continue;
        // With 6 gears and start 2, buttons 0 to 3 show gears 3 to 6 and any further ones go
        // blank.
        const bool present = i + start < _maxgears;
        if (UiLabel* label = FirstLabel(entry)) label->SetText(present ? std::to_string(i + start + 1) : "");
        if (Tag* tag = entry->GetComponent<Tag>()) tag->IntValue = present ? i + start : 0;
        EnableGearObject(entry, present && i == gear - start - first);
        // A blank button has to be disabled, because its tag of 0 is also the offset of the first
        // forward gear.
        if (auto* button = entry->GetComponent<UiButton>()) button->SetInteractable(present);
    }
    EnableGearObject(ReverseEntry(), gear == _drivetrain->FirstReverseGear());
}

void PlayerInput::SetGear(int gear) {
    // Neutral leaves both the display and _gear at the previous gear.
    if (!_drivetrain || gear == _drivetrain->NeutralGear()) return;
    // A variant without panels (the gamepad's) still records the gear, so the truck's display
    // check settles instead of calling again every frame.
    if (Gearboxes.empty()) {
        _gear = gear;
        return;
    }
    if (PanelActive(kSemiAutoBox)) {
        SetSemiAutoGear(gear);
    } else if (PanelActive(kManualBox)) {
        // Gears below first forward other than first reverse are not shown.
        if (gear < _drivetrain->FirstForwardGear() && gear != _drivetrain->FirstReverseGear()) return;
        SetManualGear(gear);
    }
    // With only the automatic panel up, the gear is recorded here although nothing was drawn.
    _gear = gear;
}

void PlayerInput::SetSemiAutoGear(int gear) {
    const int first = _drivetrain->FirstForwardGear();
    if (gear == _drivetrain->FirstReverseGear()) {
        EnableGearObject(SemiautoDrive.Get(), false);
        EnableGearObject(SemiautoReverse.Get(), true);
        return;
    }
    EnableGearObject(SemiautoDrive.Get(), true);
    EnableGearObject(SemiautoReverse.Get(), false);
    // With first forward gear 2, gear 2 reads "D" and gear 4 reads "D3".
    if (UiLabel* label = FirstLabel(SemiautoDrive.Get()))
        label->SetText(gear > first ? "D" + std::to_string(gear - first + 1) : "D");
}

// Works in stages: rewind the window if the gear lies before it, clear the old highlight, slide if
// needed, then light the new gear. Here k is the gear's offset from the first forward gear, and k
// minus _uigearstart is its button.
void PlayerInput::SetManualGear(int gear) {
    const int first = _drivetrain->FirstForwardGear();
    const int reverse = _drivetrain->FirstReverseGear();
    if (gear == reverse) {
        if (_gear >= first) EnableGearObject(GearEntry(_gear - first - _uigearstart), false);
        // Reverse returns the window to the lowest gears. The redraw for the first gear lights
        // button 0, so that highlight is taken off again before reverse is lit.
        _uigearstart = 0;
        UpdateGears(first);
        EnableGearObject(GearEntry(0), false);
        EnableGearObject(ReverseEntry(), true);
        return;
    }
    const int k = gear - first;
    // A rewind changes _uigearstart, but the old highlight has to be found at the position it had
    // before.
    const int startBefore = _uigearstart;
    if (k < _uigearstart) {
        _uigearstart = 0;
        UpdateGears(gear);
    }
    if (_gear == reverse) EnableGearObject(ReverseEntry(), false);
    else if (_gear != -1) EnableGearObject(GearEntry(_gear - first - startBefore), false);
    _gear = gear;
    // Slide by two so the gear keeps a neighbour on each side while the truck has more gears.
    const int start = _uigearstart;
    // Integer halves group the offsets in pairs. With 12 gears and start 0, offset 4 gives 2 == 0
    // + 2, so the window moves to start 2 and the gear sits on button 2. Shifting down to offset 3
    // gives 1 == 1, and the start returns to 0. Near the top the window stays put: with 5 gears
    // and start 0, 5 < 5 fails.
    if (k / 2 == start / 2 + 2 && k < _maxgears && start + 5 < _maxgears) {
        _uigearstart = start + 2;
        UpdateGears(gear);
    } else if (k >= 1 && k / 2 == start / 2 && start >= 1) {
        _uigearstart = start - 2;
        UpdateGears(gear);
    }
    // Needed even after a redraw, since clearing the old highlight may hit the new gear's button.
    // Going from offset 7 at start 4 to offset 3 rewinds to start 0, and both gears map to button
    // 3.
    EnableGearObject(GearEntry(k - _uigearstart), true);
}

// An arrow is green only while its side is set and on is true. A hidden arrow is skipped and keeps
// its last colour.
void PlayerInput::SetDirLights(bool left, bool right, bool on) {
    SceneObject* l = DirLeft.Get();
    if (l && l->ActiveSelf())
        if (auto* w = l->GetComponent<UiWidget>()) w->SetColor(left && on ? kHighlight : kPlain);
    SceneObject* r = DirRight.Get();
    if (r && r->ActiveSelf())
        if (auto* w = r->GetComponent<UiWidget>()) w->SetColor(right && on ? kHighlight : kPlain);
}

void PlayerInput::OnFrame() { UpdateClutchWarning(); }

// The clutch warning belongs to the manual panel: it blinks the label of the button that shows
// the gear, so it runs only while that panel is up and the gear has a button in the window.
void PlayerInput::UpdateClutchWarning() {
    SceneObject* entry = nullptr;
    // The comparison is strict, so a burning clutch in the first forward gear raises no warning.
    if (_drivetrain && _gear > _drivetrain->FirstForwardGear() && _drivetrain->IsClutchBurning() &&
        PanelActive(kManualBox))
        entry = GearEntry(_gear - _drivetrain->FirstForwardGear() - _uigearstart);
    if (!entry) {
        // A break in the conditions drops a running wait, so the clutch must burn for a full
        // second before the blinking starts.
        _clutchWarningTime = -1;
        return;
    }
    const float now = static_cast<float>(FrameTime::Now());
    // Comparing a float exactly is fine here, because -1 is only ever assigned, not computed.
    if (_clutchWarningTime == -1) {
        _clutchWarningTime = now + kWarnDelay;
    } else if (_clutchWarningTime > 0 && _clutchWarningTime <= now) {
        // While this is 0 neither branch is taken, so no second routine starts.
        _clutchWarningTime = 0;
        StartRoutine(BlinkGear(_gear, FirstLabel(entry)));
    }
}

// The coroutine spans many frames, so it takes gear and label by value and checks the state again
// before each colour change. A gear change or a closed panel ends it without touching the label.
// Returning the timer to -1 lets UpdateClutchWarning begin a new wait if the clutch still burns.
Routine PlayerInput::BlinkGear(int gear, Ref<UiLabel> label) {
    for (int i = 0; i < kBlinkChanges; ++i) {
        if (_gear != gear || !PanelActive(kManualBox)) {
            _clutchWarningTime = -1;
            co_return;
        }
        if (UiLabel* l = label.Get()) l->SetColor(i % 2 == 0 ? kWarnRed : kHighlight);
        co_await WaitSeconds{kBlinkStep};
    }
    co_await WaitSeconds{kBlinkHold};
    _clutchWarningTime = -1;
}
