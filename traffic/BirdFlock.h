#pragma once
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

// A flock flying up and away: each bird climbs and flaps along its own heading, and the flock
// removes itself after Lifetime seconds.
class BirdFlock : public platform::Component {
public:
    float Lifetime = 6;

    // The flock template: a handful of small birds around the spot.
    static platform::Prefab Template();

    void OnStarted() override;
    void OnFrame() override;

private:
    float _age = 0;
};
