#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CargoHost;
class Job;
class ZRCargoCenter;
namespace platform {
class Collider;
class SceneObject;
class Transform;
}  // namespace platform

// Base of everything a job carries (trailers and light cargo): a trigger zone around the cargo
// that counts the player's colliders inside it and tells the driving-scene manager when the
// player's truck enters or leaves the zone of a cargo that has a job.
class CargoBase : public platform::Component {
public:
    // Attachment point where the truck's tow point or bed meets the cargo.
    platform::Ref<platform::SceneObject> Anchor;
    // The object of the last player collider that entered the zone.
    platform::Ref<platform::SceneObject> PlayerCar;

    // The cargo whose zone the player is in, or none.
    static CargoBase* Current() { return _current.Get(); }

    // The cargo's pool kind, the number after "t|" in the object pool.
    virtual int32_t BaseType() const { return -1; }
    // Releases the carried object from the cargo and gives it; none in the base.
    virtual platform::SceneObject* DetachCargo() { return nullptr; }
    // Whether a delivered cargo stays standing at the destination instead of going to the pool.
    virtual bool IsVisibleCargo() const { return false; }
    virtual void Reset() { _count = 0; }
    virtual const std::shared_ptr<Job>& GetJob() const { return _job; }
    // Clearing the job of the current cargo reports leaving and empties the count; the cargo
    // stays current.
    virtual void SetJob(std::shared_ptr<Job> job);

    ZRCargoCenter* CargoCenter() const;
    // Clearing the centre reports leaving and empties the count.
    void SetCargoCenter(ZRCargoCenter* centre);

    // The driving-scene manager, or none.
    CargoHost* CGM() const;
    platform::Transform& Transf() { return GetTransform(); }
    int32_t PlayerCount() const { return _count; }

    // A collider is the player's when the player tracker is on its object or above it.
    static bool IsPlayerCollider(const platform::Collider& collider);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerBegin(platform::Collider& other) override;
    void OnTriggerEnd(platform::Collider& other) override;

protected:
    void Report(bool triggered) const;
    // The zone goes away with the player inside: the physics world tells only the other side, so
    // the cargo leaves on its own (clears itself as current, reports leaving when it has a job).
    void LeaveZone();

private:
    static inline platform::Ref<CargoBase> _current;

    std::shared_ptr<Job> _job;
    platform::Ref<ZRCargoCenter> _cargocenter;
    int32_t _count = 0;
    bool _announced = false;
};
