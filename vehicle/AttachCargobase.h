#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BVKGameManager;
class CargoBase;
class Job;
class LightCargo;
class Trailer;

// On every truck template: restores a job in progress when a drive starts. With "Count" 1 it
// rebuilds the stored job, takes its trailer (with the load) or light cargo from the manager's
// pool, and in the first frame hitches or loads it, hands the job to the manager with the
// distance and fuel of the job so far, and sets the route to the destination. Nothing happens
// outside the driving scene (the garage shows the same template).
class AttachCargobase : public platform::Component {
public:
    const std::shared_ptr<Job>& RestoredJob() const { return jobs2; }
    bool Pending() const { return Once; }

    void OnStarted() override;
    void OnFrame() override;

private:
    void yanchi_Attach();
    void Attach(CargoBase& cargo);
    // The truck cannot carry what was stored (another kind of truck was bought meanwhile): the
    // cargo goes back to the pool and the job is dropped, so new jobs can be taken.
    void Abandon(CargoBase& cargo);
    void RouteWhenPlaced();

    platform::Ref<BVKGameManager> _cgm;
    platform::Ref<Trailer> item;
    platform::Ref<LightCargo> component;
    std::shared_ptr<Job> jobs2;
    bool Once = true;
    bool _routePending = false;
};
