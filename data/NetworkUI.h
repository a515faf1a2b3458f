#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

// The waiting indicator of the request layer: a row of dots in which a window of CycleSize lit
// dots runs to the end and back, one step every 0.2 s of real time (it runs while time is
// stopped too).
class NetworkUI : public platform::Component {
public:
    static constexpr float kStepSeconds = 0.2f;

    std::vector<platform::Ref<platform::SceneObject>> Dots;
    int32_t CycleSize = 3;

    void OnEnabled() override;
    void OnFrame() override;

    // The first lit dot of the next step and the direction it runs.
    int32_t Index() const { return _idx; }
    bool Reverse() const { return _reverse; }

private:
    void AllOff();
    void Light(int32_t from, int32_t to);
    void Step();

    int32_t _idx = 0;
    double _nextUpdate = 0;
    bool _reverse = false;
    bool _started = false;
};
