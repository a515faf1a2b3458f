/*
 * Runs the signal cycle as a routine started by OnEnabled and stopped by OnDisabled. It alternates
 * waits with lamp changes on the group at _activeIdx, and calls SetActiveSet once per turn to hand
 * the stop flags on.
 */
#include "traffic/TrafficManager.h"

#include "traffic/TrafficLight.h"
#include "traffic/TrafficWaypoint.h"

void TrafficManager::SetActiveSet() {
    const int count = static_cast<int>(Sets.size());
    if (count == 0 || _activeIdx < 0 || _activeIdx >= count) return;
    for (int i = 0; i < count; ++i) {
        const bool active = i == _activeIdx;
        for (auto& w : Sets[i].Waypoints)
            if (TrafficWaypoint* wp = w.Get()) wp->SetStop(!active);
        for (auto& l : Sets[i].Lights)
            if (TrafficLight* head = l.Get()) active ? head->SetGreen() : head->SetRed();
    }
}

void TrafficManager::SetLights(bool red, bool yellow, bool green) {
    if (_activeIdx < 0 || _activeIdx >= static_cast<int>(Sets.size())) return;
    for (auto& l : Sets[_activeIdx].Lights)
        if (TrafficLight* head = l.Get()) head->SetLights(red, yellow, green);
}

void TrafficManager::BlinkGreen(bool off) { SetLights(false, false, !off); }

void TrafficManager::OnEnabled() {
    SetActiveSet();
    // A junction without groups has nothing to cycle.
    if (!Sets.empty()) _cycle = StartRoutine(TrafficCycle());
}

void TrafficManager::OnDisabled() {
    if (_cycle) StopRoutine(_cycle);
    _cycle = {};
}

platform::Routine TrafficManager::TrafficCycle() {
    using platform::WaitSeconds;
    while (!Sets.empty()) {
        co_await WaitSeconds{CycleTime};
        for (int step = 0; step < kBlinkSteps; ++step) {
            // Even steps are dark: off, on, off, on, off, so green is already out when yellow
            // comes.
            BlinkGreen(step % 2 == 0);
            co_await WaitSeconds{kBlinkStep};
        }
        SetLights(false, true, false);
        co_await WaitSeconds{kYellowTime};
        // The groups may have gone during the waits, and the modulo below needs at least one.
        if (Sets.empty()) co_return;
        _activeIdx = (_activeIdx + 1) % static_cast<int>(Sets.size());
        // Already addresses the next group; the previous one keeps its yellow until SetActiveSet
        // turns it red.
        SetLights(true, true, false);
        co_await WaitSeconds{kRedYellowTime};
        SetActiveSet();
    }
}
