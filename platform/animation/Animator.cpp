/*
 * Advances a controller's state machine and turns it into bone transforms, root motion and hand
 * placement. Evaluate drives it all: it may start a transition, advances the one or two playing
 * states, samples and blends their poses, writes the bones, hands on the root motion and finally
 * solves the hand goals. Time within a state is normalised, so clips of different lengths blended
 * in one state stay in step. SetController and Bind must both have supplied their data, or
 * Evaluate does nothing.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
// The name getters return references, so their empty result must be an object that outlives the
// call.
const std::string kNone;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // The controller is shared, so each animator keeps its own values, in the controller's
    // parameter order; one index serves both lists.
    _parameters.clear();
    if (_controller)
        for (const auto& p : _controller->Parameters()) _parameters.push_back(ParameterValue{p.defaultValue});
    // State indexes belong to the previous controller and mean nothing in the new one, so playback
    // restarts at state 0 with no fade.
    _current = 0;
    _time = 0;
    _next = -1;
    _transitionName.clear();
}

void Animator::Bind(std::shared_ptr<const Skeleton> skeleton, SceneObject& root) {
    _skeleton = std::move(skeleton);
    _bones.clear();
    if (!_skeleton) return;
    // Each bone gets an entry even when no object has its name, which keeps the indexes here equal
    // to the skeleton's.
    for (const platform::Bone& b : _skeleton->Bones())
        _bones.emplace_back(root.Name() == b.name ? &root : root.FindDescendant(b.name));
}

SceneObject* Animator::Bone(int index) const {
    // The range check also takes the -1 of an unset hand chain, giving null.
    return index >= 0 && static_cast<size_t>(index) < _bones.size() ? _bones[static_cast<size_t>(index)].Get() : nullptr;
}

SceneObject* Animator::Bone(std::string_view name) const { return _skeleton ? Bone(_skeleton->Find(name)) : nullptr; }

int Animator::ParameterIndex(std::string_view name) const {
    int i = _controller ? _controller->FindParameter(name) : -1;
    // The second test covers a parameter added to the controller after SetController copied the
    // defaults; it has no value here yet.
    return i >= 0 && static_cast<size_t>(i) < _parameters.size() ? i : -1;
}

// Bools live in the same float storage, so anything non-zero reads back as true.
void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParameterIndex(name); i >= 0) _parameters[static_cast<size_t>(i)].value = value;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    int i = ParameterIndex(name);
    if (i < 0) return;
    float& v = _parameters[static_cast<size_t>(i)].value;
    if (dampTime <= 0) {
        v = value;
        return;
    }
    // Closes the fraction 1 - e^(-delta/damp) of the gap. With dampTime 0.1 a step of 0.1 covers
    // about 63%, and two steps of 0.05 cover the same, so the result does not depend on the frame
    // rate. A negative delta counts as 0 and leaves the value alone.
    v += (value - v) * (1.0f - std::exp(-std::max(deltaTime, 0.0f) / dampTime));
}

float Animator::GetFloat(std::string_view name) const {
    int i = ParameterIndex(name);
    return i >= 0 ? _parameters[static_cast<size_t>(i)].value : 0.0f;
}

const std::string& Animator::CurrentStateName() const {
    if (!_controller || _controller->States().empty()) return kNone;
    return _controller->States()[static_cast<size_t>(_current)].name;
}

const std::string& Animator::NextStateName() const {
    if (!_controller || _next < 0) return kNone;
    return _controller->States()[static_cast<size_t>(_next)].name;
}

const std::string& Animator::TransitionName() const { return _next >= 0 ? _transitionName : kNone; }

std::vector<Animator::StateWeight> Animator::Weights() const {
    std::vector<StateWeight> out;
    if (!_controller || _controller->States().empty()) return out;
    // At 0.05 elapsed of a 0.2 fade the next state weighs 0.25 and the current one 0.75.
    float w = _next >= 0 && _fadeDuration > 0 ? std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f) : 0.0f;
    out.push_back({CurrentStateName(), 1.0f - w});
    if (_next >= 0) out.push_back({NextStateName(), w});
    return out;
}

void Animator::StartTransition(int to, float duration, std::string name) {
    // A duration of 0 or less switches at once. A pending _next therefore comes with a positive
    // _fadeDuration, which the division in Evaluate relies on.
    if (duration <= 0) {
        _current = to;
        _time = 0;
        _next = -1;
        return;
    }
    _next = to;
    _nextTime = 0;
    _fadeElapsed = 0;
    _fadeDuration = duration;
    _transitionName = std::move(name);
}

void Animator::CrossFade(std::string_view state, float duration) {
    int s = _controller ? _controller->FindState(state) : -1;
    if (s < 0) return;
    // Only two states can blend at a time, so the older one is dropped to make room for the new
    // target.
    if (_next >= 0) {
        // A fade already under way ends where it was going.
        _current = _next;
        _time = _nextTime;
        _next = -1;
    }
    StartTransition(s, duration, std::string());
}

void Animator::Play(std::string_view state, float normalizedTime) {
    int s = _controller ? _controller->FindState(state) : -1;
    if (s < 0) return;
    // Clearing _next below abandons a running fade; TransitionName then reads empty whatever
    // _transitionName still holds.
    _current = s;
    _time = normalizedTime;
    _next = -1;
}

bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    // Conditions are joined by "and", so an empty list holds at once. An unknown parameter reads
    // as 0, which satisfies IsFalse.
    for (const TransitionCondition& c : t.conditions) {
        float v = GetFloat(c.parameter);
        switch (c.test) {
            case TransitionCondition::Test::IsTrue: if (v == 0) return false; break;
            case TransitionCondition::Test::IsFalse: if (v != 0) return false; break;
            // A value equal to the threshold fails both Greater and Less.
            case TransitionCondition::Test::Greater: if (!(v > c.threshold)) return false; break;
            case TransitionCondition::Test::Less: if (!(v < c.threshold)) return false; break;
        }
    }
    return true;
}

void Animator::ChildWeights(int state, std::vector<float>& out) const {
    const auto& motion = _controller->States()[static_cast<size_t>(state)].motion;
    const auto& kids = motion.children;
    out.assign(kids.size(), 0.0f);
    if (kids.empty()) return;
    // Without a parameter the first child plays alone, whatever the thresholds say.
    if (motion.blendParameter.empty() || kids.size() == 1) {
        out[0] = 1;
        return;
    }
    float v = GetFloat(motion.blendParameter);
    // Thresholds must ascend, as AddBlendState sorts them; values beyond either end hold the end
    // clip at full weight.
    if (v <= kids.front().threshold) {
        out.front() = 1;
        return;
    }
    if (v >= kids.back().threshold) {
        out.back() = 1;
        return;
    }
    for (size_t i = 0; i + 1 < kids.size(); ++i) {
        // The first upper threshold that reaches the value picks the pair. With thresholds 0, 2
        // and 6 and a value of 3, the second pair matches: f = (3 - 2) / 4 = 0.25, giving weights
        // 0, 0.75 and 0.25.
        if (v <= kids[i + 1].threshold) {
            float span = kids[i + 1].threshold - kids[i].threshold;
            float f = span > 0 ? (v - kids[i].threshold) / span : 1.0f;
            out[i] = 1 - f;
            out[i + 1] = f;
            return;
        }
    }
}

double Animator::StateLength(int state) const {
    const auto& kids = _controller->States()[static_cast<size_t>(state)].motion.children;
    // _weights is shared scratch that the next ChildWeights call overwrites, so it must be used up
    // before another state is handled.
    ChildWeights(state, _weights);
    double length = 0;
    for (size_t i = 0; i < kids.size(); ++i)
        if (kids[i].clip) length += _weights[i] * kids[i].clip->Length();
    // A blend of a 1.0 second clip at 0.75 and a 0.6 second clip at 0.25 lasts 0.9 seconds. The
    // floor keeps Evaluate from dividing by zero when a state has no clip.
    return std::max(length, 1e-3);
}

RootMotion Animator::StateMotion(int state, double from, double to) const {
    RootMotion m;
    const auto& kids = _controller->States()[static_cast<size_t>(state)].motion.children;
    ChildWeights(state, _weights);
    for (size_t i = 0; i < kids.size(); ++i) {
        if (!kids[i].clip || _weights[i] <= 0) continue;
        double len = kids[i].clip->Length();
        // The range is normalised, so it is scaled by each clip's own length before the motion is
        // read.
        RootMotion c = kids[i].clip->MotionBetween(from * len, to * len);
        m.displacement += c.displacement * _weights[i];
        m.yawDegrees += c.yawDegrees * _weights[i];
    }
    return m;
}

void Animator::SampleState(int state, double normalizedTime, Pose& out) const {
    const int bones = _skeleton->Count();
    const auto& kids = _controller->States()[static_cast<size_t>(state)].motion.children;
    ChildWeights(state, _weights);
    out.Reset(bones);
    bool any = false;
    for (size_t i = 0; i < kids.size(); ++i) {
        if (!kids[i].clip || _weights[i] <= 0) continue;
        kids[i].clip->Sample(static_cast<float>(normalizedTime * kids[i].clip->Length()), bones, _childPose);
        out.Accumulate(_childPose, _weights[i]);
        any = true;
    }
    // With no clip to sample, identity rotations make ApplyPose leave the bones at their rest
    // rotation.
    if (!any) out.rotations.assign(static_cast<size_t>(bones), Quat(1, 0, 0, 0));
    out.Normalize();
}

void Animator::ApplyPose(const Pose& pose) {
    for (int i = 0; i < _skeleton->Count() && static_cast<size_t>(i) < _bones.size(); ++i) {
        SceneObject* bone = _bones[static_cast<size_t>(i)].Get();
        if (!bone) continue;
        const platform::Bone& rest = (*_skeleton)[i];
        Transform& t = bone->GetTransform();
        // Sampled rotations are relative to the rest pose, hence the product with the rest
        // rotation on the left.
        t.SetLocalRotation(rest.rotation * pose.rotations[static_cast<size_t>(i)]);
        // Only bone 0 takes the root height; the others keep their rest offsets, so limb lengths
        // do not change.
        t.SetLocalPosition(i == 0 ? rest.position + Vec3(0, pose.rootHeight, 0) : rest.position);
    }
}

void Animator::SetHandChain(Hand hand, std::string_view upper, std::string_view lower, std::string_view end) {
    HandChain& c = _hands[static_cast<int>(hand)];
    if (!_skeleton) return;
    // Names become indexes once, here, so Bind must come first and the chain must be set again
    // after binding a skeleton with another bone order.
    c.upper = _skeleton->Find(upper);
    c.lower = _skeleton->Find(lower);
    c.end = _skeleton->Find(end);
}

void Animator::SetHandGoal(Hand hand, const Vec3& position, const Quat& rotation, float weight) {
    HandChain& c = _hands[static_cast<int>(hand)];
    c.goal = true;
    c.position = position;
    c.rotation = rotation;
    c.weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::SolveHand(HandChain& chain) {
    SceneObject* upper = Bone(chain.upper);
    SceneObject* lower = Bone(chain.lower);
    SceneObject* end = Bone(chain.end);
    if (!upper || !lower || !end || chain.weight <= 0) return;
    Transform& tu = upper->GetTransform();
    Transform& tl = lower->GetTransform();
    Transform& te = end->GetTransform();
    const Vec3 a = tu.Position(), b = tl.Position(), c = te.Position();
    // The weight pulls the target from the animated hand position toward the goal, so 0.5 aims
    // halfway.
    const Vec3 target = glm::mix(c, chain.position, chain.weight);
    const float l1 = glm::length(b - a), l2 = glm::length(c - b);
    if (l1 < 1e-4f || l2 < 1e-4f) return;
    // Keeps the distance within what two bones can form as a triangle: lengths 0.3 and 0.25 allow
    // 0.051 to 0.549. A farther goal leaves the arm nearly straight.
    const float d = std::clamp(glm::length(target - a), std::abs(l1 - l2) + 1e-3f, l1 + l2 - 1e-3f);

    // Bend the elbow to the angle the distance needs, about the arm's current bend axis.
    Vec3 axis = glm::cross(b - a, c - b);
    // A straight arm has no bend plane and its cross product vanishes, so the upper bone's forward
    // direction, then world up, supplies an axis.
    if (glm::length(axis) < 1e-5f) axis = glm::cross(b - a, tu.Rotation() * kVecForward);
    if (glm::length(axis) < 1e-5f) axis = kVecUp;
    axis = glm::normalize(axis);
    const float current = std::acos(std::clamp(glm::dot(glm::normalize(a - b), glm::normalize(c - b)), -1.0f, 1.0f));
    // Law of cosines for the inner elbow angle. With both bones 0.3 and a distance of 0.3 it is 60
    // degrees; from a current 90 the lower bone turns 30 further about the axis, closing the
    // elbow.
    const float wanted = std::acos(std::clamp((l1 * l1 + l2 * l2 - d * d) / (2 * l1 * l2), -1.0f, 1.0f));
    tl.SetRotation(glm::angleAxis(current - wanted, axis) * tl.Rotation());

    // Then swing the whole arm so the hand lands on the goal.
    const Vec3 reach = te.Position() - a, want = target - a;
    if (glm::length(reach) > 1e-5f && glm::length(want) > 1e-5f) {
        Vec3 from = glm::normalize(reach), to = glm::normalize(want);
        Vec3 swingAxis = glm::cross(from, to);
        float s = glm::length(swingAxis);
        // Directions that are nearly parallel give no usable axis, and s is the divisor below.
        if (s > 1e-6f) {
            float angle = std::atan2(s, glm::dot(from, to));
            tu.SetRotation(glm::angleAxis(angle, swingAxis / s) * tu.Rotation());
        }
    }
    // Set last, because turning the upper and lower bones carries the hand along.
    te.SetRotation(glm::slerp(te.Rotation(), chain.rotation, chain.weight));
}

void Animator::Evaluate(float deltaTime) {
    if (!_controller || _controller->States().empty() || !_skeleton) return;
    const auto& states = _controller->States();
    // Speed scales the fade as well as the states: at speed 2 a fade of 0.2 is over in 0.1
    // seconds.
    const float dt = std::max(deltaTime, 0.0f) * _speed;

    // No transition starts during a fade, and the first match in the controller's order wins.
    // _time keeps counting past 1, so an exit time of 0.9 still holds in later plays.
    if (_next < 0)
        for (const auto& t : _controller->Transitions())
            if (t.from == _current && ConditionsHold(t) && (t.exitTime < 0 || _time >= t.exitTime)) {
                StartTransition(t.to, t.duration, t.name);
                break;
            }

    const double curFrom = _time;
    // Dividing by the length makes the step normalised: 0.02 seconds of a 0.5 second state adds
    // 0.04.
    _time += dt * states[static_cast<size_t>(_current)].speed / StateLength(_current);
    RootMotion motion = StateMotion(_current, curFrom, _time);
    float fade = 0;
    // The state being left keeps advancing during the fade, and root motion mixes by the same
    // weight as the pose.
    if (_next >= 0) {
        const double nextFrom = _nextTime;
        _nextTime += dt * states[static_cast<size_t>(_next)].speed / StateLength(_next);
        _fadeElapsed += dt;
        fade = std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f);
        RootMotion nm = StateMotion(_next, nextFrom, _nextTime);
        motion.displacement = motion.displacement * (1 - fade) + nm.displacement * fade;
        motion.yawDegrees = motion.yawDegrees * (1 - fade) + nm.yawDegrees * fade;
    }

    SampleState(_current, _time, _pose);
    if (_next >= 0) {
        SampleState(_next, _nextTime, _nextPose);
        Pose::Lerp(_pose, _nextPose, fade, _pose);
        // The pose already shows the next state at full weight here, so the swap causes no jump;
        // its time carries over.
        if (fade >= 1) {
            _current = _next;
            _time = _nextTime;
            _next = -1;
        }
    }
    ApplyPose(_pose);

    Transform& own = GetTransform();
    const Quat rotation = own.Rotation();
    // Displacement is in the character's own space and is turned by the rotation held before this
    // step's yaw. These three fields must be set before the handler runs, since it reads them.
    _deltaPosition = rotation * motion.displacement;
    _rootRotation = rotation * QuatAngleAxis(motion.yawDegrees, kVecUp);
    _deltaTime = deltaTime;
    if (_rootMotionHandler) {
        _rootMotionHandler();
    } else {
        own.SetPosition(own.Position() + _deltaPosition);
        own.SetRotation(_rootRotation);
    }

    // Runs after the root motion because goals are world positions and the bones move with the
    // character.
    if (_ikHandler) {
        _ikHandler();
        for (HandChain& c : _hands) {
            if (c.goal) SolveHand(c);
            c.goal = false;
        }
    }
}

void Animator::OnEnabled() { AnimationSystem::Require().Add(*this); }
void Animator::OnDisabled() {
    // Find creates nothing, so disabling without a system does nothing.
    if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

}  // namespace platform
