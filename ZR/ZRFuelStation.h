#pragma once
#include <cstdint>

#include "ZR/ZRAsset.h"

namespace platform {
class Collider;
}

// A fuel station: tells the driving-scene manager when the player's truck drives onto its
// forecourt (the trigger on its root) and when it leaves, once however many colliders it has.
class ZRFuelStation : public ZRAsset {
public:
    int32_t Count() const { return _counter; }

    void OnTriggerBegin(platform::Collider& other) override;
    void OnTriggerEnd(platform::Collider& other) override;
    // Its cell is released: the count empties without a report.
    void OnDisabled() override { _counter = 0; }

private:
    static bool IsPlayersTruck(const platform::Collider& collider);
    static void Tell(bool entered);

    int32_t _counter = 0;
};
