#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace platform {

// What a state plays: one clip, or clips blended by a float parameter (each at a threshold; the
// two around the parameter's value share the weight linearly).
struct StateMotion {
    struct Child {
        std::shared_ptr<const AnimationClip> clip;
        float threshold = 0;
    };
    std::string blendParameter;  // empty: the first child alone
    std::vector<Child> children;
};

// A condition of a transition on one parameter.
struct TransitionCondition {
    enum class Test { IsTrue, IsFalse, Greater, Less };
    std::string parameter;
    Test test = Test::IsTrue;
    float threshold = 0;
};

// The states, transitions and parameters of a character's animation, shared by every character
// that uses them. A transition leaves its state when all its conditions hold and, if it has an
// exit time, once the state has played that much of its length (normalised, 1 = one play);
// it cross-fades over `duration` seconds.
class AnimatorController {
public:
    enum class ParameterType { Bool, Float };
    struct Parameter {
        std::string name;
        ParameterType type;
        float defaultValue = 0;
    };
    struct State {
        std::string name;
        StateMotion motion;
        float speed = 1;
    };
    struct Transition {
        std::string name;
        int from = 0;
        int to = 0;
        float duration = 0.2f;
        float exitTime = -1;  // below 0: none
        std::vector<TransitionCondition> conditions;
    };

    int AddParameter(std::string name, ParameterType type, float defaultValue = 0);
    // The first state added is where a character starts.
    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    int AddBlendState(std::string name, std::string parameter, std::vector<StateMotion::Child> children, float speed = 1);
    // Returns the transition's index, or -1 when a state is unknown.
    int AddTransition(std::string name, std::string_view from, std::string_view to, float duration,
                      std::vector<TransitionCondition> conditions, float exitTime = -1);

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<State>& States() const { return _states; }
    const std::vector<Transition>& Transitions() const { return _transitions; }

private:
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
};

}  // namespace platform
