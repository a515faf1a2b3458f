/*
 * Keeps one list of timed poses per recorded object and plays them back by index. Record clears
 * the lists and enables the component, OnPhysicsStep appends a pose to each, and Stop notes the
 * end time and disables it. ShowTime then uses the recorder's own list to choose two samples and a
 * blend, and Interpolate applies these to every object.
 */
#include "scene/SceneRecorder.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"

namespace {
// A sample stands for the step before the one that took it.
constexpr float kStep = 0.02f;
}  // namespace

SceneRecorder::SampleList& SceneRecorder::Samples() {
    // The set of objects is fixed on first use: later changes to Objects, Recursive or the
    // hierarchy are not picked up. An object goes in ahead of its children, so Interpolate poses
    // it before them.
    if (_built) return _samples;
    _built = true;
    std::function<void(platform::SceneObject&)> add = [&](platform::SceneObject& o) {
        _samples.emplace_back(platform::Ref<platform::SceneObject>(&o), std::vector<RecordSample>{});
        if (Recursive)
            for (auto& child : o.Children()) add(*child);
    };
    for (auto& object : Objects)
        if (platform::SceneObject* o = object.Get()) add(*o);
    return _samples;
}

std::vector<SceneRecorder::RecordSample>* SceneRecorder::SamplesOf(const platform::SceneObject* object) {
    for (auto& [o, list] : Samples())
        if (o.Get() == object) return &list;
    return nullptr;
}

void SceneRecorder::SampleAll() {
    const float now = static_cast<float>(platform::FrameTime::Now());
    // An object that is gone gets no more samples, so lists can differ in length.
    for (auto& [o, list] : Samples())
        if (platform::SceneObject* object = o.Get())
            list.push_back({object->GetTransform().Position(), object->GetTransform().Rotation(), now});
}

void SceneRecorder::OnPhysicsStep() {
    if (_record) SampleAll();
}

void SceneRecorder::Record(float offset) {
    _record = true;
    _startTime = static_cast<float>(platform::FrameTime::Now()) - kStep + offset;
    for (auto& entry : Samples()) entry.second.clear();
    if (offset != 0) {
        SampleAll();
        // The number of fixed steps in the offset: 0.5 s at a step of 0.02 s gives 25 copies of
        // the present pose ahead of the live sample.
        const size_t n = static_cast<size_t>(std::lround(std::abs(offset / platform::FrameTime::FixedDelta())));
        for (auto& entry : Samples()) {
            std::vector<RecordSample>& list = entry.second;
            if (list.empty()) continue;
            list.back().time -= offset + kStep;
            while (list.size() < n) list.push_back(list.back());
        }
    }
    SampleAll();
    for (auto& entry : Samples())
        if (!entry.second.empty()) entry.second.back().time -= kStep;
    SetEnabled(true);
}

void SceneRecorder::Stop() {
    _record = false;
    _endTime = static_cast<float>(platform::FrameTime::Now());
    SetEnabled(false);
}

void SceneRecorder::ShowTime(float fraction) {
    std::vector<RecordSample>* own = SamplesOf(Object());
    if (!own || own->empty()) return;
    const int n = static_cast<int>(own->size());
    // With 100 samples, a fraction of 0.5 gives a = 49 and b = 50. A fraction of 0 is held at
    // sample 0, and at 1 both are 99, the last.
    const int a = std::max(static_cast<int>(std::floor(n * fraction)) - 1, 0);
    const int b = a < n - 1 ? a + 1 : a;
    const float ta = (*own)[a].time, tb = (*own)[b].time;
    float t = 0;
    // Places the wanted time between the two samples: 11.00 between 10.99 and 11.01 gives t = 0.5.
    // Samples with equal times leave t at 0, which avoids dividing by zero.
    if (tb - ta > 0) t = (_startTime + (_endTime - _startTime) * fraction - ta) / (tb - ta);
    Interpolate(a, b, t);
}

void SceneRecorder::Interpolate(int a, int b, float t) {
    if (a < 0 || b < 0) return;
    for (auto& [o, list] : Samples()) {
        platform::SceneObject* object = o.Get();
        // A list too short for either index is skipped, and its object stays where it is.
        if (!object || static_cast<int>(list.size()) <= std::max(a, b)) continue;
        const RecordSample& from = list[static_cast<size_t>(a)];
        const RecordSample& to = list[static_cast<size_t>(b)];
        object->GetTransform().SetPositionAndRotation(glm::mix(from.pos, to.pos, t), glm::slerp(from.rot, to.rot, t));
    }
}
