/*
 * Stores keyframe tracks sorted by time and evaluates them for poses and root motion. The Add
 * methods insert keys in any order; Sample wraps or clamps the time and blends the bone and height
 * tracks. Travel and yaw take another path: they are accumulated from time 0 with whole loops
 * counted, and MotionBetween subtracts two such totals.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The index of the last key at or before t (0 when t is before all), and the blend to the next.
template <class Key>
std::pair<size_t, float> Locate(const std::vector<Key>& keys, double t) {
    // For keys at 0, 1 and 3 and t = 2, this finds the key at 3, giving index 1 and blend 0.5.
    // Callers must rule out an empty track, for which index 0 would not exist.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](double v, const Key& k) { return v < k.time; });
    if (it == keys.begin()) return {0, 0.0f};
    size_t i = static_cast<size_t>(it - keys.begin()) - 1;
    if (i + 1 >= keys.size()) return {i, 0.0f};
    double span = keys[i + 1].time - keys[i].time;
    return {i, span > 0 ? static_cast<float>((t - keys[i].time) / span) : 0.0f};
}

template <class Key>
void InsertSorted(std::vector<Key>& keys, const Key& key) {
    // A key with the time of an existing one goes after it. Two keys at the same time thus make a
    // step, and sampling exactly there gives the one added last.
    auto it = std::upper_bound(keys.begin(), keys.end(), key.time, [](float v, const Key& k) { return v < k.time; });
    keys.insert(it, key);
}

}  // namespace

// The minimum length keeps a zero or negative one from reaching the divisions and fmod below.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(std::max(length, 1e-3f)), _loop(loop) {}

void AnimationClip::AddRotationKey(int bone, float time, const Quat& offset) {
    if (bone < 0) return;
    // Grows the table up to this bone; bones passed over get empty tracks, which Sample leaves at
    // rest.
    if (static_cast<size_t>(bone) >= _rotations.size()) _rotations.resize(static_cast<size_t>(bone) + 1);
    InsertSorted(_rotations[static_cast<size_t>(bone)], RotationKey{time, glm::normalize(offset)});
}

void AnimationClip::AddRotationKey(int bone, float time, float degrees, const Vec3& axis) {
    AddRotationKey(bone, time, QuatAngleAxis(degrees, axis));
}

void AnimationClip::AddHeightKey(float time, float metres) { InsertSorted(_height, FloatKey{time, metres}); }
void AnimationClip::AddTravelKey(float time, const Vec3& offset) {
    InsertSorted(_travel, TravelKey{time, Vec3(offset.x, 0, offset.z)});
}
void AnimationClip::AddYawKey(float time, float degrees) { InsertSorted(_yaw, FloatKey{time, degrees}); }

double AnimationClip::Wrap(double time) const {
    if (!_loop) return std::clamp(time, 0.0, static_cast<double>(_length));
    double t = std::fmod(time, static_cast<double>(_length));
    // fmod keeps the sign of the time: with length 2, -0.5 stays -0.5 and becomes 1.5 here.
    return t < 0 ? t + _length : t;
}

void AnimationClip::Sample(float time, int bones, Pose& out) const {
    double t = Wrap(time);
    // All bones start at the identity (w comes first), so those without keys keep the rest pose
    // and nothing remains from an earlier use of out.
    out.rotations.assign(static_cast<size_t>(std::max(bones, 0)), Quat(1, 0, 0, 0));
    for (size_t b = 0; b < _rotations.size() && b < out.rotations.size(); ++b) {
        const auto& keys = _rotations[b];
        if (keys.empty()) continue;
        auto [i, f] = Locate(keys, t);
        // A blend above 0 implies that a next key exists, so i + 1 is in range.
        out.rotations[b] = f > 0 ? glm::slerp(keys[i].value, keys[i + 1].value, f) : keys[i].value;
    }
    out.rootHeight = 0;
    if (!_height.empty()) {
        auto [i, f] = Locate(_height, t);
        out.rootHeight = f > 0 ? _height[i].value + (_height[i + 1].value - _height[i].value) * f : _height[i].value;
    }
}

Vec3 AnimationClip::TravelAt(double time) const {
    if (_travel.empty()) return Vec3(0);
    auto [i, f] = Locate(_travel, time);
    return f > 0 ? _travel[i].value + (_travel[i + 1].value - _travel[i].value) * f : _travel[i].value;
}

float AnimationClip::YawAt(double time) const {
    if (_yaw.empty()) return 0;
    auto [i, f] = Locate(_yaw, time);
    return f > 0 ? _yaw[i].value + (_yaw[i + 1].value - _yaw[i].value) * f : _yaw[i].value;
}

Vec3 AnimationClip::TravelSinceStart(double time) const {
    if (!_loop) return TravelAt(Wrap(time)) - TravelAt(0);
    double loops = std::floor(time / _length);
    // Read at the full length without Wrap, which would turn it into 0 and lose the loop's travel.
    // With length 2 and travel from 0 to 3, time 5 gives 2 loops of 3 plus 1.5, so 7.5.
    Vec3 perLoop = TravelAt(_length) - TravelAt(0);
    return perLoop * static_cast<float>(loops) + (TravelAt(time - loops * _length) - TravelAt(0));
}

float AnimationClip::YawSinceStart(double time) const {
    if (!_loop) return YawAt(Wrap(time)) - YawAt(0);
    double loops = std::floor(time / _length);
    float perLoop = YawAt(_length) - YawAt(0);
    return perLoop * static_cast<float>(loops) + (YawAt(time - loops * _length) - YawAt(0));
}

RootMotion AnimationClip::MotionBetween(double from, double to) const {
    RootMotion m;
    // An empty or backward span yields no motion.
    if (to <= from) return m;
    m.yawDegrees = YawSinceStart(to) - YawSinceStart(from);
    m.displacement = TravelSinceStart(to) - TravelSinceStart(from);
    return m;
}

// Measures the straight line from start to end, so a clip that returns to its start averages 0.
float AnimationClip::AverageSpeed() const { return glm::length(TravelAt(_length) - TravelAt(0)) / _length; }

}  // namespace platform
