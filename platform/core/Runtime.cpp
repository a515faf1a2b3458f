/*
 * Takes components through their lifecycle and runs the frame. Step advances the clocks, starts
 * newly enabled components, runs physics steps, frame hooks, timers, routines and rendering, then
 * applies destruction and scene loads. Enabled components sit in _live by index; disabling one
 * leaves a null slot until CompactRegistry closes it, so hooks can enable or disable components
 * while a pass walks the list. New components get their hooks at once or, inside a batch, when the
 * outermost batch ends.
 */
#include "platform/core/Runtime.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"

namespace platform {
namespace {
Runtime* gCurrent = nullptr;
// Live runtimes, newest last: the newest is current; when it goes, the one before it is again.
std::vector<Runtime*>& LiveRuntimes() {
    static std::vector<Runtime*> live;
    return live;
}
}  // namespace

Runtime::Runtime() {
    if (gCurrent) Log::Warning("A second runtime was created; it replaces the first as current.");
    LiveRuntimes().push_back(this);
    gCurrent = this;
}

Runtime::~Runtime() {
    // Teardown runs component hooks, which reach the runtime through Current().
    gCurrent = this;
    _scenes.UnloadAllNow();
    // Destructions still queued, including those requested by hooks during the unload, are
    // finished while routines, timers and services still exist.
    ApplyDestroys();
    _routines.StopAll();
    _timers.Clear();
    // Services go in reverse order of arrival: later ones may use earlier ones.
    _systems.clear();
    for (auto it = _serviceOrder.rbegin(); it != _serviceOrder.rend(); ++it) _services.erase(*it);
    std::erase(LiveRuntimes(), this);
    gCurrent = LiveRuntimes().empty() ? nullptr : LiveRuntimes().back();
}

Runtime& Runtime::Current() { return *gCurrent; }
Runtime* Runtime::TryCurrent() { return gCurrent; }

void Runtime::AddSystem(RuntimeSystem* system) {
    _systems.push_back(system);
    // The stable sort keeps systems of equal priority in the order they were added.
    std::stable_sort(_systems.begin(), _systems.end(),
                     [](RuntimeSystem* a, RuntimeSystem* b) { return a->Priority() < b->Priority(); });
}

void Runtime::RemoveSystemOf(void* service) {
    std::erase_if(_systems, [&](RuntimeSystem* s) {
        for (auto& [type, entry] : _services)
            if (entry.service.get() == service && entry.system == s) return true;
        return false;
    });
}

size_t Runtime::LiveComponentCount() const {
    return static_cast<size_t>(std::count_if(_live.begin(), _live.end(), [](Component* c) { return c; }));
}

// ---- lifecycle ----

void Runtime::ComponentAttached(Component& c) {
    // Whether the object is active isn't asked yet; EndBatch checks that once the tree is
    // complete.
    if (_batchDepth > 0) {
        _batchQueue.push_back(c.weak_from_this());
        return;
    }
    if (c._object->ActiveInHierarchy() && !c._object->IsDestroyed()) {
        CreateComponent(c);
        EnableComponent(c);
    }
}

void Runtime::EndBatch() {
    if (--_batchDepth > 0) return;
    // The depth is already 0 here, so a batch opened by one of these hooks handles its own
    // components before that hook returns.
    while (!_batchQueue.empty()) {
        auto queue = std::move(_batchQueue);
        _batchQueue.clear();
        std::vector<std::shared_ptr<Component>> ready;
        // Shared pointers keep the ready components allocated even if a hook removes one whose
        // turn is still to come.
        for (auto& w : queue)
            if (auto c = w.lock(); c && !c->_destroyed && c->_object->ActiveInHierarchy() && !c->_object->IsDestroyed())
                ready.push_back(c);
        for (auto& c : ready) CreateComponent(*c);
        for (auto& c : ready) EnableComponent(*c);
    }
}

void Runtime::CreateComponent(Component& c) {
    if (c._created || c._destroyed) return;
    // Set before the hook, so a call that comes back here from OnCreated can't run it twice.
    c._created = true;
    c.OnCreated();
}

void Runtime::EnableComponent(Component& c) {
    // Callers pass whole lists without filtering: a component that is already live, disabled,
    // destroyed or not yet created is skipped here.
    if (c._live || c._destroyed || !c._enabled || !c._created) return;
    SceneObject* o = c._object;
    if (!o || o->IsDestroyed() || !o->ActiveInHierarchy()) return;
    // Registration is complete before OnEnabled runs, so a hook that disables its own component
    // finds a valid index to clear.
    c._live = true;
    c._registryIndex = static_cast<int>(_live.size());
    _live.push_back(&c);
    // The queued flag keeps a component that is switched off and on before its first start from
    // entering the queue twice.
    if (!c._started && !c._queuedForStart) {
        c._queuedForStart = true;
        _startQueue.push_back(c.weak_from_this());
    }
    c.OnEnabled();
}

void Runtime::DisableComponent(Component& c) {
    if (!c._live) return;
    c._live = false;
    // The slot becomes null instead of being erased, because a ForEachLive in progress relies on
    // the positions of the others.
    if (c._registryIndex >= 0 && c._registryIndex < static_cast<int>(_live.size())) _live[c._registryIndex] = nullptr;
    c._registryIndex = -1;
    c.OnDisabled();
}

namespace {
// Components of the active part of a subtree, parents before children.
void CollectActive(SceneObject& o, std::vector<std::shared_ptr<Component>>& out) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    for (auto& c : o.Components()) out.push_back(c);
    for (auto& child : o.Children()) CollectActive(*child, out);
}
}  // namespace

void Runtime::ActivateTree(SceneObject& root) {
    std::vector<std::shared_ptr<Component>> list;
    CollectActive(root, list);
    if (_batchDepth > 0) {
        for (auto& c : list) _batchQueue.push_back(c);
        return;
    }
    // An OnCreated hook may deactivate part of the tree, so activity is checked again before each
    // call. EnableComponent makes the same check itself.
    for (auto& c : list)
        if (c->_object->ActiveInHierarchy()) CreateComponent(*c);
    for (auto& c : list) EnableComponent(*c);
}

void Runtime::DeactivateTree(SceneObject& root) {
    std::vector<std::shared_ptr<Component>> list;
    // The root itself is already inactive; walk as if it were active.
    for (auto& c : root.Components()) list.push_back(c);
    for (auto& child : root.Children()) CollectActive(*child, list);
    for (auto& c : list) {
        _routines.StopOwnedBy(c.get());
        DisableComponent(*c);
    }
}

void Runtime::QueueDestroy(SceneObject& object) {
    // The whole subtree reads as destroyed at once, but only its top is queued, since DestroyNow
    // collects the rest. The components' own flags are left until then.
    std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
        o._destroyed = true;
        for (auto& c : o._children) mark(*c);
    };
    mark(object);
    _destroyObjects.push_back(object.weak_from_this());
}

void Runtime::QueueDestroy(Component& component) {
    component._destroyed = true;
    _destroyComponents.push_back(component.weak_from_this());
}

// Works in passes over the subtree: mark and collect, disable, call OnDestroyed, detach, then
// free. No OnDestroyed runs before the whole subtree has been disabled, and the components stay
// allocated meanwhile because the list shares ownership of them.
void Runtime::DestroyNow(SceneObject& object) {
    auto keep = object.shared_from_this();
    std::vector<std::shared_ptr<Component>> all;
    std::vector<SceneObject*> objects;
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        o._destroyed = true;
        objects.push_back(&o);
        for (auto& c : o._components) all.push_back(c);
        for (auto& child : o._children) collect(*child);
    };
    collect(object);
    for (auto& c : all) {
        _routines.StopOwnedBy(c.get());
        DisableComponent(*c);
    }
    for (auto& c : all) {
        // A component that never got OnCreated gets no OnDestroyed either, and the second flag
        // keeps the hook from running twice.
        if (c->_created && !c->_destroyedCalled) {
            c->_destroyedCalled = true;
            c->OnDestroyed();
        }
        c->_destroyed = true;
    }
    // Detach from the parent or the scene; the last shared owner goes with `keep`.
    if (SceneObject* parent = object._parent) {
        std::erase(parent->_children, keep);
        object._parent = nullptr;
    } else if (object._scene) {
        std::erase(object._scene->_roots, keep);
    }
    // Break ownership cycles inside the subtree so everything is freed now.
    for (SceneObject* o : objects) o->_components.clear();
}

void Runtime::FinishDestroy(Component& c) {
    // Keeps the component allocated through its hooks and the erase below, which may remove its
    // last other owner.
    auto keep = c.shared_from_this();
    _routines.StopOwnedBy(&c);
    DisableComponent(c);
    c._destroyed = true;
    if (c._created && !c._destroyedCalled) {
        c._destroyedCalled = true;
        c.OnDestroyed();
    }
    if (SceneObject* o = c._object) std::erase(o->_components, keep);
}

void Runtime::ApplyDestroys() {
    // Hooks can queue further destructions, so rounds repeat until both lists are empty. The limit
    // of 64 ends a chain in which each hook destroys something new; the remainder waits for the
    // next call.
    for (int guard = 0; guard < 64 && (!_destroyObjects.empty() || !_destroyComponents.empty()); ++guard) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& w : components)
            if (auto c = w.lock()) FinishDestroy(*c);
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        // A child queued separately may already have gone with its parent; its weak pointer then
        // fails to lock and it is skipped.
        for (auto& w : objects)
            if (auto o = w.lock()) DestroyNow(*o);
    }
}

void Runtime::StartQueued() {
    // Taking the queue first leaves components enabled by an OnStarted hook for the next frame.
    auto queue = std::move(_startQueue);
    _startQueue.clear();
    for (auto& w : queue) {
        auto c = w.lock();
        if (!c) continue;
        c->_queuedForStart = false;
        // A component disabled before its start loses its place here. Enabling it again queues it
        // anew, as the flag was just cleared.
        if (!c->_live || c->_started) continue;
        c->_started = true;
        c->OnStarted();
    }
}

template <class F>
void Runtime::ForEachLive(F&& call) {
    // Components enabled during this pass are appended and wait for the next frame.
    size_t count = _live.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _live[i];
        // The count alone isn't enough: a component enabled in a physics step falls within the
        // count of the later OnFrame pass but hasn't had OnStarted yet.
        if (c && c->_started) call(*c);
    }
}

// Closes the null slots in order: A, null, B becomes A, B, and B's index goes from 2 to 1. It must
// not run during a pass over _live, which would then miss components that moved down.
void Runtime::CompactRegistry() {
    size_t j = 0;
    for (size_t i = 0; i < _live.size(); ++i) {
        if (!_live[i]) continue;
        _live[j] = _live[i];
        _live[j]->_registryIndex = static_cast<int>(j);
        ++j;
    }
    _live.resize(j);
}

// ---- the frame ----

void Runtime::Step(float realDelta) {
    _inFrame = true;
    TimeState& t = _time;
    t.frameCount++;
    t.realDelta = realDelta;
    t.realTime += realDelta;
    // A hitch of 0.4 s with maxDelta 0.25 and scale 0.5 adds 0.125 s of game time, while real time
    // gains the full 0.4 s.
    float scaled = std::min(realDelta, t.maxDelta) * t.scale;
    t.delta = scaled;
    t.time += scaled;
    _routines.SetClock(t.time, t.realTime, t.frameCount);

    // Each pass walks a copy of the list, so a system added or removed during a call can't
    // invalidate the loop.
    for (auto* s : std::vector<RuntimeSystem*>(_systems)) s->BeginFrame();
    StartQueued();

    _physicsAccumulator += scaled;
    int steps = 0;
    // From an empty accumulator, 0.05 s runs two steps of 0.02 and leaves 0.01 for later frames.
    // The small tolerance keeps rounding error from delaying a step that is due.
    while (_physicsAccumulator >= t.fixedDelta - 1e-7 && steps < kMaxPhysicsSteps) {
        t.inPhysicsStep = true;
        ForEachLive([](Component& c) { c.OnPhysicsStep(); });
        for (auto* s : std::vector<RuntimeSystem*>(_systems)) s->PhysicsStep(t.fixedDelta);
        t.inPhysicsStep = false;
        _physicsAccumulator -= t.fixedDelta;
        t.fixedTime += t.fixedDelta;
        ++steps;
    }
    // At the step limit the backlog is cut to one step at most, so slow physics can't pile up ever
    // more work. Physics time then falls behind game time for good.
    if (steps == kMaxPhysicsSteps) _physicsAccumulator = std::min<double>(_physicsAccumulator, t.fixedDelta);
    // The share of a step left over: 0.01 s remaining of 0.02 gives 0.5.
    float alpha = static_cast<float>(std::clamp(_physicsAccumulator / t.fixedDelta, 0.0, 1.0));
    for (auto* s : std::vector<RuntimeSystem*>(_systems)) s->AfterPhysics(alpha);

    ForEachLive([](Component& c) { c.OnFrame(); });
    _timers.Advance(t.time, t.realTime);
    _routines.SetClock(t.time, t.realTime, t.frameCount);
    _routines.ResumeFrame();
    ForEachLive([](Component& c) { c.OnLateFrame(); });

    for (auto* s : std::vector<RuntimeSystem*>(_systems)) s->Render();
    ForEachLive([](Component& c) { c.OnGui(); });
    for (auto* s : std::vector<RuntimeSystem*>(_systems)) s->Present();

    _routines.ResumeEndOfFrame();
    ApplyDestroys();
    // Loads wait until this frame's destroyed objects are gone. The second ApplyDestroys removes
    // what loading itself rejects, such as a copy turned away by KeepFirstOfKind, before another
    // frame can see it.
    _scenes.ApplyPendingLoads();
    ApplyDestroys();
    CompactRegistry();
    for (auto* s : std::vector<RuntimeSystem*>(_systems)) s->EndFrame();
    _inFrame = false;
}

void Runtime::ShiftWorld(const Vec3& offset, const std::function<bool(const SceneObject&)>& stays) {
    if (offset == Vec3(0)) return;
    for (Scene* scene : _scenes.Loaded()) {
        // A copy of the list, so the loop doesn't depend on the scene's own list staying unchanged
        // while stays runs.
        std::vector<std::shared_ptr<SceneObject>> roots = scene->Roots();
        for (const auto& root : roots) {
            if (stays && stays(*root)) continue;
            Transform& t = root->GetTransform();
            t.SetPosition(t.Position() + offset);
        }
    }
    for (auto* s : std::vector<RuntimeSystem*>(_systems)) s->WorldShifted(offset);
    // Components are told even when their root stayed in place, but those not yet started are left
    // out.
    ForEachLive([&offset](Component& c) { c.OnWorldShifted(offset); });
}

void Runtime::NotifyQuitting() {
    if (_quitting) return;
    _quitting = true;
    // Components made live by a hook wait for a frame that never comes.
    size_t count = _live.size();
    // Unlike ForEachLive, this also reaches components that are live but not yet started.
    for (size_t i = 0; i < count; ++i)
        if (Component* c = _live[i]) c->OnQuitting();
}

void Runtime::StepFrames(int frames, float delta) {
    for (int i = 0; i < frames; ++i) Step(delta);
}

void Runtime::StepSeconds(float seconds, float delta) {
    // Rounds to the nearest whole frame: 1 s at 0.3 s a frame gives 3. The minimum below makes
    // even 0 seconds run one frame, and delta must be above zero because it divides.
    int frames = static_cast<int>(seconds / delta + 0.5f);
    StepFrames(std::max(frames, 1), delta);
}

}  // namespace platform
