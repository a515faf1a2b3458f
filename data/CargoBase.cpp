#include "data/CargoBase.h"

#include "ZR/ZRCargoCenter.h"
#include "ZR/ZRPlayer.h"
#include "data/CargoHost.h"
#include "data/Job.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/store/KeyValueStore.h"

namespace {

// 1 while a job's cargo is attached to the truck; missing reads as 0.
bool JobInProgress() {
    platform::KeyValueStore* store = platform::KeyValueStore::Current();
    return store && store->GetInt("Count", 0) != 0;
}

}  // namespace

CargoHost* CargoBase::CGM() const { return CargoHost::Current(); }

ZRCargoCenter* CargoBase::CargoCenter() const { return _cargocenter.Get(); }

void CargoBase::Report(bool triggered) const {
    if (CargoHost* host = CGM()) host->OnCargoTriggered(triggered);
}

void CargoBase::SetJob(std::shared_ptr<Job> job) {
    _job = std::move(job);
    if (!_job && Current() == this) {
        _count = 0;
        Report(false);
    }
}

void CargoBase::SetCargoCenter(ZRCargoCenter* centre) {
    _cargocenter = centre;
    if (!centre) {
        _count = 0;
        Report(false);
    }
}

bool CargoBase::IsPlayerCollider(const platform::Collider& collider) {
    platform::SceneObject* object = collider.Object();
    return object && object->GetComponentInParent<ZRPlayer>() != nullptr;
}

void CargoBase::OnEnabled() {
    if (_announced) return;
    _announced = true;
    platform::Log::Info("HHHHIAI  :" + Object()->Name());
}

void CargoBase::OnDisabled() { LeaveZone(); }

void CargoBase::LeaveZone() {
    if (_count <= 0) return;
    _count = 0;
    if (Current() == this) _current.Reset();
    if (_job) Report(false);
}

void CargoBase::OnTriggerBegin(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    PlayerCar = other.Object();
    const bool first = _count == 0;
    ++_count;
    // State first: the manager may look at the current cargo while it handles the report.
    if (first && _job && !JobInProgress()) {
        _current = this;
        Report(true);
    }
}

void CargoBase::OnTriggerEnd(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    // A leave without an enter (after a reset inside the zone) must not push the count below 0,
    // or the next visit would go unreported.
    if (_count <= 0) return;
    --_count;
    if (_count == 0 && _job) {
        if (Current() == this) _current.Reset();
        Report(false);
    }
}
