#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZR/ZRWorldEvent.h"
#include "data/KVTools.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/vehicle/VehicleController.h"

class AccessoryProperties;
class BVKGameManager;
class CargoBase;
class PaintProperties;
class PlayerInput;
class SmokeEmitter;
class TrafficWaypoint;
class TurnSignals;
class VehicleDashboard;
class VehicleProperties;
class WheelProperties;
class ZRManager;
namespace platform {
class AudioSource;
class Camera;
class FuelTank;
class Mesh;
class MeshRenderer;
class SceneObject;
class UiSlider;
}  // namespace platform

// The player's truck: answers the vehicle model's input hook from the bound input variant, with
// the game's gear requests, the gear-grinding rule and cruise control; and owns what the driving
// scene asks of the truck: fuel gauge and exhaust smoke, travel distance, lights and horn, the
// camera positions and the switch between chase, cab and top cameras, the road waypoint it is
// on, the attached cargo and the configuration bought in the garage.
class VehicleInputManager : public platform::VehicleController {
public:
    // Camera position kinds, by tag.
    static constexpr const char* kFirstPersonCamera = "FirstPersonCamera";
    static constexpr const char* kFollowCamera = "FollowCamera";
    static constexpr const char* kTopCamera = "TopCamera";
    static constexpr const char* kFirstPersonObjects = "FirstPersonObjects";
    static constexpr const char* kShowMirrors = "ShowMirrors";
    // One cell side of 108 m counts as 6 km for the player.
    static constexpr double kWorldMetresPerCell = 108.0;
    static constexpr double kGameMetresPerCell = 6000.0;

    // Set on the truck template.
    std::vector<platform::Ref<platform::SceneObject>> Headlamps;       // each with a light and its flare
    std::vector<platform::Ref<platform::MeshRenderer>> ShadowCasters;  // entry 0 carries the paint in slot 0
    std::vector<platform::Ref<platform::SceneObject>> DrivingCameras;  // the tag names the kind
    std::vector<platform::Ref<platform::SceneObject>> InteriorObjects;
    std::vector<platform::Ref<platform::SceneObject>> ExteriorObjects;
    platform::Ref<VehicleDashboard> Dashboard;  // may be absent
    platform::Ref<platform::AudioSource> HornAudio;
    std::vector<platform::Ref<SmokeEmitter>> Exhausts;
    platform::Ref<platform::SceneObject> AccessoryRoot;

    // Binds the truck to its input variant and configuration; cam is the saved camera index.
    virtual void Initialize(VehicleProperties* vp, PlayerInput* input, int cam, int gearbox);

    // Configuration.
    void SetProperties(VehicleProperties* vp);
    void SetPaint(PaintProperties* paint);
    void SetWheels(WheelProperties* wheel);
    // One accessory id per accessory type.
    void SetAccessories(const std::vector<int32_t>& ids);
    const std::vector<AccessoryProperties*>& Accessories();

    // Cargo: a trailer or a light load. Attaching takes over the cargo's mass and wheels (when it
    // has a body) and gives it the centre the job was picked up at.
    virtual void AttachCargo(CargoBase* cargo);
    virtual CargoBase* DetachCargo();
    virtual CargoBase* Cargo() { return _cargo.Get(); }

    // Cameras.
    virtual int ChangeCamera();
    int SetCamera(int index);
    virtual int GetActiveCamera() { return _cam; }
    int ActiveCamera() const { return _cam; }
    virtual int GetMaxCameras() { return static_cast<int>(DrivingCameras.size()); }
    virtual bool IsFirstPersonCamera();
    // The active camera behaviour (a dialog disables it while open).
    platform::Component* CameraScript() const { return MainCamera.Get(); }
    void ActivateFirstPersonObjects(bool firstPerson);

    // Lights and horn.
    void ShowHeadlamps(bool show);
    bool ChangeHeadlights();

    void SetCruiseControl(KVTools::CallbackArg statusCallback);
    float CruiseVelocity() const { return _cruiseVelo; }
    float CruiseThrottle() const { return _cruiseThrottle; }

    // Fuel (0 without a tank).
    void AddFuel(float litres);
    float GetFuelLevel();
    float GetFuelConsumed();
    void ResetFuelConsumed();

    // Motion.
    int TravelDistance() const;
    void SetTravelDistance(int value) { _travelDistance = static_cast<float>(value); }
    void ResetDistancePosition();
    // Absolute forward speed, m/s.
    float Velocity() const;
    TrafficWaypoint* Waypoint() const { return _currentWaypoint.Get(); }
    bool CheckValidWaypoint(TrafficWaypoint* waypoint);

    // Callbacks handed to the input variant and the world.
    void PerformGearboxAction(const std::any& arg);
    void PerformDirLeftAction();
    void PerformDirRightAction();
    void PerformHornAction(const std::any& arg);
    void OnTurnSignals(const std::any& arg);
    void OnZRTargetReached(const std::any& arg);
    // The pending gear request (-1: none).
    int PendingGear() const { return _gear; }

    PlayerInput* Input() const { return _input.Get(); }
    platform::Ref<platform::Component> MainCamera;

    void GetInput(platform::VehicleInput& input) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;
    void OnTriggerBegin(platform::Collider& other) override;

protected:
    // Puts the truck's body mass back to its unloaded value before the controller's mass is
    // reset to it when a cargo leaves (a light truck carries its load as body mass).
    virtual void RestoreUnloadedMass(CargoBase& /*cargo*/) {}
    BVKGameManager* Manager() const { return _gm.Get(); }

private:
    platform::FuelTank* Tank();
    void SetTankLevel(float litres);
    platform::Camera* SceneCamera() const;
    void GiveBackFlares();
    void RemoveFlares();
    void TellCruise(bool on);

    platform::Ref<PlayerInput> _input;
    platform::Vec3 _prevPos{0};
    platform::Ref<BVKGameManager> _gm;
    platform::Ref<TrafficWaypoint> _currentWaypoint;
    platform::Ref<ZRManager> _zr;
    ZRWorldEvent::Handle _targetReachedHandle = 0;
    int32_t _gear = -1;
    platform::Ref<platform::UiSlider> _fuelui;
    std::vector<AccessoryProperties*> _accessories;
    bool _accessoriesCached = false;
    float _travelDistance = 0;
    const platform::FuelTank* _hookedTank = nullptr;
    platform::Ref<CargoBase> _cargo;
    int32_t _cam = 0;
    std::shared_ptr<platform::Mesh> _flare;
    float _cruiseVelo = 0;
    KVTools::CallbackArg _cruiseStatusCallback;
    float _cruiseThrottle = 0;
};
