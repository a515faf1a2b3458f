/*
 * Holds the registered animators and pose followers and runs them in a fixed order: animators
 * first, then followers stage by stage, so a follower works on bones that are already posed.
 * Animators and followers register through Add when enabled and leave through Remove when
 * disabled. The lists hold plain pointers and own nothing, so an object must be removed before it
 * is destroyed.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // std::remove only shifts the kept items forward and erase then trims the tail; an absent item
    // leaves the list unchanged.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

AnimationSystem* AnimationSystem::Find() {
    Runtime* r = Runtime::TryCurrent();
    return r ? r->Get<AnimationSystem>() : nullptr;
}

AnimationSystem& AnimationSystem::Require(Runtime& runtime) {
    if (AnimationSystem* s = runtime.Get<AnimationSystem>()) return *s;
    return runtime.Provide<AnimationSystem>(std::make_unique<AnimationSystem>());
}

AnimationSystem& AnimationSystem::Require() {
    if (Runtime* r = Runtime::TryCurrent()) return Require(*r);
    static AnimationSystem detached;
    Log::Error("Animation used without a runtime; a detached system serves it.");
    return detached;
}

void AnimationSystem::Render() { Evaluate(FrameTime::Delta()); }

void AnimationSystem::Evaluate(float deltaTime) {
    // A handler may enable or disable animators: walk a copy.
    std::vector<Animator*> animators = _animators;
    // The lookup in the live list skips an animator that a handler removed earlier in this pass,
    // whose pointer may no longer be valid. One added during the pass first runs in the next.
    for (Animator* a : animators)
        if (std::find(_animators.begin(), _animators.end(), a) != _animators.end()) a->Evaluate(deltaTime);
    // The array index is the Stage value, so the whole Physics list finishes before Skin starts.
    for (auto& stage : _followers) {
        std::vector<PoseFollower*> followers = stage;
        for (PoseFollower* f : followers)
            if (std::find(stage.begin(), stage.end(), f) != stage.end()) f->AfterPose(deltaTime);
    }
}

void AnimationSystem::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) _animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) { Erase(_animators, &animator); }

void AnimationSystem::Add(PoseFollower& follower, PoseFollower::Stage stage) {
    auto& list = _followers[static_cast<int>(stage)];
    if (std::find(list.begin(), list.end(), &follower) == list.end()) list.push_back(&follower);
}

void AnimationSystem::Remove(PoseFollower& follower) {
    // The stage is not remembered per follower, so both lists are searched.
    for (auto& list : _followers) Erase(list, &follower);
}

}  // namespace platform
