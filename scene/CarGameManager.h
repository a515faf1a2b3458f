#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "scene/GameManager.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

// A game with one spawned vehicle: the vehicle of the catalogue is made from its template on the
// ground below the spawn point.
class CarGameManager : public GameManager {
public:
    static constexpr float kGroundProbeLength = 10.0f;
    static constexpr float kSpawnLift = 0.8f;
    static constexpr int kGroundLayer = 12;
    static constexpr const char* kSpawnFailedText = "Unable to spawn the truck!";

    // The catalogue id of the vehicle still to be spawned; -1: none is due.
    int32_t LocalTestVehicle = -1;
    // The scene's camera; the truck takes its camera behaviours from it.
    platform::Ref<platform::Camera> MainCamera;

    platform::SceneObject* LocalVehicle() const { return _localVehicle.Get(); }
    bool PossibleCollision(const platform::Vec3&) const { return false; }

    // Makes the vehicle once; a failure is logged and shown as an error box and leaves no vehicle.
    void SpawnLocalVehicle(int32_t vehicleId, platform::SceneObject* spawnObject) override;

    void OnCreated() override;

protected:
    void SpawnFailed(const std::string& why);

    platform::Ref<platform::SceneObject> _localVehicle;
};
