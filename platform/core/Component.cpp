/*
 * Passes a component's requests on to the current runtime, which keeps the timers, routines and
 * lifecycle queues. Enabling and disabling run their hooks inside the call, while destruction is
 * only queued. Timers and routines get a weak pointer to the component, so they don't keep it
 * alive.
 */
#include "platform/core/Component.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace platform {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return _live; }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Without an object, or once destroyed, the flag changes but no hook runs.
    if (_destroyed || !_object) return;
    Runtime& r = Runtime::Current();
    if (enabled) {
        if (_object->ActiveInHierarchy() && !_object->IsDestroyed()) {
            // Creation must come first, because EnableComponent refuses a component that isn't
            // created. It does nothing when OnCreated has already run.
            r.CreateComponent(*this);
            r.EnableComponent(*this);
        }
    } else {
        r.DisableComponent(*this);
    }
}

void Component::Destroy() {
    // QueueDestroy sets the flag at once, so a second call in the same frame queues nothing.
    if (_destroyed) return;
    Runtime::Current().QueueDestroy(*this);
}

TimerHandle Component::After(float seconds, std::function<void()> callback) {
    Runtime& r = Runtime::Current();
    std::weak_ptr<const void> owner = weak_from_this();
    return r.GetTimers().After(r.Time().time, seconds, std::move(callback), Timers::Clock::Game, owner, true);
}

TimerHandle Component::AfterRealTime(float seconds, std::function<void()> callback) {
    Runtime& r = Runtime::Current();
    std::weak_ptr<const void> owner = weak_from_this();
    return r.GetTimers().After(r.Time().realTime, seconds, std::move(callback), Timers::Clock::Real, owner, true);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Current().Routines().Start(std::move(routine), this, weak_from_this());
}

void Component::StopRoutine(RoutineHandle handle) { Runtime::Current().Routines().Stop(handle); }

void Component::StopAllRoutines() { Runtime::Current().Routines().StopOwnedBy(this); }

}  // namespace platform
