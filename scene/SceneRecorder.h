#pragma once
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class SceneObject;
}

// Records where objects are every physics step and poses them again at any point of the
// recording, between the nearest two samples. The recorder's own object must be among the
// recorded ones: its samples pick the point.
class SceneRecorder : public platform::Component {
public:
    struct RecordSample {
        platform::Vec3 pos{0};
        platform::Quat rot{1, 0, 0, 0};
        float time = 0;  // game time
    };
    using SampleList = std::vector<std::pair<platform::Ref<platform::SceneObject>, std::vector<RecordSample>>>;

    std::vector<platform::Ref<platform::SceneObject>> Objects;
    // Record what is below the objects too.
    bool Recursive = true;

    float StartTime() const { return _startTime; }
    float EndTime() const { return _endTime; }
    bool Recording() const { return _record; }
    // Every recorded object with its samples, in order; made on first use.
    SampleList& Samples();

    // Starts recording. A non-zero offset (s) begins the recording with that much of the present
    // pose, as if it had been recorded for that long already.
    void Record(float offset);
    void Stop();
    // Poses every recorded object at a fraction (0 to 1) of the recording; nothing when the
    // recorder's own object has no samples.
    void ShowTime(float fraction);
    // Poses every recorded object between its samples a and b, by t.
    void Interpolate(int a, int b, float t);

    void OnPhysicsStep() override;

private:
    void SampleAll();
    std::vector<RecordSample>* SamplesOf(const platform::SceneObject* object);

    bool _record = false;
    float _startTime = 0;
    float _endTime = 0;
    bool _built = false;
    SampleList _samples;
};
