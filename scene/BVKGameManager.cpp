/*
 * Sets up a drive and follows it frame by frame. OnStarted readies the HUD and the world-map
 * events and may record which vehicle to spawn; OnFrame waits for the world manager to be ready,
 * has it place the spawn point, and spawns the truck on a later frame. From then on _vim leads to
 * the truck's controller; code that uses it tests for null, since frames run before there is a
 * truck. Handlers given to the HUD and the map hold a Ref to the manager, and OnDestroyed takes
 * back the material copies and the subscriptions.
 */
#include "scene/BVKGameManager.h"

#include <cmath>

#include "ZR/ZRManager.h"
#include "ZR/ZRMinimap.h"
#include "ZR/ZRPlayer.h"
#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "data/QualityLevels.h"
#include "data/VehicleProperties.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "scene/BVKGlobals.h"
#include "scene/EscapeOwner.h"
#include "scene/GameMenuHelper.h"
#include "scene/HudButtonColors.h"
#include "ui/KVNotification.h"
#include "ui/MessageManager.h"
#include "ui/ModalDialog.h"
#include "ui/OverlayManager.h"
#include "ui/QuitConfirmUI.h"
#include "vehicle/GamepadPlayerInput.h"
#include "vehicle/PlayerInput.h"
#include "vehicle/VehicleInputManager.h"

using platform::SceneObject;

namespace {
// The side named in the second part of a spawn text; the first name found wins.
int32_t SpawnSide(const std::string& text) {
    // The order settles mixed names: "NorthEast" contains both words and gives ZREast. The match
    // is case-sensitive, and a text with no side gives 0.
    if (text.find("East") != std::string::npos) return ZREast;
    if (text.find("West") != std::string::npos) return ZRWest;
    if (text.find("North") != std::string::npos) return ZRNorth;
    if (text.find("South") != std::string::npos) return ZRSouth;
    return 0;
}

void CopyLook(const std::shared_ptr<platform::Material>& target, const std::shared_ptr<platform::Material>& from) {
    // Copies the contents, not the pointer, so everything that shares the target material changes
    // its look at once.
    if (target && from && target != from) *target = *from;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle

void BVKGameManager::OnCreated() {
    for (MaterialMap& map : MatMaps) CopyLook(map.Target, map.Source);
    spawnPointObj = platform::Runtime::Current().Scenes().FindWithTag("StartPosition");
    // The pool is tied to the scene that owns this object, and is in place before the manager
    // registers as cargo host and the base class starts its own set-up.
    _objectCache = KeyedObjectPool(Object()->OwnerScene());
    CargoHost::Register(this);
    CarGameManager::OnCreated();
}

platform::SceneObject* BVKGameManager::CreateCacheObject(std::string_view key, const platform::Prefab& prefab,
                                                         const platform::Vec3& position,
                                                         const platform::Quat& rotation) {
    return _objectCache.CreateCacheObject(key, prefab, position, rotation);
}

void BVKGameManager::ReleaseCacheObject(std::string_view key, platform::SceneObject* object) {
    _objectCache.ReleaseCacheObject(key, object);
}

void BVKGameManager::OnDestroyed() {
    // OnCreated overwrote the target materials in place; without this copy, other users of them
    // would keep this drive's look.
    for (MaterialMap& map : MatMaps) CopyLook(map.Target, map.Default);
    CargoHost::Unregister(this);
    // The world manager may be gone already, and then there is nothing to unsubscribe from. The
    // slot numbers must match those in Subscribe.
    if (ZRManager* zr = _zr.Get()) {
        zr->OnPathUpdated().Unsubscribe(_subscriptions[0]);
        zr->OnTargetReached().Unsubscribe(_subscriptions[1]);
        zr->OnCellChanged().Unsubscribe(_subscriptions[2]);
        zr->OnNextTarget().Unsubscribe(_subscriptions[3]);
    }
    CarGameManager::OnDestroyed();
}

void BVKGameManager::OnStarted() {
    _zr = ZRManager::Instance();
    _gameStartTime = platform::FrameTime::RealNow();

    // The on-screen variant of the player's input mode, or none with a gamepad.
    int mode = IsGamepad() ? -1 : static_cast<int>(Local().InputMode);
    for (size_t i = 0; i < PlayerInputs.size(); ++i)
        if (PlayerInput* variant = PlayerInputs[i].Get()) variant->Object()->SetActive(static_cast<int>(i) == mode);

    ApplyQualityLevel(Local().GameQuality);
    if (platform::Camera* camera = MainCamera.Get())
        camera->SetFarClip(Local().GameQuality == BVKQuality::eLow ? GetLowQualityCameraFarClip() : kFarClip);

    ShowFrameRate();
    // The HUD has to be found before the buttons are bound and the funds label is written.
    _gmh = GameMenuHelper::Instance();
    if (_gmh) BindHud();
    // A change of 0 leaves the balance alone and just puts it on the label.
    UpdateFunds(0);
    // Escape is the pause panel's in a drive.
    EscapeOwner::Claim(this);

    if (OverlayManager* overlay = OverlayManager::Instance()) {
        // Black goes up at once and the fade starts after the delay. The callback looks the
        // overlay up again, as it may have gone in the meantime.
        overlay->SetBlack();
        _fadeInTimer = After(kFadeInDelay, [] {
            if (OverlayManager* o = OverlayManager::Instance()) o->DoFadeIn(nullptr);
        });
    }
    // Nothing spawns yet: OnFrame picks this id up once the world is ready. Outside real gameplay
    // the value already in LocalTestVehicle is used.
    if (Local().RealGameplay) LocalTestVehicle = Local().VehicleID;
    Subscribe();
}

void BVKGameManager::BindHud() {
    GameMenuHelper& hud = *_gmh;
    // The button handlers copy this Ref, so a click that comes after the manager is gone finds
    // null and does nothing.
    platform::Ref<BVKGameManager> self(this);
    // The outer lambda may capture self by reference because it runs only within this method; the
    // stored inner one takes its own copy.
    auto bind = [&self](platform::Ref<platform::UiButton>& button, void (BVKGameManager::*handler)()) {
        if (platform::UiButton* b = button.Get())
            b->Clicked().Add([self, handler] {
                if (BVKGameManager* m = self.Get()) (m->*handler)();
            });
    };
    if (BVKGlobals::Beta)
        if (platform::UiButton* dev = hud.DevCompleteMission.Get())
            dev->Clicked().Add([self] {
                if (BVKGameManager* m = self.Get(); m && m->Notification) m->Notification->Add("Not implemented!");
            });
    if (platform::UiLabel* debug = hud.Debug.Get()) debug->Object()->SetActive(BVKGlobals::Beta);
    if (platform::UiButton* dev = hud.DevCompleteMission.Get()) dev->Object()->SetActive(BVKGlobals::Beta);
    // The pause panel's buttons answer once: a press while it fades out does nothing.
    auto answer = [&self](platform::Ref<platform::UiButton>& button, void (BVKGameManager::*handler)()) {
        if (platform::UiButton* b = button.Get())
            b->Clicked().Add([self, handler] {
                BVKGameManager* m = self.Get();
                if (!m) return;
                // TakeAnswer comes before the handler, so a refused press has no effect; with no
                // panel at all the handler runs directly.
                if (QuitConfirmUI* panel = m->QuitPanel(); panel && !panel->TakeAnswer()) return;
                (m->*handler)();
            });
    };
    bind(hud.ExitButton, &BVKGameManager::OnExitButton);
    answer(hud.QuitYes, &BVKGameManager::OnQuit_Yes);
    answer(hud.QuitNo, &BVKGameManager::OnQuit_No);
    bind(hud.DriverCamera, &BVKGameManager::ChangeCamera);
    bind(hud.Trailer, &BVKGameManager::OnTrailerBtn);
    bind(hud.FuelBtn, &BVKGameManager::OnFuelStationBtn);
    bind(hud.GPS, &BVKGameManager::OnOpenGPSBtn);
    bind(hud.CruiseControl, &BVKGameManager::OnCruiseControl);
    answer(hud.QuitApp, &BVKGameManager::OnQuitApp);
    bind(hud.HelpButton, &BVKGameManager::OnHelp);
    if (platform::UiButton* lights = hud.Headlights.Get()) {
        // By day the button is hidden and gets no handler; by night it starts in the lit colour,
        // in line with SpawnLocalVehicle switching the headlamps on.
        if (Night) {
            bind(hud.Headlights, &BVKGameManager::ChangeHeadlights);
            lights->SetNormalColor(HudButtonColors::kLightsOn);
        } else {
            lights->Object()->SetActive(false);
        }
    }
}

void BVKGameManager::Subscribe() {
    ZRManager* zr = _zr.Get();
    if (!zr) return;
    platform::Ref<BVKGameManager> self(this);
    // Wraps a member function as a map event handler that checks the Ref at each event, so the
    // same wrapper serves all four subscriptions.
    auto forward = [self](void (BVKGameManager::*handler)(const std::any&)) {
        return [self, handler](const std::any& arg) {
            if (BVKGameManager* m = self.Get()) (m->*handler)(arg);
        };
    };
    _subscriptions[0] = zr->OnPathUpdated().Subscribe(forward(&BVKGameManager::OnZRPathUpdated));
    _subscriptions[1] = zr->OnTargetReached().Subscribe(forward(&BVKGameManager::OnZRTargetReached));
    _subscriptions[2] = zr->OnCellChanged().Subscribe(forward(&BVKGameManager::OnZRCellChanged));
    _subscriptions[3] = zr->OnNextTarget().Subscribe(forward(&BVKGameManager::OnZRNextTarget));
}

bool BVKGameManager::QuitConfirmShowing() const {
    GameMenuHelper* hud = _gmh.Get();
    SceneObject* panel = hud ? hud->QuitConfirm.Get() : nullptr;
    // Asks for the state in the hierarchy, so a panel under a hidden parent does not count as
    // showing.
    return panel && panel->ActiveInHierarchy();
}

void BVKGameManager::OnFrame() {
    // Stands before the readiness step below, so the truck spawns at the earliest one frame after
    // the spawn point was set up.
    if (_managerready && LocalTestVehicle != -1) {
        int32_t id = LocalTestVehicle;
        // Reset before the spawn, so one request gives one attempt even if the spawn fails.
        LocalTestVehicle = -1;
        SpawnLocalVehicle(id, spawnPointObj.Get());
    }

    // A dialog that is up answers Escape itself.
    if (platform::Input* input = platform::Input::Current();
        input && input->KeyPressed(platform::Key::Escape) && !ModalDialog::KeyboardTaken()) {
        // Escape toggles the pause panel: it answers "no" to an open one and opens a closed one.
        if (QuitConfirmShowing()) OnQuit_No();
        else ShowQuitConfirm();
    }

    // The flag makes this a one-time step. The traffic level is loaded only now, after the world
    // is ready, and only if the player wants traffic and a level is named.
    if (!_managerready && _zr && _zr->IsReady()) {
        _managerready = true;
        platform::Transform* spawn = GetSpawnPoint();
        _spawnPoint = spawn ? &spawn->Object() : nullptr;
        if (Local().Traffic && !TrafficLevel.empty())
            platform::Runtime::Current().Scenes().LoadAsync(TrafficLevel, true);
    }

    VehicleInputManager* vim = _vim.Get();
    // An empty tank alone is not enough: the truck must also have nearly stopped, below 0.1 in
    // either direction, so the message does not come up while it still rolls.
    if (_checkFuel && vim && vim->GetFuelLevel() == 0 && std::abs(vim->Velocity()) < 0.1f) {
        OverlayManager* overlay = OverlayManager::Instance();
        // During a fade the flag stays set and the test repeats next frame, so the message is
        // postponed, not lost.
        if (!(overlay && overlay->IsFading())) {
            // Cleared so that the message is not added again on every frame the truck stands
            // empty.
            _checkFuel = false;
            if (MessageManager* messages = MessageManager::Instance()) {
                platform::Ref<BVKGameManager> self(this);
                messages->AddMessage(kNoFuelText, "Info", [self] {
                    if (BVKGameManager* m = self.Get()) m->OnHelp();
                });
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Spawning

platform::Transform* BVKGameManager::GetSpawnPoint() {
    // More than a getter: each call initialises the spawn in the world manager again. The lookup
    // through Instance serves calls made before OnStarted has set _zr.
    ZRManager* zr = _zr ? _zr.Get() : ZRManager::Instance();
    if (!zr) return nullptr;
    const std::string& text = Local().Spawn;
    if (text.empty()) {
        // No saved place: the world manager falls back to the map's own spawn cell.
        zr->InitializeSpawn("", 0);
    } else {
        // "A1 North" splits into the key "A1" and the side "North". Without a blank the whole text
        // is the key, and the empty side gives 0.
        size_t blank = text.find(' ');
        std::string key = text.substr(0, blank);
        std::string side = blank == std::string::npos ? "" : text.substr(blank + 1);
        _activeCellEntry = SpawnSide(side);
        zr->InitializeSpawn(key, _activeCellEntry);
    }
    return zr->SpawnPoint();
}

void BVKGameManager::PrepareGameplay() {
    platform::Transform* spawn = GetSpawnPoint();
    _spawnPoint = spawn ? &spawn->Object() : nullptr;
}

void BVKGameManager::SpawnLocalVehicle(int32_t vehicleId, SceneObject* spawnObject) {
    // Taken before the base call, which may create the vehicle; the set-up below is meant for a
    // newly made truck and is skipped when one was already there.
    bool had = LocalVehicle() != nullptr;
    CarGameManager::SpawnLocalVehicle(vehicleId, spawnObject);
    SceneObject* vehicle = LocalVehicle();
    if (had || !vehicle) return;
    // A template that carries its own ZRPlayer keeps it, so the truck never gets a second one
    // here.
    if (!vehicle->GetComponent<ZRPlayer>()) vehicle->AddComponent<ZRPlayer>();
    // The map in the HUD's corner follows the truck from now on.
    if (ZRMinimap* minimap = ZRMinimap::Instance()) minimap->Show(true);
    _vim = vehicle->GetComponent<VehicleInputManager>();
    VehicleInputManager* vim = _vim.Get();
    // Without a controller there is nothing to initialise; _vim stays null, which the fuel check
    // and GetPlayerVehicleWaypoint allow for.
    if (!vim) {
        SpawnFailed("the vehicle template has no truck controller");
        return;
    }
    int mode = static_cast<int>(Local().InputMode);
    // A saved mode outside the list gives no input instead of reading past its end.
    PlayerInput* input = mode >= 0 && mode < static_cast<int>(PlayerInputs.size()) ? PlayerInputs[mode].Get() : nullptr;
    // A gamepad drive binds the gamepad: the hidden on-screen variant would read nothing.
    if (GamepadPlayerInput* pad = GamepadInput.Get()) input = pad;
    vim->ShowHeadlamps(Night);
    // The player's saved gearbox counts only in real gameplay; a test drive takes TestGearbox.
    int gearbox = static_cast<int>(Local().RealGameplay ? Local().Gearbox : TestGearbox);
    GameDataProperties* catalogue = GameData();
    // Without a catalogue the controller is given null vehicle data. The camera label is written
    // after this call because it shows the camera actually taken, counted from 1.
    vim->Initialize(catalogue ? catalogue->GetVehicle(vehicleId) : nullptr, input, Local().DriveCam, gearbox);
    // The camera the truck took: a saved index past its cameras is clamped there.
    if (_gmh)
        if (platform::UiLabel* name = _gmh->CameraName.Get()) name->SetText(std::to_string(vim->ActiveCamera() + 1));
}

TrafficWaypoint* BVKGameManager::GetPlayerVehicleWaypoint() {
    VehicleInputManager* vim = _vim.Get();
    return vim ? vim->Waypoint() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// HUD

void BVKGameManager::UpdateFunds(int32_t change) {
    // The balance is stored before the label is looked for, so a payment counts even with no HUD.
    Local().SetFunds(Local().Funds() + change);
    platform::UiLabel* label = _gmh ? _gmh->Funds.Get() : nullptr;
    if (!label) return;
    label->SetText(std::to_string(Local().Funds()));
    if (auto* pulse = label->Object()->GetComponent<platform::ScaleTween>()) {
        // Rewinding first lets a second change during a running pulse start it afresh.
        pulse->ResetToStart();
        pulse->PlayForward();
    }
}
