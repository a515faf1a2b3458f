/*
 * Hands touches and keys to widgets at the start of a frame and draws the roots later in it. A
 * touch that begins on a widget gets a Finger record, and its later events go to the pressed
 * object or the object that took the drag, wherever the finger moves. Hit testing visits roots
 * from high depth to low, drawing from low to high. Both rebuild the shared _order for each root,
 * so its contents hold only until the next Build.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiTextInput.h"
#include "platform/ui/UiWidget.h"

namespace platform {

namespace {

// The fallback for Current() when there is no runtime or it has no UiSystem.
UiSystem* gCurrent = nullptr;

// Runs call on the handlers of start and then of its parents, up to the first object on which
// one of them returns true; that object is the result.
template <class F>
SceneObject* Bubble(SceneObject* start, F&& call) {
    for (SceneObject* o = start; o; o = o->Parent()) {
        // A handler may have destroyed an object further up, which ends the walk with no taker.
        if (o->IsDestroyed()) return nullptr;
        bool handled = false;
        const auto components = o->Components();  // handlers may add or remove components
        for (auto& c : components) {
            if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            // The call is made even when an earlier component already returned true, so all active
            // handlers on this object get the event; only the parents are cut off.
            if (auto* h = dynamic_cast<UiPointerHandler*>(c.get()); h && call(*h)) handled = true;
        }
        if (handled) return o;
        // The walk ends at the root's object, so objects above it get no pointer events.
        if (o->GetComponent<UiRoot>()) break;
    }
    return nullptr;
}

// Runs call on every handler of one object.
template <class F>
void Deliver(SceneObject* object, F&& call) {
    if (!object || object->IsDestroyed()) return;
    const auto components = object->Components();
    for (auto& c : components) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<UiPointerHandler*>(c.get())) call(*h);
    }
}

}  // namespace

UiSystem::UiSystem() { gCurrent = this; }

UiSystem::~UiSystem() {
    // A newer system may have taken the place already and must stay registered.
    if (gCurrent == this) gCurrent = nullptr;
}

UiSystem* UiSystem::Current() {
    Runtime* r = Runtime::TryCurrent();
    UiSystem* s = r ? r->Get<UiSystem>() : nullptr;
    return s ? s : gCurrent;
}

bool UiSystem::IsFingerOnUi(int finger) const { return _fingers.count(finger) > 0; }

SceneObject* UiSystem::PressedObject(int finger) const {
    auto it = _fingers.find(finger);
    // A finger lifted this frame still has its record, so that IsFingerOnUi stays true, but it no
    // longer presses anything.
    return it == _fingers.end() || it->second.endedThisFrame ? nullptr : it->second.target.Get();
}

bool UiSystem::IsPressed(const SceneObject* object) const {
    if (!object) return false;
    for (auto& [id, f] : _fingers)
        if (!f.endedThisFrame && f.target.Get() == object) return true;
    return false;
}

UiTextInput* UiSystem::Focused() const {
    SceneObject* o = _focused.Get();
    return o ? o->GetComponent<UiTextInput>() : nullptr;
}

void UiSystem::SetFocus(UiTextInput* input) {
    UiTextInput* old = Focused();
    if (old == input) return;
    // The focus changes before either input is told, so Focused() already gives the new one inside
    // OnFocusChanged.
    _focused = input ? input->Object() : nullptr;
    if (old) old->OnFocusChanged(false);
    if (input) input->OnFocusChanged(true);
}

UiSystem::Hit UiSystem::HitAt(Vec2 screen) {
    // Roots on top first.
    std::vector<UiRoot*> roots = UiRoot::All();
    std::stable_sort(roots.begin(), roots.end(), [](UiRoot* a, UiRoot* b) { return a->Depth() > b->Depth(); });
    for (UiRoot* root : roots) {
        // The order is built anew for each test, so the hit follows the widgets as they are now,
        // including changes made by handlers earlier in the frame.
        _order.Build(*root);
        if (const UiDrawOrder::Item* item = _order.HitTest(root->ScreenToRoot(screen)))
            return {item->widget->Object(), root};
    }
    return {};
}

SceneObject* UiSystem::HitTest(Vec2 screenPosition) { return HitAt(screenPosition).object; }

UiPointerEvent UiSystem::MakeEvent(int finger, const Finger& f, Vec2 screen, Vec2 screenDelta) const {
    UiPointerEvent e;
    e.finger = finger;
    e.screenPosition = screen;
    e.root = f.root;
    e.target = f.target.Get();
    // Pixel distances are divided by the root's scale to get root units: a move of 30 pixels at
    // scale 2 is a delta of 15.
    float scale = f.root ? f.root->Scale() : 1.0f;
    e.position = f.root ? f.root->ScreenToRoot(screen) : screen;
    e.delta = screenDelta / scale;
    e.totalDelta = (screen - f.start) / scale;
    return e;
}

void UiSystem::UpdateAnchors() {
    Vec2 size = UiRoot::ScreenSize();
    // The stored size starts at zero, so the first frame with a real screen size counts as a
    // resize and applies the anchors that do not update every frame.
    bool resized = size != _lastScreenSize;
    _lastScreenSize = size;
    // Loops over a copy, so a change to the list of roots during Apply does not break the
    // iteration.
    for (UiRoot* root : std::vector<UiRoot*>(UiRoot::All())) {
        if (!root->Object()) continue;
        for (UiAnchor* a : root->Object()->GetComponentsInChildren<UiAnchor>())
            if (resized || a->GetUpdate() == UiAnchor::Update::EveryFrame) a->Apply();
    }
}

void UiSystem::BeginFrame() {
    // Anchors come first so that the touches below are tested against this frame's layout.
    UpdateAnchors();
    // Records of fingers lifted last frame go now, having lasted through the rest of that frame
    // for IsFingerOnUi.
    for (auto it = _fingers.begin(); it != _fingers.end();)
        it = it->second.endedThisFrame ? _fingers.erase(it) : std::next(it);
    _pointerOverUi = false;
    _textInputHadKeys = false;
    // With input off, the anchors have still been updated and both flags stay false.
    if (!_inputEnabled) return;
    HandleTouches();
    HandleKeyboard();
}

void UiSystem::HandleTouches() {
    Input* input = Runtime::Current().Get<Input>();
    if (!input) return;
    ImmediateGui* gui = Runtime::Current().Get<ImmediateGui>();
    const bool guiHasPointer = gui && gui->WantsPointer();

    for (const Touch& t : input->Touches()) {
        auto found = _fingers.find(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            // No record is made, so the rest of this touch is ignored too, even if it moves over a
            // widget.
            if (guiHasPointer) continue;
            Hit hit = HitAt(t.position);
            if (!hit.object) {
                // A press outside every widget ends text entry.
                if (Focused()) SetFocus(nullptr);
                continue;
            }
            Finger f;
            f.target = hit.object;
            f.root = hit.root;
            f.start = f.last = t.position;
            // Stored before the handlers run, so IsPressed is already true inside OnPointerPress.
            Finger& stored = _fingers[t.fingerId] = f;
            UiPointerEvent e = MakeEvent(t.fingerId, stored, t.position, Vec2(0));
            Bubble(hit.object, [&](UiPointerHandler& h) { return h.OnPointerPress(e); });
            continue;
        }
        // A touch without a record began outside the widgets or on the immediate-mode GUI.
        if (found == _fingers.end() || found->second.endedThisFrame) continue;
        Finger& f = found->second;
        const Vec2 delta = t.position - f.last;
        f.last = t.position;

        if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
            // Measured in a straight line from the press: 6 pixels right and 6 down is about 8.5,
            // which starts a drag. Once set, dragging stays set even if the finger returns.
            if (!f.dragging && glm::length(t.position - f.start) > kDragThreshold) {
                f.dragging = true;
                UiPointerEvent e = MakeEvent(t.fingerId, f, t.position, delta);
                // When no handler takes the drag, dragObject is empty: no drag events follow, and
                // lifting the finger gives no click either.
                f.dragObject = Bubble(f.target.Get(), [&](UiPointerHandler& h) { return h.OnPointerDragStart(e); });
            }
            // The frame that starts the drag also delivers its movement here, so the handler gets
            // OnPointerDragStart and OnPointerDrag with the same delta.
            if (f.dragging && f.dragObject && delta != Vec2(0)) {
                UiPointerEvent e = MakeEvent(t.fingerId, f, t.position, delta);
                Deliver(f.dragObject.Get(), [&](UiPointerHandler& h) { h.OnPointerDrag(e); });
            }
            continue;
        }
        // Ended or cancelled: release, then the end of a drag or a click.
        f.endedThisFrame = true;
        // Movement in the lifting frame arrives with this event, in the release and the drag end;
        // there is no separate OnPointerDrag for it.
        UiPointerEvent e = MakeEvent(t.fingerId, f, t.position, delta);
        SceneObject* target = f.target.Get();
        if (target) Bubble(target, [&](UiPointerHandler& h) { return h.OnPointerRelease(e); });
        // A click needs a touch that never became a drag, ended without being cancelled, and still
        // has the pressed object as the hit where it lifts.
        if (f.dragging) {
            if (f.dragObject) Deliver(f.dragObject.Get(), [&](UiPointerHandler& h) { h.OnPointerDragEnd(e); });
        } else if (t.phase == TouchPhase::Ended && target && target->ActiveInHierarchy() &&
                   HitAt(t.position).object == target) {
            // The focus moves before the click is sent, so click handlers see the new text input
            // as focused.
            if (target->GetComponent<UiTextInput>()) SetFocus(target->GetComponent<UiTextInput>());
            Bubble(target, [&](UiPointerHandler& h) { return h.OnPointerClick(e); });
        }
    }
    // Fingers lifted this frame are still in the map, so the pointer counts as over the UI until
    // the next frame.
    if (!_fingers.empty()) _pointerOverUi = true;
    else if (input->MousePresent() && !guiHasPointer && HitAt(input->MousePosition()).object) _pointerOverUi = true;
}

void UiSystem::HandleKeyboard() {
    UiTextInput* focused = Focused();
    // Set before any key is handled, so it stays true for the frame in which Return or Escape
    // drops the focus.
    _textInputHadKeys = focused != nullptr;
    if (!focused) return;
    if (!focused->IsActiveAndEnabled()) {
        SetFocus(nullptr);
        return;
    }
    Input* input = Runtime::Current().Get<Input>();
    if (!input) return;
    // Text goes in before Backspace and Return are looked at, so characters typed in the same
    // frame are part of what is submitted.
    if (!input->TextTyped().empty()) focused->TypeText(input->TextTyped());
    if (input->KeyPressed(Key::Backspace)) focused->DeleteBack();
    if (input->KeyPressed(Key::Return)) {
        focused->Submit();
        // A submit handler may have given the focus to the next field.
        if (Focused() == focused) SetFocus(nullptr);
    } else if (input->KeyPressed(Key::Escape)) {
        SetFocus(nullptr);
    }
}

void UiSystem::Render() {
    _stats = {};
    Renderer* renderer = Runtime::Current().Get<Renderer>();
    // Without a renderer the canvas is null; the widgets are still filled and counted, but no clip
    // is pushed.
    ScreenCanvas* canvas = renderer ? &renderer->Canvas() : nullptr;
    _sortedRoots = UiRoot::All();
    std::stable_sort(_sortedRoots.begin(), _sortedRoots.end(),
                     [](UiRoot* a, UiRoot* b) { return a->Depth() < b->Depth(); });
    const Vec2 screen = UiRoot::ScreenSize();
    for (UiRoot* root : _sortedRoots) {
        if (!root->Object()) continue;
        ++_stats.roots;
        _order.Build(*root);
        const float scale = root->Scale();
        UiDrawContext ctx(canvas, scale, screen * 0.5f);
        for (const UiDrawOrder::Group& g : _order.groups) {
            if (g.count == 0) continue;
            if (g.clipped) {
                Vec2 lo = root->RootToScreen(g.clipMin), hi = root->RootToScreen(g.clipMax);
                // An empty clip skips the group before PushClip, which keeps each push paired with
                // the PopClip after the items.
                if (hi.x <= lo.x || hi.y <= lo.y) continue;
                if (canvas) canvas->PushClip({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
            }
            for (size_t i = g.first; i < g.first + g.count; ++i) {
                const UiDrawOrder::Item& it = _order.items[i];
                // Fully transparent items are neither filled nor counted as drawn.
                if (it.alpha <= 0) continue;
                ctx.Begin(it.toRoot, it.alpha);
                it.widget->Fill(ctx);
                ++_stats.widgets;
            }
            if (g.clipped && canvas) canvas->PopClip();
        }
        _stats.quads += ctx.QuadCount();
    }
}

}  // namespace platform
