#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class SceneObject;

// Plays a controller's state machine on a skeleton whose bones are objects below the character.
// The animation system evaluates every enabled animator once a frame after the game's updates:
// transitions are taken, states advance by the frame's game time × Speed, the pose is written
// to the bones, the root motion is handed on, and the hand goals are solved.
class Animator : public Component {
public:
    enum class Hand { Left = 0, Right = 1 };
    struct StateWeight {
        std::string_view name;
        float weight;
    };

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }
    // Binds the skeleton to the objects named after its bones at or below `root`.
    void Bind(std::shared_ptr<const Skeleton> skeleton, SceneObject& root);
    const Skeleton* GetSkeleton() const { return _skeleton.get(); }
    SceneObject* Bone(int index) const;
    SceneObject* Bone(std::string_view name) const;

    // Parameters; unknown names are ignored and read as false or 0.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Moves the value toward `value`, reaching about two thirds of the way in `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    const std::string& CurrentStateName() const;
    // The state being faded to, or empty.
    const std::string& NextStateName() const;
    // The name of the transition under way, or empty (also for CrossFade).
    const std::string& TransitionName() const;
    bool IsInTransition() const { return _next >= 0; }
    // Normalised time of the current state: 1 per play of its length.
    float NormalizedTime() const { return static_cast<float>(_time); }
    // The playing states and their weights, which sum to 1.
    std::vector<StateWeight> Weights() const;

    // Fades from what plays now to the state over `duration` seconds.
    void CrossFade(std::string_view state, float duration);
    // Jumps to the state at a normalised time.
    void Play(std::string_view state, float normalizedTime = 0);

    // Root motion: with a handler, each evaluation calls it and the handler moves the character
    // (DeltaPosition, RootRotation, DeltaTime); without one the motion moves this object.
    void SetRootMotionHandler(std::function<void()> handler) { _rootMotionHandler = std::move(handler); }
    const Vec3& DeltaPosition() const { return _deltaPosition; }
    const Quat& RootRotation() const { return _rootRotation; }
    float DeltaTime() const { return _deltaTime; }

    // Hand goals: each evaluation calls the handler after posing; goals set there are reached by
    // bending the arm (upper, lower, hand bones) and hold for that evaluation only.
    void SetHandChain(Hand hand, std::string_view upper, std::string_view lower, std::string_view end);
    void SetIKHandler(std::function<void()> handler) { _ikHandler = std::move(handler); }
    void SetHandGoal(Hand hand, const Vec3& position, const Quat& rotation, float weight);

    // One step of `deltaTime` seconds of game time (the animation system calls it).
    void Evaluate(float deltaTime);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct ParameterValue {
        float value = 0;
    };
    struct HandChain {
        int upper = -1, lower = -1, end = -1;
        bool goal = false;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float weight = 0;
    };

    int ParameterIndex(std::string_view name) const;
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    void ChildWeights(int state, std::vector<float>& out) const;
    double StateLength(int state) const;
    RootMotion StateMotion(int state, double from, double to) const;
    void SampleState(int state, double normalizedTime, Pose& out) const;
    void ApplyPose(const Pose& pose);
    void SolveHand(HandChain& chain);
    void StartTransition(int to, float duration, std::string name);

    std::shared_ptr<const AnimatorController> _controller;
    std::shared_ptr<const Skeleton> _skeleton;
    std::vector<Ref<SceneObject>> _bones;
    std::vector<ParameterValue> _parameters;
    float _speed = 1;

    int _current = 0;
    double _time = 0;
    int _next = -1;
    double _nextTime = 0;
    float _fadeElapsed = 0;
    float _fadeDuration = 0;
    std::string _transitionName;

    std::function<void()> _rootMotionHandler;
    Vec3 _deltaPosition{0};
    Quat _rootRotation{1, 0, 0, 0};
    float _deltaTime = 0;

    std::function<void()> _ikHandler;
    HandChain _hands[2];

    // Scratch reused every evaluation.
    Pose _pose, _nextPose;
    mutable Pose _childPose;
    mutable std::vector<float> _weights;
};

}  // namespace platform
