#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CargoBase;
class CargoHost;
class ZRCargoCenter;
namespace platform {
class Collider;
}

// The parking zone of a cargo centre: a trigger volume that counts the colliders of job cargo
// inside it and reports when a cargo comes to stand in it or leaves, so the manager can offer
// pickup or delivery there.
class ParkingHelper : public platform::Component {
public:
    // The centre that owns the zone.
    platform::Ref<ZRCargoCenter> CargoCenter;

    // The zone that holds cargo now, or none.
    static ParkingHelper* Current() { return _current.Get(); }

    CargoHost* CGM() const;
    void Reset() { _count = 0; }
    int32_t Count() const { return _count; }

    void OnDisabled() override;
    void OnTriggerBegin(platform::Collider& other) override;
    void OnTriggerEnd(platform::Collider& other) override;

private:
    void Left(CargoBase* cargo);

    static inline platform::Ref<ParkingHelper> _current;
    int32_t _count = 0;
    // The cargo that came in first, told of leaving when the zone goes away with it inside.
    platform::Ref<CargoBase> _cargo;
};
