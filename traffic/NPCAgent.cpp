/*
 * Drives a walker from slot to slot. A routine waits, reserves a free slot and gives its position
 * to the navigation agent; each frame the agent's desired velocity is turned into speed and
 * direction for the animation, and the resulting root motion goes back to the agent as velocity.
 * On arrival the walker turns to the slot's facing and the routine starts again. The slot stays
 * reserved through the next pause until another one is picked, so _target can outlive
 * _currentDestination.
 */
#include "traffic/NPCAgent.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/animation/RagdollBlend.h"
#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/random/Random.h"
#include "traffic/NPCAgentTarget.h"
#include "traffic/NPCMovement.h"

using platform::Vec3;

namespace {
constexpr float kArrivalTurnSpeed = 20;  // degrees per second
// Bounds the search when the slots are full; it runs within a single frame.
constexpr int kMaxRedraws = 100;
}  // namespace

// Looks up the parts the walker works with, any of which may be missing. No destination is chosen
// here: that begins with StartNavigation or Resume.
void NPCAgent::OnCreated() {
    platform::SceneObject& o = *Object();
    _animator = o.GetComponent<platform::Animator>();
    if (_animator) {
        _loco.emplace(_animator.Get());
        _animator->SetRootMotionHandler([this] { OnAnimatorMove(); });
    }
    _agent = o.GetComponent<platform::NavMeshAgent>();
    _ragdoll = o.GetComponent<platform::RagdollBlend>();
    for (auto& child : o.Children())
        if (child->CompareTag("Skeleton")) {
            _skeletonRoot = child.get();
            break;
        }
    // The colours come from the walker's lists on the same object.
    if (NPCMovement* looks = o.GetComponent<NPCMovement>()) looks->DressMesh();
}

// A single entry with two or more children stands for its children; otherwise the entries
// themselves are the slots. RangeInt leaves out its upper bound, so the count can be passed as it
// is. Returns null when the drawn object is gone or has no NPCAgentTarget.
NPCAgentTarget* NPCAgent::GetRandomDestination() {
    if (Destinations.empty()) return nullptr;
    platform::Random& random = platform::Random::Shared();
    platform::SceneObject* only = Destinations.size() == 1 ? Destinations[0].Get() : nullptr;
    if (only && only->ChildCount() > 1) {
        platform::SceneObject* child = only->Child(random.RangeInt(0, only->ChildCount()));
        return child ? child->GetComponent<NPCAgentTarget>() : nullptr;
    }
    platform::SceneObject* pick = Destinations[static_cast<size_t>(random.RangeInt(0, static_cast<int>(Destinations.size())))].Get();
    return pick ? pick->GetComponent<NPCAgentTarget>() : nullptr;
}

// Draws at random, up to 101 times, until a slot has room. A null draw ends the search at once,
// and null also comes back when the last draw is still full.
NPCAgentTarget* NPCAgent::GetNextDestination() {
    if (Destinations.empty()) return nullptr;
    NPCAgentTarget* slot = GetRandomDestination();
    if (!slot) return nullptr;
    for (int redraw = 0; !slot->IsAvailable() && redraw < kMaxRedraws; ++redraw) {
        slot = GetRandomDestination();
        if (!slot) return nullptr;
    }
    return slot->IsAvailable() ? slot : nullptr;
}

void NPCAgent::StartNavigation() { RestartRoutine(); }

// Stops the old routine first, so that two of them never pick slots for the same walker.
void NPCAgent::RestartRoutine() {
    StopRoutine(_routine);
    _routine = StartRoutine(DestinationRoutine());
}

platform::Routine NPCAgent::DestinationRoutine() {
    for (;;) {
        if (Destinations.empty()) co_return;
        co_await platform::WaitSeconds{platform::Random::Shared().Range(DestinationDelayMin, DestinationDelayMax)};
        NPCAgentTarget* slot = GetNextDestination();
        // Nothing free: go round again, which includes a new random pause.
        if (!slot) continue;
        // The old slot is given up only now. While drawing, the walker still counts there, so with
        // an AgentLimit of 1 it can't draw the slot it is standing on.
        if (NPCAgentTarget* old = _target.Get()) old->RemoveAgent(this);
        _target = slot;
        slot->AddAgent(this);
        _currentDestination = slot->Object();
        // With the agent switched off the destination is just remembered in _currentDestination,
        // and Resume passes it on.
        if (platform::NavMeshAgent* agent = _agent.Get(); agent && agent->Enabled())
            agent->SetDestination(slot->GetTransform().Position());
        co_return;
    }
}

// While the flag is set OnFrame drives the animation with zero speed; the destination and the
// agent's path are kept, so the walk continues afterwards.
void NPCAgent::Wait() {
    if (_waiting) return;
    _waiting = true;
    After(1.0f, [this] { _waiting = false; });
}

// Compares squared distances on the ground plane, so a height difference between slot and walker
// doesn't keep it from arriving. False also when there is no destination or no agent.
bool NPCAgent::IsMoving() {
    platform::SceneObject* dest = _currentDestination.Get();
    platform::NavMeshAgent* agent = _agent.Get();
    if (!dest || !agent) return false;
    Vec3 d = dest->GetTransform().Position() - GetTransform().Position();
    d.y = 0;
    return glm::dot(d, d) > agent->StoppingDistance * agent->StoppingDistance;
}

void NPCAgent::OnFrame() {
    _initialized = true;
    platform::Animator* animator = _animator.Get();
    if (_suspended || !animator) return;
    platform::NavMeshAgent* agent = _agent.Get();
    // Lying as a ragdoll: the agent must not slide the body's root along.
    if (platform::RagdollBlend* r = _ragdoll.Get(); agent && r) agent->SetStopped(r->IsRagdolled());
    float speed = 0, direction = 0;
    if (!_waiting) {
        if (IsMoving()) {
            const Vec3 desired = agent->DesiredVelocity();
            speed = glm::length(desired);
            const Vec3 local = GetTransform().InverseTransformDirection(desired);
            // Degrees from straight ahead, positive towards local x: a local velocity of (1, 0, 1)
            // gives 45. A zero velocity gives 0.
            direction = std::atan2(local.x, local.z) * 180.0f / 3.14159f;
        } else if (platform::SceneObject* dest = _currentDestination.Get()) {
            if (agent) agent->ResetPath();
            platform::Transform& own = GetTransform();
            const platform::Quat want = dest->GetTransform().Rotation();
            const float angle = platform::QuatAngle(own.Rotation(), want);
            const float step = kArrivalTurnSpeed * platform::FrameTime::Delta();
            // Slerp takes a fraction of the remaining angle, so step / angle makes the turn rate
            // constant: at 90 degrees and a 0.1 s frame the step is 2 degrees, a fraction of
            // 0.022. The check on angle avoids dividing by zero.
            if (angle > 0) own.SetRotation(glm::slerp(own.Rotation(), want, std::min(1.0f, step / angle)));
            if (platform::QuatAngle(own.Rotation(), want) < 2) {
                // Cleared before the restart, else this branch would run again next frame and keep
                // restarting the routine before its pause is over.
                _currentDestination = nullptr;
                RestartRoutine();
            }
        }
    }
    if (_loco) _loco->Drive(speed, direction);
}

void NPCAgent::OnAnimatorMove() {
    platform::Animator* a = _animator.Get();
    platform::NavMeshAgent* agent = _agent.Get();
    // Very short animation steps are skipped, as dividing by them would give huge velocities.
    if (!a || !agent || a->DeltaTime() <= 0.0001f) return;
    agent->SetVelocity(a->DeltaPosition() / a->DeltaTime());
    GetTransform().SetRotation(a->RootRotation());
}

// Hides the skeleton and switches off animator, agent and this component. Destination and slot
// reservation stay, so Resume can continue the same walk.
void NPCAgent::Suspend() {
    _suspended = true;
    if (platform::SceneObject* s = _skeletonRoot.Get()) s->SetActive(false);
    if (platform::Animator* a = _animator.Get()) a->SetEnabled(false);
    if (platform::NavMeshAgent* agent = _agent.Get(); agent && agent->Enabled()) {
        agent->SetStopped(true);
        agent->SetEnabled(false);
    }
    SetEnabled(false);
}

void NPCAgent::Resume() {
    if (platform::SceneObject* s = _skeletonRoot.Get()) s->SetActive(true);
    // A walker still lying as a ragdoll gets its skeleton back but stays suspended, with animator
    // and agent untouched.
    if (platform::RagdollBlend* r = _ragdoll.Get(); r && r->IsRagdolled()) return;
    _suspended = false;
    if (platform::Animator* a = _animator.Get()) a->SetEnabled(true);
    SetEnabled(true);
    if (platform::NavMeshAgent* agent = _agent.Get()) {
        agent->SetEnabled(true);
        agent->SetStopped(false);
        // The agent is enabled before it is given the destination again. Without a destination the
        // routine starts over with a new pause.
        if (platform::SceneObject* dest = _currentDestination.Get()) {
            agent->SetDestination(dest->GetTransform().Position());
            return;
        }
    }
    if (!_currentDestination) RestartRoutine();
}

void NPCAgent::OnDestroyed() {
    // Frees the place for other walkers.
    if (NPCAgentTarget* t = _target.Get()) t->RemoveAgent(this);
}
