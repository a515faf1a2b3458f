#pragma once
#include <functional>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Timers.h"
#include "platform/math/Math.h"

namespace platform {

class SceneObject;
class Transform;
class Collider;
struct Contact;

// A behaviour attached to a scene object. The runtime calls the hooks below in this order:
//
//   OnCreated      once, the first time the object is active in the hierarchy (at once when the
//                  component is added to an active object; after the whole tree when a scene or
//                  prefab is built: every OnCreated of the batch runs before any OnEnabled).
//   OnEnabled      each time the component becomes enabled and its object active.
//   OnStarted      once, at the start of the first frame in which it is enabled, before any
//                  OnPhysicsStep or OnFrame.
//   OnPhysicsStep  every fixed physics step (0.02 s of game time); none while time is stopped.
//   OnFrame        every frame, after the frame's physics steps.
//   (timers and routines waiting on time, frames or conditions resume here, after OnFrame)
//   OnLateFrame    every frame, after all OnFrame calls and timers.
//   OnGui          every frame, in the GUI pass after rendering.
//   OnDisabled     when disabled, deactivated or before destruction.
//   OnDestroyed    at the end of the frame in which the object or component was destroyed.
//   OnQuitting     once, when the application is about to stop (the window closed, a signal,
//                  the end of a limited run, a quit asked for), before anything is torn down:
//                  the last moment to save.
//
// Components enabled during a frame get OnStarted at the start of the next one. Deactivating an
// object stops its components' routines. Trigger and contact hooks are called by the physics step;
// visibility hooks by the renderer when a camera starts or stops seeing the object's renderers.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    SceneObject* Object() const { return _object; }
    Transform& GetTransform() const;
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }
    // Removes the component at the end of the frame.
    void Destroy();

    // Game-time one-shot callback owned by this component: never fires after it is destroyed.
    TimerHandle After(float seconds, std::function<void()> callback);
    TimerHandle AfterRealTime(float seconds, std::function<void()> callback);
    // Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnGui() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnQuitting() {}

    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}
    virtual void OnContactBegin(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactEnd(const Contact& /*contact*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    // The world has just been moved by offset (Runtime::ShiftWorld): a component that keeps
    // world positions of its own moves them along.
    virtual void OnWorldShifted(const Vec3& /*offset*/) {}

private:
    friend class SceneObject;
    friend class Runtime;

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _live = false;  // OnEnabled was called and OnDisabled not yet
    bool _destroyed = false;
    bool _destroyedCalled = false;
    bool _queuedForStart = false;
    int _registryIndex = -1;
};

}  // namespace platform
