/*
 * Walks a pedestrian along a chain of target nodes, with root motion moving its character
 * controller. SetTarget delays the start and lets a playing wave finish, then Begin enters the
 * node; each frame steers towards it, and on reaching it asks for the next one. At the last node
 * the walker aligns itself, drops the target and calls the finish callback. Without a target it
 * idles and may wave at a near camera. SetDead switches between this walking setup and the
 * ragdoll, keeping _lasttarget so the walk can be taken up again.
 */
#include "traffic/NPCMovement.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/animation/RagdollBlend.h"
#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "scene/BVKGlobals.h"
#include "traffic/NPCMovementTarget.h"

using platform::Vec3;

namespace {

constexpr float kStuckSpeed = 0.2f;
constexpr float kStuckWait = 0.25f;
constexpr float kSnapSpeed = 2.0f;

// Counts the transitions into and out of the wave as well, so a walker doesn't set off with its
// arm still raised.
bool WaveIsPlaying(const platform::Animator& a) {
    return a.CurrentStateName() == "Waving" || a.NextStateName() == "Waving" ||
           a.TransitionName() == "FromWavingToIdle" || a.TransitionName() == "FromIdleToWaving";
}

// The collider of the walker itself: not its controller, not its hit trigger.
platform::Collider* OwnCollider(platform::SceneObject& o, const platform::Collider* hit) {
    for (platform::Collider* c : o.GetComponents<platform::Collider>())
        if (c != hit && !dynamic_cast<platform::CharacterMover*>(c)) return c;
    return nullptr;
}

}  // namespace

// Looked up on first use and tried again while null, so it also works before Initialize has run.
platform::Animator* NPCMovement::Animator() {
    if (!_animator) _animator = Object()->GetComponent<platform::Animator>();
    return _animator.Get();
}

platform::RagdollBlend* NPCMovement::RH() {
    if (!_rh) _rh = Object()->GetComponent<platform::RagdollBlend>();
    return _rh.Get();
}

// The goal is held through its object's reference, so a destroyed goal reads as null.
platform::Transform* NPCMovement::RightHandIK() const {
    platform::SceneObject* o = _rightHandIK.Get();
    return o ? &o->GetTransform() : nullptr;
}
void NPCMovement::SetRightHandIK(platform::Transform* goal) { _rightHandIK = goal ? &goal->Object() : nullptr; }
platform::Transform* NPCMovement::LeftHandIK() const {
    platform::SceneObject* o = _leftHandIK.Get();
    return o ? &o->GetTransform() : nullptr;
}
void NPCMovement::SetLeftHandIK(platform::Transform* goal) { _leftHandIK = goal ? &goal->Object() : nullptr; }

// Runs from the first OnFrame. The animation handlers are set here, so root motion doesn't move
// the walker before that.
void NPCMovement::Initialize() {
    _initialized = true;
    if (!_controller) _controller = Object()->GetComponent<platform::CharacterMover>();
    // The walker's own capsule stands inside its hit trigger: not an overlap to report.
    if (platform::PhysicsWorld* world = platform::PhysicsWorld::Find(); world && _controller && HitTrigger)
        world->IgnoreCollision(*_controller, *HitTrigger);
    platform::Animator* animator = Animator();
    if (!_loco && animator) _loco.emplace(animator);
    if (animator) {
        animator->SetRootMotionHandler([this] { OnAnimatorMove(); });
        animator->SetIKHandler([this] { OnAnimatorIK(); });
    }
    if (NPCMovementTarget* first = Target.Get()) Begin(first);
    if (!BVKGlobals::IsLowMemory()) DressMesh();
    if (animator) {
        animator->SetSpeed(1);
        // Walkers out of step with each other.
        animator->Play(animator->CurrentStateName(), platform::Random::Shared().Range(0.0f, 2.0f));
    }
}

// Slot 0 takes a random skin and slot 1 random clothes; an empty list leaves its slot as it was.
// Materials are padded to two so that both slots exist.
void NPCMovement::DressMesh() {
    auto* mesh = Object()->GetComponentInChildren<platform::MeshRenderer>(true);
    if (!mesh) return;
    auto materials = mesh->Materials();
    platform::Random& random = platform::Random::Shared();
    if (materials.size() < 2) materials.resize(2);
    if (!Skins.empty()) materials[0] = Skins[static_cast<size_t>(random.RangeInt(0, static_cast<int>(Skins.size())))];
    if (!Clothes.empty()) materials[1] = Clothes[static_cast<size_t>(random.RangeInt(0, static_cast<int>(Clothes.size())))];
    mesh->SetMaterials(std::move(materials));
}

// A null node stops the walk at once and cancels a pending start. Otherwise the start comes after
// a random delay of up to 1.25 s, so walkers sent off together spread out, and a current target
// stays in force until then.
void NPCMovement::SetTarget(NPCMovementTarget* node) {
    _setTargetWaited = false;
    _startTimer.Cancel();
    if (!node) {
        _target = nullptr;
        return;
    }
    platform::Ref<NPCMovementTarget> ref(node);
    // The node is captured as a Ref because it may be destroyed before the timer fires.
    _startTimer = After(platform::Random::Shared().Range(0.0f, 1.25f), [this, ref] { DoSetTarget(ref.Get()); });
}

// The other overload leaves the callback alone, so a walker sent on again after a fall still
// reports the end of its route.
void NPCMovement::SetTarget(NPCMovementTarget* node, KVTools::CallbackArg finish, std::any arg) {
    _finishCallback = std::move(finish);
    _finishArg = std::move(arg);
    SetTarget(node);
}

// Checks every 0.1 s until the wave is over, then waits another 0.1 s before starting.
// _setTargetWaited remembers that a wave was in the way. If the node disappears meanwhile, the
// walker ends up without a target.
void NPCMovement::DoSetTarget(NPCMovementTarget* node) {
    platform::Animator* a = Animator();
    platform::Ref<NPCMovementTarget> ref(node);
    if (a && WaveIsPlaying(*a)) {
        _setTargetWaited = true;
        _startTimer = After(0.1f, [this, ref] { DoSetTarget(ref.Get()); });
        return;
    }
    if (_setTargetWaited) {
        _setTargetWaited = false;
        _startTimer = After(0.1f, [this, ref] {
            if (NPCMovementTarget* n = ref.Get()) Begin(n);
            else _target = nullptr;
        });
        return;
    }
    if (node) Begin(node);
    else _target = nullptr;
}

void NPCMovement::Begin(NPCMovementTarget* node) {
    _target = node;
    // During this call _target is already the new node while _lasttarget still holds the previous
    // one.
    node->Begin(*this);
    _lasttarget = node;
}

void NPCMovement::SetLastTarget(NPCMovementTarget* node) { _lasttarget = node; }

void NPCMovement::SetAnimatorVariable(std::string_view name, bool value) {
    if (platform::Animator* a = Animator()) a->SetBool(name, value);
}

// Clearing Wave also keeps IdleStep from arming another wave until it is set again.
void NPCMovement::StopWave() {
    _waveTimer.Cancel();
    _waving = false;
    Wave = false;
    if (platform::Animator* a = Animator()) {
        a->SetBool("Wave", false);
        a->CrossFade("Idle", 0.1f);
    }
}

// Without a target root motion is ignored, so idle animations can't shift the walker.
bool NPCMovement::CanAnimatorMove() {
    platform::CharacterMover* c = _controller.Get();
    return c && c->IsActiveAndEnabled() && _target;
}

void NPCMovement::OnFrame() {
    if (!_initialized) Initialize();
    Step();
}

void NPCMovement::Step() {
    if (NPCMovementTarget* node = _target.Get()) WalkStep(*node);
    else IdleStep();
}

void NPCMovement::IdleStep() {
    if (_loco) _loco->Drive(0, 0);
    // A walker told to go waves no more, else waves chained at a near camera could hold it forever.
    if (!Wave || _waving || _waveTimer.IsPending() || IsStarting()) return;
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) return;
    Vec3 d = camera->GetTransform().Position() - GetTransform().Position();
    // Squared distances compared: at an IdleWaveDistance of 5, a camera 3 along x and 4 along z
    // gives 25 and still counts as near.
    if (glm::dot(d, d) > IdleWaveDistance * IdleWaveDistance) return;
    // One wave timer at a time.
    _waveTimer = After(platform::Random::Shared().Range(0.5f, 2.0f), [this] { FireWave(); });
}

void NPCMovement::FireWave() {
    // A target may have arrived during the 0.5 to 2 s since the timer was set.
    if (_target || IsStarting()) return;
    _waving = true;
    SetAnimatorVariable("Wave", true);
    // The animator flag is a short pulse; left on, it would keep asking for the wave.
    After(0.25f, [this] {
        _waving = false;
        SetAnimatorVariable("Wave", false);
    });
}

// One frame of walking: handle arrival if within MinDistance of the node, otherwise turn towards
// it, drive the animation and watch for being stuck.
void NPCMovement::WalkStep(NPCMovementTarget& node) {
    platform::Transform& own = GetTransform();
    const Vec3 d = node.GetTransform().Position() - own.Position();
    if (glm::dot(d, d) < node.MinDistance * node.MinDistance) {
        // Reparenting comes before the next node is asked for, and applies at the last node too.
        // It is skipped when the parent is already right.
        if (node.ChangeParent && node.Parent && Object()->Parent() != node.Parent.Get()) Object()->SetParent(node.Parent.Get());
        if (NPCMovementTarget* next = node.GetNextTarget(*this)) {
            // The old node is finished before the next begins; steering towards the new one starts
            // next frame.
            node.Finish(*this);
            Begin(next);
        } else {
            FinalNodeStep(node);
        }
        return;
    }
    const Vec3 local = own.InverseTransformDirection(d);
    const float direction = std::atan2(local.x, local.z) * 180.0f / 3.14159f;
    const float dt = platform::FrameTime::Delta();
    if (std::abs(direction) > 5) {
        const float step = dt * TurnSpeed;
        // The turn never overshoots: at -30 degrees with a TurnSpeed of 100 and a 0.05 s frame it
        // is -5 degrees. Within 5 degrees the body is not turned here at all, which avoids jitter
        // around the heading.
        own.Rotate(Vec3(0, std::abs(direction) < step ? direction : std::copysign(step, direction), 0));
    }
    if (_loco) _loco->Drive(Speed, direction);

    platform::CharacterMover* c = _controller.Get();
    if (!c) return;
    const Vec3 v = c->Velocity();
    // Vertical speed is left out, so a walker that only falls counts as stuck too. The timer is
    // armed once and cancelled by any frame at 0.2 or faster, so the jump to the node needs 0.25 s
    // of slow frames.
    if (glm::length(Vec3(v.x, 0, v.z)) < kStuckSpeed) {
        if (!_lockTimer.IsPending())
            _lockTimer = After(kStuckWait, [this] {
                // Blocked: put the walker where it was going.
                if (NPCMovementTarget* n = _target.Get()) GetTransform().SetPosition(n->GetTransform().Position());
            });
    } else {
        _lockTimer.Cancel();
    }
}

// Runs each frame while the walker is within MinDistance of a node with no successor, until
// position and facing fit.
void NPCMovement::FinalNodeStep(NPCMovementTarget& node) {
    if (_loco) _loco->Drive(0, 0);
    platform::Transform& own = GetTransform();
    const float dt = platform::FrameTime::Delta();
    const Vec3 nodePos = node.GetTransform().Position();
    if (node.SnapFinalTarget) {
        Vec3 d = nodePos - own.Position();
        float len = glm::length(d);
        float step = kSnapSpeed * dt;
        // The last step lands exactly on the node. That case also covers a distance of zero, which
        // the division couldn't take.
        own.SetPosition(len <= step ? nodePos : own.Position() + d / len * step);
    }
    const platform::Quat want = node.GetTransform().Rotation();
    const float angle = platform::QuatAngle(own.Rotation(), want);
    const float step = dt * TurnSpeed;
    if (angle > 0) own.SetRotation(glm::slerp(own.Rotation(), want, std::min(1.0f, step / angle)));
    const Vec3 left = nodePos - own.Position();
    // The limit is on the squared distance, so about 0.32 units is close enough. Without
    // SnapFinalTarget the position doesn't matter, just the facing, within 2 degrees.
    const bool placed = !node.SnapFinalTarget || glm::dot(left, left) < 0.1f;
    if (placed && platform::QuatAngle(own.Rotation(), want) < 2) {
        node.Finish(*this);
        _target = nullptr;
        // Called last, when the node is finished and the walker has no target any more.
        if (_finishCallback) _finishCallback(_finishArg);
    }
}

void NPCMovement::OnAnimatorMove() {
    platform::Animator* a = Animator();
    // A zero time step would divide by zero below.
    if (!a || !CanAnimatorMove() || a->DeltaTime() == 0) return;
    _controller->MoveWithGravity(a->DeltaPosition() / a->DeltaTime());
    GetTransform().SetRotation(a->RootRotation());
}

void NPCMovement::OnAnimatorIK() {
    platform::Animator* a = Animator();
    if (!a) return;
    // A hand without a goal is left to the animation.
    if (platform::Transform* r = RightHandIK()) a->SetHandGoal(platform::Animator::Hand::Right, r->Position(), r->Rotation(), 1);
    if (platform::Transform* l = LeftHandIK()) a->SetHandGoal(platform::Animator::Hand::Left, l->Position(), l->Rotation(), 1);
}

// Callers use it in pairs: true hands the body to the ragdoll, false gives it back to animator and
// controller. Reviving doesn't restore the target; the caller has to set one.
void NPCMovement::SetDead(bool dead) {
    platform::RagdollBlend* rh = RH();
    platform::Collider* trigger = HitTrigger.Get();
    platform::Collider* own = OwnCollider(*Object(), trigger);
    // Falls back to a lookup because the walker may be hit before Initialize has cached the
    // controller.
    platform::CharacterMover* controller = _controller ? _controller.Get() : Object()->GetComponent<platform::CharacterMover>();
    if (dead) {
        if (rh && rh->SkeletonRoot()) rh->SkeletonRoot()->SetLayerRecursively(kDeadLayer);
        // The walker's own colliders go off before the ragdoll comes on, so its bodies don't start
        // inside them.
        if (own) own->SetEnabled(false);
        if (controller) controller->SetEnabled(false);
        if (trigger) trigger->SetEnabled(false);
        if (rh) rh->SetRagdolled(true);
        if (rh && rh->SkeletonRoot()) rh->SkeletonRoot()->SetActive(true);
        if (platform::Animator* a = Animator()) a->SetEnabled(false);
        _lockTimer.Cancel();
        // A start still pending would send the ragdoll walking.
        _startTimer.Cancel();
        // The node's Finish is not called here, and _lasttarget stays for the way back.
        _target = nullptr;
    } else {
        if (rh && rh->IsRagdolled()) {
            rh->SetRagdolled(false);
            if (rh->SkeletonRoot()) rh->SkeletonRoot()->SetLayerRecursively(kLivingLayer);
        }
        if (own) own->SetEnabled(true);
        if (controller) controller->SetEnabled(true);
        if (trigger) {
            trigger->SetEnabled(true);
            // Puts the trigger back at its parent's origin, wherever it was while the walker lay
            // down.
            trigger->GetTransform().SetLocalPosition(Vec3(0));
        }
        if (platform::Animator* a = Animator()) a->SetEnabled(true);
    }
    _dead = dead;
}

void NPCMovement::OnDestroyed() {
    _startTimer.Cancel();
    // A walker destroyed on its way still tells its node that it is done with it.
    if (NPCMovementTarget* node = _target.Get()) node->Finish(*this);
}
