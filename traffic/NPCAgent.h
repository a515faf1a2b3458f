#pragma once
#include <optional>
#include <vector>

#include "platform/animation/LocomotionDriver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class NavMeshAgent;
class RagdollBlend;
class SceneObject;
}  // namespace platform

class NPCAgentTarget;

// A pedestrian that roams a navigation mesh between destination slots: it pauses a random
// while, picks a free slot, lets the navigation agent plan the way and walks it by root motion
// (fed back to the agent as its velocity), turns to the slot's facing on arrival and moves on.
class NPCAgent : public platform::Component {
public:
    // The slots, each an object with an NPCAgentTarget; or one parent whose children are.
    std::vector<platform::Ref<platform::SceneObject>> Destinations;
    float DestinationDelayMin = 1;
    float DestinationDelayMax = 5;

    NPCAgentTarget* Target() const { return _target.Get(); }
    bool IsWaiting() const { return _waiting; }
    bool IsSuspended() const { return _suspended; }
    bool IsInitialized() const { return _initialized; }
    platform::SceneObject* CurrentDestination() const { return _currentDestination.Get(); }
    platform::Animator* Animator() const { return _animator.Get(); }

    void StartNavigation();
    // A one-second standstill, unless one is under way.
    void Wait();
    bool IsMoving();
    NPCAgentTarget* GetNextDestination();
    NPCAgentTarget* GetRandomDestination();
    void Initialize() { _initialized = true; }
    void Suspend();
    void Resume();

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    platform::Routine DestinationRoutine();
    void OnAnimatorMove();
    void RestartRoutine();

    platform::Ref<platform::SceneObject> _currentDestination;
    platform::Ref<NPCAgentTarget> _target;
    bool _waiting = false;
    platform::Ref<platform::RagdollBlend> _ragdoll;
    platform::Ref<platform::NavMeshAgent> _agent;
    platform::Ref<platform::Animator> _animator;
    std::optional<platform::LocomotionDriver> _loco;
    bool _initialized = false;
    platform::Ref<platform::SceneObject> _skeletonRoot;
    bool _suspended = false;
    platform::RoutineHandle _routine;
};
