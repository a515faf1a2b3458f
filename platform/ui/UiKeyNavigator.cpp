/*
 * Turns key presses into moves of a highlight between the controls below an object, and into
 * clicks, toggles, slider steps and back callbacks. OnFrame decides whether this navigator may act
 * and hands pressed keys to HandleKey, which picks a control with FirstControl or Nearest; both
 * draw on Controls, whose entries have passed UiControlCentre. The navigators share a list of
 * enabled instances, from which Active picks the one enabled last, and the frame of the last
 * Escape that ran back callbacks.
 */
#include "platform/ui/UiKeyNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiToggle.h"
#include "platform/ui/UiWidget.h"

namespace platform {

namespace {

constexpr float kFrameWidth = 4;
constexpr float kFrameMargin = 6;
constexpr int kHighlightDepth = 40;
constexpr float kMinAlpha = 0.01f;
// Both distances are in root units: up to 24 apart in height is one row, and less than 20 ahead is
// no target for an arrow key.
constexpr float kRowTolerance = 24;
constexpr float kMinStep = 20;

std::vector<UiKeyNavigator*>& EnabledNavigators() {
    static std::vector<UiKeyNavigator*> navigators;
    return navigators;
}
uint64_t gEnableCounter = 0;
bool (*gKeyboardElsewhere)() = nullptr;
uint64_t gEscapeFrame = UINT64_MAX;

// The first of the three components found decides alone: a disabled button makes the object no
// control even if it also has an enabled toggle.
bool IsControl(const SceneObject& o) {
    if (auto* button = o.GetComponent<UiButton>()) return button->Enabled() && button->IsInteractable();
    if (auto* toggle = o.GetComponent<UiToggle>()) return toggle->Enabled();
    if (auto* slider = o.GetComponent<UiSlider>()) return slider->Enabled();
    return false;
}

void Bounds(const std::array<Vec2, 4>& corners, Vec2& lo, Vec2& hi) {
    lo = hi = corners[0];
    for (const Vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
}

bool Inside(Vec2 p, Vec2 lo, Vec2 hi) { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }

}  // namespace

// Visibility is judged by the centre alone, so a control half outside a clip region still counts
// while its middle is inside. The centre is already written when the screen and clip tests fail,
// so callers must go by the result.
bool UiControlCentre(const SceneObject& control, Vec2& centre) {
    if (!control.ActiveInHierarchy()) return false;
    auto* widget = control.GetComponent<UiWidget>();
    if (!widget || widget->FinalAlpha() < kMinAlpha) return false;
    Vec2 lo, hi;
    Bounds(widget->RootCorners(), lo, hi);
    centre = (lo + hi) * 0.5f;
    UiRoot* root = widget->Root();
    if (root) {
        Vec2 half = root->VirtualSize() * 0.5f;
        if (!Inside(centre, -half, half)) return false;
    }
    // Starts at the parent, so a clipping panel on the control itself doesn't count.
    for (SceneObject* o = control.Parent(); o; o = o->Parent()) {
        auto* panel = o->GetComponent<UiPanel>();
        if (!panel || !panel->Clips()) continue;
        Vec2 clo, chi;
        Bounds(panel->RootCorners(), clo, chi);
        if (!Inside(centre, clo, chi)) return false;
    }
    return true;
}

void UiKeyNavigator::SetKeyboardElsewhere(bool (*taken)()) { gKeyboardElsewhere = taken; }

bool UiKeyNavigator::EscapeTaken() {
    if (gEscapeFrame == FrameTime::FrameCount()) return true;
    UiKeyNavigator* active = Active();
    return active && !active->_back.Empty();
}

UiKeyNavigator* UiKeyNavigator::Active() {
    UiKeyNavigator* best = nullptr;
    for (UiKeyNavigator* n : EnabledNavigators())
        if (n->IsActiveAndEnabled() && (!best || n->_enableOrder > best->_enableOrder)) best = n;
    return best;
}

void UiKeyNavigator::OnEnabled() {
    EnabledNavigators().push_back(this);
    // Enabling again gives a higher order, so a reopened page goes ahead of those enabled before
    // it. The frame is kept so that OnFrame can ignore the key press that opened the page.
    _enableOrder = ++gEnableCounter;
    _enabledFrame = FrameTime::FrameCount();
}

void UiKeyNavigator::OnDisabled() {
    std::erase(EnabledNavigators(), this);
    HideHighlight();
}

void UiKeyNavigator::OnDestroyed() { std::erase(EnabledNavigators(), this); }

std::vector<SceneObject*> UiKeyNavigator::Controls() const {
    std::vector<SceneObject*> out;
    if (!Object()) return out;
    std::vector<SceneObject*> stack{Object()};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->ActiveInHierarchy()) continue;
        // Another navigator's controls are its own.
        if (o != Object())
            if (auto* other = o->GetComponent<UiKeyNavigator>(); other && other->Enabled()) continue;
        Vec2 centre;
        if (IsControl(*o) && UiControlCentre(*o, centre)) out.push_back(o);
        const auto& children = o->Children();
        // Pushed in reverse so that the first child is popped first: children A, B go on as B, A,
        // and A's whole subtree is visited before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

SceneObject* UiKeyNavigator::FirstControl() const {
    if (SceneObject* d = _default.Get()) {
        Vec2 c;
        if (IsControl(*d) && UiControlCentre(*d, c)) return d;
    }
    SceneObject* best = nullptr;
    Vec2 bestAt{0};
    for (SceneObject* o : Controls()) {
        Vec2 c;
        // With the best so far at (100, 200), a control at (50, 180) replaces it, being in the
        // same row and further left; one at (50, 170) is in a lower row and doesn't.
        UiControlCentre(*o, c);
        // Top row first (controls a little out of line count as one row), then leftmost.
        if (!best || c.y > bestAt.y + kRowTolerance || (std::abs(c.y - bestAt.y) <= kRowTolerance && c.x < bestAt.x)) {
            best = o;
            bestAt = c;
        }
    }
    return best;
}

SceneObject* UiKeyNavigator::Nearest(SceneObject* from, Vec2 direction) const {
    Vec2 origin;
    if (!from || !UiControlCentre(*from, origin)) return nullptr;
    // Controls within a cone ahead first; beyond it, only ones clearly that way.
    SceneObject* best[2] = {nullptr, nullptr};
    float bestScore[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    for (SceneObject* o : Controls()) {
        if (o == from) continue;
        Vec2 c;
        UiControlCentre(*o, c);
        Vec2 v = c - origin;
        float along = glm::dot(v, direction);
        if (along < kMinStep) continue;
        // The direction has length 1, so along is the distance ahead and across the distance to
        // the side. Going right, a control at (100, 0) from here scores 100 and one at (60, 50)
        // scores 160, so the first wins. One at (40, 90) lies outside the cone, since 90 > 80, and
        // is taken when the cone is empty.
        float across = std::abs(v.x * direction.y - v.y * direction.x);
        int kind = across <= 2 * along ? 0 : 1;
        // Controls straight ahead win over nearer ones off to the side.
        float score = along + 2 * across;
        if (score < bestScore[kind]) {
            bestScore[kind] = score;
            best[kind] = o;
        }
    }
    return best[0] ? best[0] : best[1];
}

void UiKeyNavigator::Select(SceneObject* control) {
    _selected = control;
    if (_highlight) ShowHighlight(control);
}

bool UiKeyNavigator::HighlightShown() const { return _highlight.Get() != nullptr; }

// The frame is a child of the control, so it moves with it. The old one goes first, so a null
// control simply ends with no highlight.
void UiKeyNavigator::ShowHighlight(SceneObject* control) {
    HideHighlight();
    auto* widget = control ? control->GetComponent<UiWidget>() : nullptr;
    if (!widget) return;
    SceneObject* frame = control->CreateChild("KeyHighlight");
    Vec2 middle = (widget->LocalMin() + widget->LocalMax()) * 0.5f;
    frame->GetTransform().SetLocalPosition({middle.x, middle.y, 0});
    // A 100 × 40 widget gives a 112 × 52 frame. The bars sit centred on its edges and are one bar
    // width longer than them, 116 and 56, so that they close the corners.
    Vec2 size = widget->Size() + Vec2(2 * kFrameMargin);
    const struct {
        Vec2 at, size;
    } bars[] = {
        {{0, size.y / 2}, {size.x + kFrameWidth, kFrameWidth}},
        {{0, -size.y / 2}, {size.x + kFrameWidth, kFrameWidth}},
        {{-size.x / 2, 0}, {kFrameWidth, size.y + kFrameWidth}},
        {{size.x / 2, 0}, {kFrameWidth, size.y + kFrameWidth}},
    };
    for (const auto& bar : bars) {
        SceneObject* o = frame->CreateChild("Bar");
        o->GetTransform().SetLocalPosition({bar.at.x, bar.at.y, 0});
        auto* sprite = o->AddComponent<UiSprite>();
        sprite->SetSize(bar.size);
        sprite->SetColor(_highlightColor);
        sprite->SetDepth(widget->Depth() + kHighlightDepth);
    }
    _highlight = frame;
}

void UiKeyNavigator::HideHighlight() {
    if (SceneObject* h = _highlight.Get()) {
        h->SetActive(false);
        h->Destroy();
    }
    _highlight.Reset();
}

void UiKeyNavigator::Press(SceneObject* control) {
    if (!control) return;
    if (auto* button = control->GetComponent<UiButton>()) {
        button->Click();
    } else if (auto* toggle = control->GetComponent<UiToggle>()) {
        toggle->OnPointerClick(UiPointerEvent{});
    }
}

bool UiKeyNavigator::HandleKey(Key key) {
    if (_keyHandler && _keyHandler(key)) return true;
    if (key == Key::Escape) {
        if (_back.Empty()) return false;
        // Marked before the callbacks run, since they may disable this navigator and let another
        // become active; EscapeTaken must still answer true for the rest of the frame.
        gEscapeFrame = FrameTime::FrameCount();
        _back.Invoke();
        return true;
    }
    Vec2 centre;
    SceneObject* current = _selected.Get();
    // The selected control may have been hidden, disabled or scrolled out of view since the last
    // key, so it is tested again each time.
    bool usable = current && IsControl(*current) && UiControlCentre(*current, centre);
    // Return and Space land here too, so the first press can't activate a control that wasn't
    // highlighted yet.
    if (!HighlightShown() || !usable) {
        // The first key only shows where the keyboard is.
        SceneObject* start = usable ? current : FirstControl();
        if (!start) return false;
        _selected = start;
        ShowHighlight(start);
        return true;
    }
    auto* slider = current->GetComponent<UiSlider>();
    switch (key) {
        case Key::Return:
        case Key::Space:
            Press(current);
            return true;
        case Key::Left:
        case Key::Right:
            if (slider) {
                // Steps counts both ends, so 5 steps lie 0.25 apart. With 1 or fewer the slider
                // moves by kSliderStep.
                float step = slider->Steps() > 1 ? 1.0f / static_cast<float>(slider->Steps() - 1) : kSliderStep;
                slider->SetValue(slider->Value() + (key == Key::Left ? -step : step));
                return true;
            }
            [[fallthrough]];
        case Key::Up:
        case Key::Down: {
            Vec2 d = key == Key::Up ? Vec2(0, 1) : key == Key::Down ? Vec2(0, -1) : key == Key::Left ? Vec2(-1, 0) : Vec2(1, 0);
            if (SceneObject* next = Nearest(current, d)) Select(next);
            return true;
        }
        default:
            return false;
    }
}

void UiKeyNavigator::OnFrame() {
    if (Active() != this || FrameTime::FrameCount() == _enabledFrame) return;
    Input* input = Input::Current();
    if (!input) return;
    if (UiSystem* ui = UiSystem::Current(); ui && (ui->Focused() || ui->TextInputHadKeys())) return;
    if (gKeyboardElsewhere && gKeyboardElsewhere()) return;
    // Runs before the keys, so a key pressed in the same frame as a mouse move finds no highlight
    // and just shows it again.
    if (HighlightShown() && (input->MouseDelta() != Vec2(0) || input->TouchCount() > 0)) HideHighlight();
    for (Key key : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Return, Key::Space, Key::Escape}) {
        if (!input->KeyPressed(key)) continue;
        HandleKey(key);
        // A key may have opened another page or dialog, whose navigator takes the rest.
        if (Active() != this) break;
    }
}

}  // namespace platform
