#pragma once
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

// A roadside spot that now and then sends up a flock of birds, on the better graphics settings
// only (quality level 3 and above). The first flock comes 2 to 4 s after the spot starts, the
// next ones every 5 to 19 s.
class BirdsBehaviour : public platform::Component {
public:
    platform::Prefab FlockTemplate;
    double birdTimer = 0;

    void OnStarted() override;
    void OnFrame() override;
};
