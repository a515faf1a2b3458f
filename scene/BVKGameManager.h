#pragma once
#include <any>
#include <memory>
#include <cstdint>
#include <memory>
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

class APIManager;
class APIResponse;
class CargoBase;
class GamepadPlayerInput;
class Job;
struct ZRRouteData;
class GameMenuHelper;
class JobDestination;
class QuitConfirmUI;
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
    bool IsGamepad() const override { return GamepadInput.Get() != nullptr; }
    KeyedObjectPool& ObjectCache() { return _objectCache; }
    // The server request component on the manager's object, found on first use.
    APIManager* Api();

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

    // ---- HUD buttons, statistics and leaving the drive (BVKGameManagerQuit.cpp) ----
    static constexpr const char* kSessionExpiredText = "Your session has expired!\nLet's restart the game.";
    static constexpr const char* kNoInternetText = "Please check your Internet connection!";
    static constexpr const char* kNotEnoughMoneyText = "Not enough money!";

    // HUD buttons: next camera, headlamps (night scenes), cruise control; each does nothing
    // without a truck.
    void ChangeCamera();
    void ChangeHeadlights();
    void OnCruiseControl();
    void CruiseCallaback(const std::any& on);
    // Shows or hides the camera buttons' panel; the game does not call it.
    void ShowDriverCamera(bool show);

    // The drive's statistics record, made on first use in the active profile.
    ::Stats& DriveStats();

    // The pause panel: time stops and audio pauses while it shows. No (and Escape) saves and
    // drives on; Yes leaves for the menu; Quit saves and quits the game.
    void ShowQuitConfirm();
    void OnExitButton() { ShowQuitConfirm(); }
    void OnQuit_No();
    void OnQuit_Yes() { OnQuitToMenu(false); }
    // Saves, then fades to black and loads the menu through the loader. isEnd leaves the drive's
    // statistics as they are.
    void OnQuitToMenu(bool isEnd);
    void StartLevelLoad();
    void OnQuitApp();
    // The application stops some other way: the window closed, a quit signal, the end of a
    // limited run.
    void OnQuitting() override;

    // Persists the drive: the statistics (play time, the distance and fuel of this visit for a
    // job in progress), the truck's camera and fuel, the vehicle's mileage, and the save. Runs
    // once per drive, synchronously, before any way out; later calls do nothing. Reached by
    // whatever leaves the game (the quit dialog) through PersistCurrentDrive.
    void PersistDrive(bool withStatistics = true);
    bool DrivePersisted() const { return _persisted; }
    // Persists the live drive, if there is one; false without.
    static bool PersistCurrentDrive();

    // Game-server answers (none arrives in this game: the request layer sends nothing).
    void HandleResponseError(const APIResponse& r);
    void RestartGameCallback();
    void OnAdCompleted(const APIResponse& r);
    void OnPayCompleted(const APIResponse& r);
    void OnRewardAdCompleted(const APIResponse& r);

    // ---- Fuel and roadside help (BVKGameManagerFuelHelp.cpp) ----
    static constexpr const char* kStopText = "You have to Stop!";
    static constexpr const char* kFuelAddedText = "Fuel added!";
    static constexpr float kFuelStopSpeed = 1;
    static constexpr float kHelpFuel = 20;
    static constexpr float kTowRayLength = 10;
    static constexpr float kTowLift = 0.8f;

    // The truck drove onto a fuel station (true) or off it.
    void OnFuelStation(bool entered);
    void OnFuelStationBtn();
    // Charges the funds (the price truncated to whole funds) and fills the truck.
    void BuyFuel(float needMoney, int32_t amount);
    void OnBuyFuelComplete(float funds, int32_t amount);
    void OnBuyFuelCallback(const std::any& priceAndLitres);
    void OnAdsFuelCallback(const std::any& litres);
    void OnCancelFuelCallback();
    void OnHelp();
    void OnHelpPay();
    void OnHelpAd();
    void OnHelpCancel();
    // Roadside help paid for: the fade cycle that tows or refuels.
    void OnPayCompleted();
    // Puts the truck (and its trailer) on the road entry of its cell.
    void HelpResetVehicle();

    // Navigation (BVKGameManagerNavigation.cpp): the world's events, the routes the GPS asks for,
    // the arrows of the truck's cell and of cargo and fuel cells, the route distance on the HUD,
    // and moving the world origin to the truck's cell.
    void OnZRCellChanged(const std::any& arg);
    void OnZRPathUpdated(const std::any& arg);
    void OnZRNextTarget(const std::any& arg);
    void OnZRTargetReached(const std::any& arg);
    // Follows a route a search found (a pick-up centre chosen in the GPS menu).
    void OnNavigateToPU(const std::shared_ptr<ZRRouteData>& rd);
    void OnNavigateToJob();
    void OnNavigateToFuel();
    // Routes from the truck's cell to the cell key "x_y" (the job's destination). A key that does
    // not read as one (a damaged save) routes nowhere and is logged.
    void NavigateToJobDestination(const std::string& destination);
    void OnOpenGPSBtn();
    // The route-search filter of a light truck: cargo centres marked for light trucks.
    static bool FilterLightCargoCenters(const std::any& assetData);
    void ShowStartDirectionArrows(const std::shared_ptr<ZRRouteData>& rd);
    // "N km" for N cells × 6; hidden for a negative count.
    void SetTravelingDistance(int32_t cells);
    // Moves the world origin to the truck's cell, and everything in the world with it.
    void UpdateWorldOrigin();
    // A fade cycle of the overlay that the manager starts: while the screen is black the world
    // origin moves to the truck's cell, then whileBlack runs; done runs once the screen is clear.
    // A cycle asked for while another fade runs waits for it.
    void FadeCycle(KVTools::Callback whileBlack, KVTools::Callback done = {});
    void ResumeNPCs();
    void SuspendNPCs();
    static int32_t simpleDes(int32_t x, int32_t y, int32_t x2, int32_t y2);
    void OnMinimap() {}
    // The job in progress (the job cycle sets it), or none.
    const std::shared_ptr<Job>& CurrentJob() const { return _job; }
    void SetCurrentJob(std::shared_ptr<Job> job) { _job = std::move(job); }
    bool IsLightTruck() const;

    // ---- The job cycle (BVKGameManagerJobs.cpp) ----
    static constexpr const char* kHeavyTruckText = "You need heavy truck to attach trailers!";
    static constexpr float kParkingDelay = 0.5f;

    // The cargo centre at which the player last opened the destination offers.
    ZRCargoCenter* PickupCentre() const { return _pickupCentre.Get(); }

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

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void BindHud();
    void Subscribe();
    bool QuitConfirmShowing() const;
    QuitConfirmUI* QuitPanel() const;
    void HideQuitConfirm();
    // The truck's camera and fuel into the player state, then the save.
    void SaveGame();
    void ShowFrameRate();

    double _gameStartTime = 0;
    platform::Ref<platform::SceneObject> _spawnPoint;
    platform::TimerHandle _fadeInTimer;
    platform::Ref<GameMenuHelper> _gmh;
    platform::Ref<VehicleInputManager> _vim;
    platform::Ref<ZRManager> _zr;
    bool _managerready = false;
    int32_t _activeCellEntry = 0;
    bool _checkFuel = true;
    // The automatic route to a pick-up at the start of the drive is still to be tried.
    bool _spawnNavigate = true;
    std::shared_ptr<Job> _job;
    KeyedObjectPool _objectCache;
    platform::Ref<APIManager> _api;
    ZRWorldEvent::Handle _subscriptions[4] = {0, 0, 0, 0};
    std::shared_ptr<::Stats> _stats;
    bool _persisted = false;
    bool _leaving = false;
    platform::Ref<ZRCargoCenter> _pickupCentre;
};
