#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameDataProperties;
class LocalPlayer;
class PerformanceStats;
class TrafficWaypoint;
namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

// The scene-independent base of a driving scene's main object: the live manager every component
// reaches through Instance(), the player state and the catalogue.
class GameManager : public platform::Component {
public:
    // The live manager; empty once it is destroyed.
    static GameManager* Instance() { return _instance.Get(); }

    LocalPlayer& Local();
    // The catalogue root: the object named "_GameData_", built from the catalogue when missing.
    GameDataProperties* GameData();
    // The frame-rate read-out on the same object, or none.
    PerformanceStats* PerfStats();
    // A gamepad input was created at start (read by the cab camera's look).
    virtual bool IsGamepad() const { return false; }

    virtual void EnableCharacter(bool /*enable*/, bool /*input*/) {}
    virtual TrafficWaypoint* GetPlayerVehicleWaypoint() { return nullptr; }
    virtual platform::Transform* GetSpawnPoint() { return nullptr; }
    virtual void SpawnLocalVehicle(int32_t /*vehicleId*/, platform::SceneObject* /*spawnObject*/) {}
    platform::Transform* GetLocalSpawnPoint() { return nullptr; }
    // Not shown anywhere: written to the log only.
    void ShowOnScreenText(const std::string& text, float timeoutSeconds);

    static platform::Transform* FindChildTransform(std::string_view name, platform::Transform* parent);
    static platform::Transform* GetRootTransform(platform::Transform* transform);
    static uint32_t RotateLeft(uint32_t value, int count);
    static uint32_t RotateRight(uint32_t value, int count);

    void OnCreated() override;
    void OnDestroyed() override;

protected:
    LocalPlayer* _local = nullptr;

private:
    platform::Ref<GameDataProperties> _gamedata;
    platform::Ref<PerformanceStats> _perfStats;
    static inline platform::Ref<GameManager> _instance;
};
