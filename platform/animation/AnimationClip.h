#pragma once
#include <string>
#include <vector>

#include "platform/animation/Skeleton.h"

namespace platform {

// The motion a clip moves its character by between two of its times, in the character's own
// frame at the first time: a horizontal displacement and a turn about the up axis.
struct RootMotion {
    Vec3 displacement{0};
    float yawDegrees = 0;
};

// Keyframed bone rotations (offsets from the rest pose), the root's height, and the root's
// travel and turn, which are root motion: they move the character, not the pose. Keys of a track
// are in time order; between keys values are interpolated, before the first and after the last
// they hold.
class AnimationClip {
public:
    struct RotationKey {
        float time;
        Quat value;
    };
    struct FloatKey {
        float time;
        float value;
    };
    struct TravelKey {
        float time;
        Vec3 value;  // x sideways, z forward; y is ignored
    };

    AnimationClip(std::string name, float length, bool loop);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loops() const { return _loop; }

    void AddRotationKey(int bone, float time, const Quat& offset);
    // Convenience: a rotation of `degrees` about a bone-local axis.
    void AddRotationKey(int bone, float time, float degrees, const Vec3& axis);
    void AddHeightKey(float time, float metres);
    void AddTravelKey(float time, const Vec3& offset);
    void AddYawKey(float time, float degrees);

    // The pose at a time (looping clips wrap, others clamp), for a skeleton of `bones` bones.
    void Sample(float time, int bones, Pose& out) const;
    // Root motion between two times in the character's frame (to >= from; times past the end
    // count whole loops of a looping clip, so motion summed over consecutive spans adds up to the
    // whole).
    RootMotion MotionBetween(double from, double to) const;
    // Average forward speed of the travel over one play (m/s).
    float AverageSpeed() const;

private:
    double Wrap(double time) const;
    Vec3 TravelAt(double time) const;
    float YawAt(double time) const;
    // Total travel and turn from time 0 to `time`, counting loops.
    Vec3 TravelSinceStart(double time) const;
    float YawSinceStart(double time) const;

    std::string _name;
    float _length;
    bool _loop;
    std::vector<std::vector<RotationKey>> _rotations;  // by bone
    std::vector<FloatKey> _height;
    std::vector<TravelKey> _travel;
    std::vector<FloatKey> _yaw;
};

}  // namespace platform
