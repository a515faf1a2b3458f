#pragma once
#include <any>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "ZR/ZRWorldEvent.h"
#include "data/CargoHost.h"
#include "data/GearboxType.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Timers.h"
#include "scene/CarGameManager.h"
#include "scene/KeyedObjectPool.h"
#include "scene/MaterialMap.h"

class CargoBase;
class GamepadPlayerInput;
class GameMenuHelper;
class Job;
class JobDestination;
class Stats;
class ZRCargoCenter;
class ZRCell;
class KVNotification;
class PlayerInput;
class VehicleInputManager;
class ZRManager;

// The driving scene's main object: waits for the streamed world, places the spawn point from the
// saved spawn text, spawns the player's truck on the ground the frame after the world reports
// ready, binds it to the input variant, HUD and camera, and watches for an empty tank.
class BVKGameManager : public CarGameManager, public CargoHost {
public:
    static constexpr float kFarClip = 260;
    static constexpr float kLowQualityFarClip = 125;
    static constexpr float kFadeInDelay = 1;
    static constexpr const char* kNoFuelText = "You have no fuel, call for help!";

    // Scene values.
    // The input variants, by InputMode (eAxis, eButtons, eTilt, eWheel).
    std::vector<platform::Ref<PlayerInput>> PlayerInputs;
    // The gamepad variant, made at the start of the drive when a named gamepad is connected; the
    // truck is bound to it and the on-screen variants stay hidden.
    platform::Ref<GamepadPlayerInput> GamepadInput;
    platform::Prefab LightCargoPrefab;
    bool Night = false;
    GearboxType TestGearbox = GearboxType::eAutomatic;
    platform::Ref<KVNotification> Notification;
    // The street-traffic scene loaded on top of this one (empty: none).
    std::string TrafficLevel;
    std::vector<MaterialMap> MatMaps;
    platform::Ref<platform::SceneObject> spawnPointObj;

    VehicleInputManager* VIM() const { return _vim.Get(); }
    bool ManagerReady() const { return _managerready; }
    // The side through which the truck entered its cell (0: none yet).
    int32_t ActiveCellEntry() const { return _activeCellEntry; }
    bool CheckFuel() const { return _checkFuel; }
    bool IsGamepad() const { return GamepadInput.Get() != nullptr; }
    KeyedObjectPool& ObjectCache() { return _objectCache; }

    // Job cargo, cargo centres and parking zones report here and place from the object pool.
    platform::SceneObject* CreateCacheObject(std::string_view key, const platform::Prefab& prefab,
                                             const platform::Vec3& position, const platform::Quat& rotation) override;
    void ReleaseCacheObject(std::string_view key, platform::SceneObject* object) override;
    const platform::Prefab* GetLightCargoPrefab() override { return LightCargoPrefab.build ? &LightCargoPrefab : nullptr; }
    GameDataProperties* GetGameData() override { return GameData(); }
    double GameStartTime() const { return _gameStartTime; }

    // Adds to the funds and shows them, pulsing the label.
    void UpdateFunds(int32_t change);
    virtual float GetLowQualityCameraFarClip() { return kLowQualityFarClip; }
    void PrepareGameplay();

    platform::Transform* GetSpawnPoint() override;
    void SpawnLocalVehicle(int32_t vehicleId, platform::SceneObject* spawnObject) override;
    TrafficWaypoint* GetPlayerVehicleWaypoint() override;

    // HUD buttons: next camera, headlamps (night scenes), cruise control.
    void ChangeCamera();
    void ChangeHeadlights();
    void OnCruiseControl();
    void CruiseCallaback(const std::any& on);

    // Handlers that the job cycle, fuel and help, navigation and quitting fill in; the HUD and
    // the world are already wired to them.
    virtual void OnExitButton() {}
    virtual void ShowQuitConfirm() {}
    virtual void OnQuit_No() {}
    virtual void OnQuit_Yes() {}
    virtual void OnQuitApp() {}
    virtual void OnFuelStationBtn() {}
    virtual void OnOpenGPSBtn() {}
    virtual void OnHelp() {}
    virtual void OnZRPathUpdated(const std::any&) {}
    virtual void OnZRTargetReached(const std::any&) {}
    virtual void OnZRCellChanged(const std::any&) {}
    virtual void OnZRNextTarget(const std::any&) {}

    // ---- The job cycle (BVKGameManagerJobs.cpp) ----
    static constexpr const char* kHeavyTruckText = "You need heavy truck to attach trailers!";
    static constexpr float kParkingDelay = 0.5f;

    // The job in progress, or none.
    const std::shared_ptr<Job>& CurrentJob() const { return _job; }
    void SetCurrentJob(std::shared_ptr<Job> job) { _job = std::move(job); }
    // The cargo centre at which the player last opened the destination offers.
    ZRCargoCenter* PickupCentre() const { return _pickupCentre.Get(); }
    // The drive's statistics record, made on first use.
    ::Stats& DriveStats();

    void OnCargoCenterLoaded(ZRCargoCenter& centre, const platform::JsonValue& jobs) override;
    void OnJobList(ZRCargoCenter& centre, ZRCell* cell);
    // The jobs of a centre with that many spawn spots: one fewer than the spots, one of them the
    // fixed job of id 0 (whose spot stays free for parking).
    std::vector<std::shared_ptr<Job>> GetAllJobs(int32_t spawnCount);
    // A fixed list of five jobs the game does not use.
    static std::vector<std::shared_ptr<Job>> GetAllJobs();
    // The player's truck is at a job's cargo, or a cargo stands in a parking zone (or left).
    void OnCargoTriggered(bool triggered) override;
    void UpdateTrailerUI();
    void OnTrailerBtn();
    // Builds the job's offers from the routes to every destination and opens the picker. The
    // world manager's route is left as it was.
    void OnJobDest(const std::shared_ptr<Job>& job, ZRCargoCenter* cc, CargoBase* cb);
    // The picker accepted an offer; false when the job cannot be taken (no destination).
    bool OnTakeJobDestination(const std::shared_ptr<Job>& job, const JobDestination* jd, ZRCargoCenter* cc,
                              CargoBase* cb);
    bool OnTakeJob(const std::shared_ptr<Job>& job, ZRCargoCenter* cc, CargoBase* cb);
    void DetachCargoLogic(bool nocell);
    void OnFinishJob(int32_t RewardID);
    void OnRewardOk(const std::any& amount);
    void OnRewardBonus() {}
    void GetRewardBonus();
    // Plans the route from the truck's cell to a destination cell key "x_y" and shows its length.
    void RouteToJobDestination(const std::string& destination);

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void BindHud();
    void Subscribe();
    bool QuitConfirmShowing() const;

    double _gameStartTime = 0;
    platform::Ref<platform::SceneObject> _spawnPoint;
    platform::TimerHandle _fadeInTimer;
    platform::Ref<GameMenuHelper> _gmh;
    platform::Ref<VehicleInputManager> _vim;
    platform::Ref<ZRManager> _zr;
    bool _managerready = false;
    int32_t _activeCellEntry = 0;
    bool _checkFuel = true;
    KeyedObjectPool _objectCache;
    ZRWorldEvent::Handle _subscriptions[4] = {0, 0, 0, 0};
    std::shared_ptr<Job> _job;
    platform::Ref<ZRCargoCenter> _pickupCentre;
    std::shared_ptr<::Stats> _stats;
};
