#pragma once
#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "data/KVTools.h"
#include "platform/animation/LocomotionDriver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class SceneObject;
class CharacterMover;
class Collider;
class Material;
class RagdollBlend;
class Transform;
}  // namespace platform

class NPCMovementTarget;

// An animated pedestrian that walks a chain of path nodes. The animation moves it: the walker
// feeds speed and turn to the state machine, and the root motion the animation produces is
// walked through the character controller. At a final node it can slide onto the node and turn
// to its facing, then calls back. An idle walker waves when the camera comes near; a dead one is
// a ragdoll until brought back.
class NPCMovement : public platform::Component {
public:
    // Layers of a living and a dead pedestrian's skeleton.
    static constexpr int kLivingLayer = 10;
    static constexpr int kDeadLayer = 14;

    float Speed = 2;
    bool Wave = false;
    float IdleWaveDistance = 30;
    float TurnSpeed = 180;
    platform::Ref<NPCMovementTarget> Target;
    std::vector<std::shared_ptr<platform::Material>> Skins;
    std::vector<std::shared_ptr<platform::Material>> Clothes;
    platform::Ref<platform::Collider> HitTrigger;

    // Starts walking to the node after a short random pause (none: stops at once).
    void SetTarget(NPCMovementTarget* node);
    void SetTarget(NPCMovementTarget* node, KVTools::CallbackArg finish, std::any arg);
    void DoSetTarget(NPCMovementTarget* node);
    void SetAnimatorVariable(std::string_view name, bool value);
    void StopWave();
    virtual void SetDead(bool dead);
    void Initialize();
    // A random skin into material slot 0 and clothes into slot 1 of the first mesh below.
    void DressMesh();
    virtual bool CanAnimatorMove();

    platform::Animator* Animator();
    platform::RagdollBlend* RH();
    platform::Transform& Transf() { return GetTransform(); }
    NPCMovementTarget* CurrentTarget() const { return _target.Get(); }
    NPCMovementTarget* LastTarget() const { return _lasttarget.Get(); }
    void SetLastTarget(NPCMovementTarget* node);
    // Hand goals for the animation's arm solving; none leaves the hand to the animation.
    platform::Transform* RightHandIK() const;
    void SetRightHandIK(platform::Transform* goal);
    platform::Transform* LeftHandIK() const;
    void SetLeftHandIK(platform::Transform* goal);
    bool IsDead() const { return _dead; }
    bool IsWaving() const { return _waving; }
    bool IsStarting() const { return _startTimer.IsPending(); }

    void OnFrame() override;
    void OnDestroyed() override;

protected:
    // The animation's root motion, walked through the controller.
    virtual void OnAnimatorMove();
    // The walking step of a frame.
    virtual void Step();

private:
    void Begin(NPCMovementTarget* node);
    void OnAnimatorIK();
    void IdleStep();
    void WalkStep(NPCMovementTarget& node);
    void FinalNodeStep(NPCMovementTarget& node);
    void FireWave();

    platform::Ref<platform::CharacterMover> _controller;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<NPCMovementTarget> _target;
    platform::Ref<NPCMovementTarget> _lasttarget;
    std::optional<platform::LocomotionDriver> _loco;
    platform::TimerHandle _startTimer;
    platform::TimerHandle _lockTimer;
    platform::Ref<platform::SceneObject> _rightHandIK;
    platform::Ref<platform::SceneObject> _leftHandIK;
    bool _waving = false;
    platform::TimerHandle _waveTimer;
    KVTools::CallbackArg _finishCallback;
    std::any _finishArg;
    bool _setTargetWaited = false;
    bool _dead = false;
    bool _initialized = false;
    platform::Ref<platform::RagdollBlend> _rh;
};
