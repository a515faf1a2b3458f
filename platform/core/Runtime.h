#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/FrameTime.h"
#include "platform/core/Routine.h"
#include "platform/core/RuntimeSystem.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Timers.h"

namespace platform {

class Component;
class SceneObject;

// The engine: owns the scenes, clocks, timers, routines and services, and runs the frame loop.
// One runtime is current at a time (tests make one per test); game code reaches it through
// Runtime::Current().
//
// One frame (Step):
//   1. clocks advance (game time by delta × scale, capped at maxDelta; real time by delta)
//   2. systems' BeginFrame (input)
//   3. OnStarted of components enabled since the last frame
//   4. physics steps for the game time gathered: OnPhysicsStep of every live component, then the
//      systems' PhysicsStep (physics world, trigger and contact hooks); at most kMaxPhysicsSteps;
//      then the systems' AfterPhysics with how far time has gone towards the next step
//   5. OnFrame of every live component
//   6. due timers, then routines waiting on time, frames or conditions
//   7. OnLateFrame
//   8. systems' Render, then the GUI pass (OnGui), then systems' Present
//   9. routines waiting for the end of the frame
//  10. destruction of objects and components destroyed during the frame, scene loads and unloads
//  11. systems' EndFrame
class Runtime {
public:
    static constexpr int kMaxPhysicsSteps = 8;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    TimeState& Time() { return _time; }
    Timers& GetTimers() { return _timers; }
    RoutineScheduler& Routines() { return _routines; }
    SceneManager& Scenes() { return _scenes; }

    // Runs one frame of realDelta seconds.
    void Step(float realDelta);
    // Runs frames of a fixed delta (tests and headless runs).
    void StepFrames(int frames, float delta = 1.0f / 30.0f);
    void StepSeconds(float seconds, float delta = 1.0f / 30.0f);

    // Moves the world by offset in one step, between two frames' physics: every root object of
    // every loaded scene except those `stays` keeps where they are, then the systems (the
    // physics world carries its bodies along, drawn-ahead poses included) and every started
    // component (OnWorldShifted). Nothing moves relative to anything else that moved.
    void ShiftWorld(const Vec3& offset, const std::function<bool(const SceneObject&)>& stays = {});

    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    // The application stops: OnQuitting of every live component, once per runtime. The host
    // calls it when its loop ends, whatever ended it; later calls do nothing.
    void NotifyQuitting();
    bool Quitting() const { return _quitting; }

    // Services by type: the store, renderer, input, audio, physics... A service that is a
    // RuntimeSystem joins the frame loop.
    template <class T>
    T& Provide(std::unique_ptr<T> service) {
        T& ref = *service;
        std::shared_ptr<T> shared(std::move(service));
        if (auto* system = dynamic_cast<RuntimeSystem*>(&ref)) AddSystem(system);
        auto previous = _services.find(std::type_index(typeid(T)));
        if (previous != _services.end()) RemoveSystemOf(previous->second.service.get());
        if (previous == _services.end()) _serviceOrder.push_back(std::type_index(typeid(T)));
        _services[std::type_index(typeid(T))] = {std::static_pointer_cast<void>(shared), ToSystem(&ref)};
        return ref;
    }
    template <class T>
    T* Get() const {
        auto it = _services.find(std::type_index(typeid(T)));
        return it == _services.end() ? nullptr : static_cast<T*>(it->second.service.get());
    }

    // Lifecycle batches: components attached while a batch is open get OnCreated and OnEnabled
    // when the outermost batch closes, all OnCreated first.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();
    class Batch {
    public:
        explicit Batch(Runtime& r) : _r(r) { _r.BeginBatch(); }
        ~Batch() { _r.EndBatch(); }
    private:
        Runtime& _r;
    };

    size_t LiveComponentCount() const;

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;

    struct ServiceEntry {
        std::shared_ptr<void> service;
        RuntimeSystem* system;
    };
    template <class T>
    static RuntimeSystem* ToSystem(T* t) { return dynamic_cast<RuntimeSystem*>(t); }
    void AddSystem(RuntimeSystem* system);
    void RemoveSystemOf(void* service);

    // Lifecycle, called by objects and components.
    void ComponentAttached(Component& c);
    void CreateComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void ActivateTree(SceneObject& root);
    void DeactivateTree(SceneObject& root);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    void DestroyNow(SceneObject& object);
    void FinishDestroy(Component& c);
    void ApplyDestroys();
    void StartQueued();
    template <class F>
    void ForEachLive(F&& call);
    void CompactRegistry();

    TimeState _time;
    Timers _timers;
    RoutineScheduler _routines;
    SceneManager _scenes;
    std::unordered_map<std::type_index, ServiceEntry> _services;
    std::vector<std::type_index> _serviceOrder;
    std::vector<RuntimeSystem*> _systems;

    std::vector<Component*> _live;
    std::vector<std::weak_ptr<Component>> _startQueue;
    std::vector<std::weak_ptr<Component>> _batchQueue;
    std::vector<std::weak_ptr<SceneObject>> _destroyObjects;
    std::vector<std::weak_ptr<Component>> _destroyComponents;
    int _batchDepth = 0;
    double _physicsAccumulator = 0;
    bool _quitRequested = false;
    bool _quitting = false;
    bool _inFrame = false;
};

}  // namespace platform
