#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "traffic/TrafficSet.h"

// The light cycle of one signalised junction: one phase group has green at a time, in turn.
// The active group's stop lines are free and its heads green; every other group's stop lines
// are held (their waypoints' Stop flag) and its heads red. A turn of a group: CycleTime of steady
// green, 1.5 s of blinking green, 0.5 s of yellow, then the next group shows red and yellow for
// 0.5 s before it gets green. The flags change only when a group gets green.
class TrafficManager : public platform::Component {
public:
    static constexpr float kBlinkStep = 0.3f;
    static constexpr int kBlinkSteps = 5;
    static constexpr float kYellowTime = 0.5f;
    static constexpr float kRedYellowTime = 0.5f;

    float CycleTime = 10;
    std::vector<TrafficSet> Sets;

    int ActiveIndex() const { return _activeIdx; }
    void SetActiveIndex(int index) { _activeIdx = index; }

    // Applies the active group's green to every group.
    void SetActiveSet();
    // On every head of the active group.
    void SetLights(bool red, bool yellow, bool green);
    void BlinkGreen(bool off);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    platform::Routine TrafficCycle();

    int _activeIdx = 0;
    platform::RoutineHandle _cycle;
};
