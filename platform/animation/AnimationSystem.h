#pragma once
#include <vector>

#include "platform/core/RuntimeSystem.h"

namespace platform {

class Animator;
class Runtime;

// Something that works on the pose once every animator has posed its bones (ragdoll blending,
// skinning), in the order of Stage.
class PoseFollower {
public:
    enum class Stage { Physics = 0, Skin = 1 };
    virtual ~PoseFollower() = default;
    virtual void AfterPose(float deltaTime) = 0;
};

// Evaluates the enabled animators once a frame, after the game's updates and before drawing,
// then runs the pose followers: ragdolls first, skins last.
class AnimationSystem : public RuntimeSystem {
public:
    static AnimationSystem* Find();
    static AnimationSystem& Require();
    static AnimationSystem& Require(Runtime& runtime);

    // Before the renderer.
    int Priority() const override { return 50; }
    void Render() override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(PoseFollower& follower, PoseFollower::Stage stage);
    void Remove(PoseFollower& follower);

    // Runs one evaluation now with the given delta (benchmarks and tests step it directly).
    void Evaluate(float deltaTime);

private:
    std::vector<Animator*> _animators;
    std::vector<PoseFollower*> _followers[2];
};

}  // namespace platform
