/*
 * Turns trigger callbacks into one arrival and one departure per stay. A count of cargo colliders
 * inside the zone decides when the centre and the CargoHost are told. Arrival also makes this the
 * current zone and remembers the cargo, so that OnDisabled can end the stay without a trigger
 * event.
 */
#include "ZR/ParkingHelper.h"

#include "ZR/ZRCargoCenter.h"
#include "data/CargoBase.h"
#include "data/CargoHost.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace {

CargoBase* CargoOf(const platform::Collider& collider) {
    platform::SceneObject* object = collider.Object();
    return object ? object->GetComponentInParent<CargoBase>() : nullptr;
}

}  // namespace

CargoHost* ParkingHelper::CGM() const { return CargoHost::Current(); }

void ParkingHelper::OnTriggerBegin(platform::Collider& other) {
    CargoBase* cargo = CargoOf(other);
    if (!cargo) return;
    // Only the step from 0 to 1 reports: a cargo with three colliders counts 1, 2, 3 but arrives
    // once.
    const bool first = _count == 0;
    ++_count;
    if (!first) return;
    _current = this;
    _cargo = cargo;
    ZRCargoCenter* centre = CargoCenter.Get();
    cargo->SetCargoCenter(centre);
    if (centre) centre->StartParking(*cargo);
    if (CargoHost* host = CGM()) host->OnCargoTriggered(true);
}

void ParkingHelper::OnTriggerEnd(platform::Collider& other) {
    CargoBase* cargo = CargoOf(other);
    if (!cargo || _count <= 0) return;
    if (--_count == 0) Left(cargo);
}

void ParkingHelper::OnDisabled() {
    // Switched off with cargo inside: the physics world tells only the cargo's side.
    if (_count <= 0) return;
    // Zeroed before Left, so a late end event finds no count and is ignored.
    _count = 0;
    Left(_cargo.Get());
}

void ParkingHelper::Left(CargoBase* cargo) {
    if (ZRCargoCenter* centre = CargoCenter.Get(); centre && cargo) centre->StopParking(*cargo);
    if (Current() == this) _current.Reset();
    _cargo.Reset();
    if (cargo) cargo->SetCargoCenter(nullptr);
    if (CargoHost* host = CGM()) host->OnCargoTriggered(false);
}
