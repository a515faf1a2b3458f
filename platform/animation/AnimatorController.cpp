/*
 * Builds the tables of parameters, states and transitions that animators read by index. Entries
 * are only appended, so a returned index stays valid. States must be added before the transitions
 * that name them, because names are resolved to indexes at that moment.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

namespace platform {

int AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
    // A repeated name returns the existing index and keeps the first type and default.
    if (int existing = FindParameter(name); existing >= 0) return existing;
    _parameters.push_back(Parameter{std::move(name), type, defaultValue});
    return static_cast<int>(_parameters.size()) - 1;
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    State s;
    s.name = std::move(name);
    // With no blend parameter set, the single child plays at full weight and its threshold is
    // unused.
    s.motion.children.push_back({std::move(clip), 0});
    s.speed = speed;
    _states.push_back(std::move(s));
    return static_cast<int>(_states.size()) - 1;
}

int AnimatorController::AddBlendState(std::string name, std::string parameter, std::vector<StateMotion::Child> children,
                                      float speed) {
    // Animator::ChildWeights searches neighbouring pairs and needs ascending thresholds, so
    // callers may pass the children in any order.
    std::sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
    State s;
    s.name = std::move(name);
    s.motion.blendParameter = std::move(parameter);
    s.motion.children = std::move(children);
    s.speed = speed;
    _states.push_back(std::move(s));
    return static_cast<int>(_states.size()) - 1;
}

int AnimatorController::AddTransition(std::string name, std::string_view from, std::string_view to, float duration,
                                      std::vector<TransitionCondition> conditions, float exitTime) {
    int a = FindState(from), b = FindState(to);
    if (a < 0 || b < 0) return -1;
    // A negative duration becomes 0, which switches without a fade. Insertion order is priority
    // when several transitions could fire.
    _transitions.push_back(Transition{std::move(name), a, b, std::max(duration, 0.0f), exitTime, std::move(conditions)});
    return static_cast<int>(_transitions.size()) - 1;
}

// The first match wins, so a later state with the same name cannot be found by name.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace platform
