/*
 * Turns the player's input, the vehicle's configuration and the chosen camera position into
 * settings for the drivetrain, the truck's parts and the scene camera. Initialize wires the
 * callbacks, picks the camera, applies the configuration and then sets the gear mode. While
 * driving, a gear request waits in _gear until GetInput takes it, and the cruise throttle worked
 * out in OnPhysicsStep replaces the pedal in GetInput. Callbacks handed to other objects hold a
 * Ref to this component and test it before each use.
 */
#include "vehicle/VehicleInputManager.h"

#include <algorithm>
#include <cmath>

#include "ZR/ZRManager.h"
#include "data/AccessoryProperties.h"
#include "data/CargoBase.h"
#include "data/EngineProperties.h"
#include "data/PaintProperties.h"
#include "data/VehicleProperties.h"
#include "data/WheelProperties.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiSlider.h"
#include "platform/vehicle/AxleSet.h"
#include "platform/vehicle/SteeringWheel.h"
#include "platform/vehicle/Wheel.h"
#include "scene/BVKGameManager.h"
#include "scene/GameMenuHelper.h"
#include "traffic/TrafficWaypoint.h"
#include "vehicle/CameraFreeView.h"
#include "vehicle/KeyboardDriving.h"
#include "vehicle/CameraSettings.h"
#include "vehicle/CameraSmoothFollow.h"
#include "vehicle/CameraTopFollow.h"
#include "vehicle/PlayerInput.h"
#include "vehicle/SmokeEmitter.h"
#include "vehicle/TruckParts.h"
#include "vehicle/TurnSignals.h"
#include "vehicle/VehicleDashboard.h"

using platform::SceneObject;
using platform::Vec3;

namespace {

constexpr float kCruiseMinSpeed = 5;       // m/s: cruise control engages above it
// The gap to the engaging speed lets a truck that set cruise at 6 m/s sag to 3 on a climb without
// losing it.
constexpr float kCruiseDropSpeed = 3;      // m/s: cruise control lets go below it
constexpr float kCruiseBrake = 0.2f;
constexpr float kCruiseThrottle = 0.9f;
// Holding the throttle for 3 s raises the kept speed by 3 m/s.
constexpr float kCruiseRiseRate = 1;       // m/s per second while the throttle is held
constexpr float kCruiseFallRate = 4;       // m/s per second while braking
constexpr float kGrindSpeed = 1;           // m/s: no change between reverse and forward above it

// The level is stored as whole litres with the fraction dropped, so 57.9 is saved as 57. Without a
// current store nothing is written.
void WriteFuelKey(float level) {
    if (platform::KeyValueStore* store = platform::KeyValueStore::Current())
        store->SetInt("Fuel", static_cast<int32_t>(std::trunc(level)));
}

// Accepts null, which lets DetachCargo pass a cargo that is no longer there.
platform::RigidBody* BodyOf(platform::Component* c) {
    return c && c->Object() ? c->Object()->GetComponent<platform::RigidBody>() : nullptr;
}

template <class T>
T* Behaviour(platform::Camera* camera) {
    return camera ? camera->Object()->GetComponent<T>() : nullptr;
}

template <class T>
void Enable(T* behaviour, bool on) {
    if (behaviour) behaviour->SetEnabled(on);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle

void VehicleInputManager::OnCreated() {
    VehicleController::OnCreated();
    _gm = dynamic_cast<BVKGameManager*>(GameManager::Instance());
    // The chase behaviour stands as MainCamera until SetCamera picks one for the chosen position.
    if (auto* chase = Behaviour<CameraSmoothFollow>(SceneCamera())) MainCamera = chase;
    Tank();
}

void VehicleInputManager::OnStarted() {
    VehicleController::OnStarted();
    platform::FuelTank* tank = Tank();
    if (GameMenuHelper* hud = GameMenuHelper::Instance()) {
        _fuelui = hud->Fuel;
        // The whole gauge group is hidden for a truck without a tank, not just the slider.
        if (platform::UiSlider* gauge = _fuelui.Get())
            if (SceneObject* parent = gauge->Object()->Parent()) parent->SetActive(tank != nullptr);
    }
    // Without this starting point the first physics step would count the distance from wherever
    // _prevPos stood before.
    _prevPos = GetTransform().Position();
}

void VehicleInputManager::OnDestroyed() {
    if (ZRManager* zr = _zr.Get()) zr->OnTargetReached().Unsubscribe(_targetReachedHandle);
}

// Every use of the tank goes through here, and OnFrame calls it each frame, so a tank that is
// added or replaced later also gets the hook. The hook is set once per tank, by comparing with
// _hookedTank.
platform::FuelTank* VehicleInputManager::Tank() {
    platform::FuelTank* tank = GetDrivetrain().FirstFuelTank();
    if (tank && tank != _hookedTank) {
        // The saved fuel follows the tank while driving.
        tank->SetLevelHook(WriteFuelKey);
        _hookedTank = tank;
    }
    return tank;
}

// The game manager's camera comes first; the platform's main camera serves when there is no
// manager or it has no camera.
platform::Camera* VehicleInputManager::SceneCamera() const {
    if (BVKGameManager* gm = _gm.Get())
        if (platform::Camera* camera = gm->MainCamera.Get()) return camera;
    return platform::Camera::Main();
}

// ---------------------------------------------------------------------------------------------
// Initialisation and configuration

void VehicleInputManager::Initialize(VehicleProperties* vp, PlayerInput* input, int cam, int gearbox) {
    _input = input;
    BindSteeringWheel(Object()->GetComponentInChildren<platform::SteeringWheel>(true));
    // The lambdas below capture this Ref and not a bare pointer, because the objects that keep
    // them have lifetimes of their own.
    platform::Ref<VehicleInputManager> self(this);
    if (auto* signals = Object()->GetComponent<TurnSignals>())
        signals->SetSignalsCallback([self](const std::any& arg) {
            if (VehicleInputManager* v = self.Get()) v->OnTurnSignals(arg);
        });
    if (auto* freeView = Behaviour<CameraFreeView>(SceneCamera())) freeView->SetController(this);
    // A saved index outside the list (a damaged save, a truck with fewer positions) starts at 0.
    _cam = SetCamera(cam >= 0 && cam < GetMaxCameras() ? cam : 0);
    // Runs before the gear setup below, so the first forward gear is engaged with the configured
    // ratios already in place.
    SetProperties(vp);

    platform::Drivetrain& d = GetDrivetrain();
    // The modes build on each other: 0 leaves the drivetrain's settings alone, 1 turns off the
    // automatic change into reverse, and 2 or more also makes the shifter sequential and turns off
    // automatic shifting.
    if (gearbox > 0) d.SetAutoReverse(false);
    if (gearbox > 1) {
        d.SetSequentialShifter(true);
        d.SetAutomatic(false);
    }
    d.SetGearImmediate(d.FirstForwardGear());

    if (input) {
        input->SetGearbox(gearbox, &d);
        input->SetGear(d.FirstForwardGear());
        // A gearbox action that is already set is kept.
        if (!input->GearboxAction())
            input->SetGearboxAction([self](const std::any& arg) {
                if (VehicleInputManager* v = self.Get()) v->PerformGearboxAction(arg);
            });
        input->BindCallbacks(
            [self] {
                if (VehicleInputManager* v = self.Get()) v->PerformDirLeftAction();
            },
            [self] {
                if (VehicleInputManager* v = self.Get()) v->PerformDirRightAction();
            },
            [self](const std::any& arg) {
                if (VehicleInputManager* v = self.Get()) v->PerformHornAction(arg);
            });
    }

    _zr = ZRManager::Instance();
    // The handle is kept so that OnDestroyed can unsubscribe; calling Initialize again would
    // overwrite it and lose the earlier subscription.
    if (ZRManager* zr = _zr.Get())
        _targetReachedHandle = zr->OnTargetReached().Subscribe([self](const std::any& arg) {
            if (VehicleInputManager* v = self.Get()) v->OnZRTargetReached(arg);
        });
    // The truck starts rolling forward at 1 m/s, not from a standstill.
    if (platform::RigidBody* body = Body()) body->SetVelocity(GetTransform().Forward() * 1.0f);
}

// Applies a vehicle's engine, paint, wheels and accessories. A null vehicle changes nothing, and a
// missing engine skips only the tuning and the fuel.
void VehicleInputManager::SetProperties(VehicleProperties* vp) {
    if (!vp) return;
    EngineProperties* engine = vp->GetEngine();
    if (engine) {
        platform::Drivetrain& d = GetDrivetrain();
        d.SetShiftTime(engine->ShiftTime);
        std::vector<platform::TorquePoint> curve;
        for (const TorqueCurveData& p : engine->TorqueCurve)
            curve.push_back({static_cast<float>(p.rpm), static_cast<float>(p.torque)});
        // An empty curve or gear list leaves the drivetrain's own values in place.
        if (!curve.empty()) d.SetTorqueCurve(curve, 1.0f);
        d.SetConstantSpeedConsumption(engine->FuelConsumption);
        if (!engine->Gears.empty()) {
            // The reverse gears and neutral stay as the truck has them; the final drive too.
            std::vector<float> ratios(d.GearRatios().begin(), d.GearRatios().begin() + d.FirstForwardGear());
            // With one reverse gear and neutral in front, FirstForwardGear is 2: those two ratios
            // stay and twelve configured gears make a list of fourteen.
            ratios.insert(ratios.end(), engine->Gears.begin(), engine->Gears.end());
            d.SetGearRatios(ratios);
        }
        if (platform::FuelTank* tank = Tank()) {
            // Capacity goes first, because the level is cut to it. Filling 500 litres while the
            // tank still had room for 300 would lose 200.
            tank->SetCapacity(engine->Tank);
            SetTankLevel(static_cast<float>(vp->Fuel()));
        }
    } else {
        platform::Log::Warning("VehicleInputManager: vehicle " + std::to_string(vp->ID) +
                               " has no engine; the truck keeps its own tuning");
    }
    SetPaint(vp->GetPaint());
    SetWheels(vp->GetWheel());
    SetAccessories(std::vector<int32_t>(vp->Accessories().begin(), vp->Accessories().end()));
}

void VehicleInputManager::SetPaint(PaintProperties* paint) {
    // Paint goes on the first shadow caster, so that entry of ShadowCasters must be the painted
    // body.
    if (!paint || !paint->Mat || ShadowCasters.empty()) return;
    platform::MeshRenderer* body = ShadowCasters.front().Get();
    if (!body) return;
    auto materials = body->Materials();
    // A renderer without materials gets one slot, so that index 0 exists; further slots keep what
    // they hold.
    if (materials.empty()) materials.resize(1);
    materials[0] = paint->Mat;
    body->SetMaterials(std::move(materials));
}

void VehicleInputManager::SetWheels(WheelProperties* wheel) {
    platform::AxleSet* axles = OwnAxles();
    if (!wheel || !axles) return;
    // Front and rear wheels differ only in the mesh name. When no mesh has that name, a warning is
    // logged and the old mesh stays, but the materials are still updated.
    auto dress = [&](const std::vector<platform::Wheel*>& wheels, const std::string& meshName) {
        std::shared_ptr<platform::Mesh> mesh = TruckParts::WheelMesh(meshName);
        if (!mesh) platform::Log::Warning("VehicleInputManager: no wheel mesh named '" + meshName + "'");
        for (platform::Wheel* w : wheels) {
            SceneObject* model = w->Model();
            platform::MeshRenderer* r = model ? model->GetComponentInChildren<platform::MeshRenderer>(true) : nullptr;
            if (!r) continue;
            if (mesh) r->SetMesh(mesh);
            auto materials = r->Materials();
            // Slot 1 follows the second material: it is added to a list of one and replaced in a
            // longer list. When there is none, a list of exactly two shrinks to one, which removes
            // the previous wheel's second material.
            if (wheel->SecondMaterial) {
                if (materials.size() == 1) materials.push_back(wheel->SecondMaterial);
                else if (materials.size() >= 2) materials[1] = wheel->SecondMaterial;
            } else if (materials.size() == 2) {
                materials.resize(1);
            }
            r->SetMaterials(std::move(materials));
        }
    };
    dress(axles->FrontWheels(), wheel->FrontMesh);
    dress(axles->RearWheels(), wheel->RearMesh);
}

const std::vector<AccessoryProperties*>& VehicleInputManager::Accessories() {
    // An empty result is not trusted as final: the search runs again on the next call, so
    // accessories that appear under the root later are still found.
    if (!_accessoriesCached || _accessories.empty()) {
        _accessories.clear();
        if (SceneObject* root = AccessoryRoot.Get())
            _accessories = root->GetComponentsInChildren<AccessoryProperties>(true);
        _accessoriesCached = true;
    }
    return _accessories;
}

// The list is indexed by accessory type and holds the chosen id for each. With {0, 7}, an
// accessory whose type has the value 1 is shown only if its ID is 7, and types from 2 up show
// nothing.
void VehicleInputManager::SetAccessories(const std::vector<int32_t>& ids) {
    for (AccessoryProperties* a : Accessories()) {
        size_t type = static_cast<size_t>(a->Type);
        // A list too short for the accessory's type has chosen nothing of that type.
        bool shown = type < ids.size() && ids[type] == a->ID;
        a->Show(shown);
        if (shown && a->Type == AccessoryType::eExhaust) {
            // The emitters of the shown exhaust replace the old list, since OnFrame drives just
            // the ones in Exhausts.
            Exhausts.clear();
            for (SmokeEmitter* e : a->Object()->GetComponentsInChildren<SmokeEmitter>(true)) Exhausts.emplace_back(e);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Input hook and simulation steps

void VehicleInputManager::GetInput(platform::VehicleInput& in) {
    platform::Drivetrain& d = GetDrivetrain();
    float throttle = 0, brake = 0, steering = 0, handbrake = 0;
    PlayerInput* input = _input.Get();
    if (input) input->GetInput(throttle, brake, steering, handbrake);
    BlendKeyboardDriving(throttle, brake, steering);

    int current = d.Gear();
    int target = current;
    // A request of -1 means none is waiting. It is cleared here whether it is granted or refused,
    // so a refused change is not tried again on the next call.
    if (_gear >= 0) {
        bool reverseToForward = current == d.FirstReverseGear() && _gear >= d.FirstForwardGear();
        bool forwardToReverse = d.IsForwardGear(current) && _gear == d.FirstReverseGear();
        // Above 1 m/s a change between first reverse and a forward gear only sets the grinding
        // flag, and the target stays the current gear. Changes among forward gears are not held
        // back.
        if ((reverseToForward || forwardToReverse) && d.AbsForwardSpeed() > kGrindSpeed) d.SetGearGrinding(true);
        else target = _gear;
        _gear = -1;
    }

    // The input is corrected to the drivetrain's real gear when no change is being asked for. This
    // also puts it back after a refused change, and it catches shifts the drivetrain made by
    // itself.
    if (target == current && input && input->Gear() != current) {
        input->SetGear(current);
        if (auto* chase = dynamic_cast<CameraSmoothFollow*>(MainCamera.Get()))
            chase->SetLockWhenOrbited(current == d.FirstReverseGear());
    }

    // Under cruise the pedals move the kept speed instead of driving directly: from 20 m/s, half a
    // second of braking lowers it to 18. If braking takes it below 5, cruise ends.
    if (_cruiseVelo > 0) {
        float dt = platform::FrameTime::Delta();
        if (brake > kCruiseBrake) {
            _cruiseVelo -= kCruiseFallRate * dt;
            if (_cruiseVelo < kCruiseMinSpeed) {
                _cruiseVelo = 0;
                TellCruise(false);
            }
        } else if (throttle > kCruiseThrottle) {
            _cruiseVelo += kCruiseRiseRate * dt;
        }
        // The pedal's value has been used above, so it can now give way to the throttle from
        // OnPhysicsStep. The brake still passes through as pressed.
        throttle = _cruiseThrottle;
    }

    in.throttle = throttle;
    in.brake = brake;
    in.steering = steering;
    in.handbrake = handbrake;
    in.clutch = 0;
    in.startEngine = false;
    in.targetGear = target;
}

void VehicleInputManager::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    if (_cruiseVelo > 0) {
        float speed = Velocity();
        // This tests the real speed, whereas GetInput tests the kept speed, so a truck held back
        // by a climb or an obstacle drops out of cruise too.
        if (speed < kCruiseDropSpeed) {
            _cruiseVelo = 0;
            TellCruise(false);
            return;
        }
        // Throttle grows with the shortfall: keeping 20 m/s at 18 gives 0.1 + 0.9 * 0.5 = 0.55, a
        // shortfall of 4 m/s or more gives 1, and at or above the kept speed 0.1 remains.
        _cruiseThrottle = 0.1f + 0.9f * platform::Clamp01((_cruiseVelo - speed) * 0.25f);
    }
    Vec3 pos = GetTransform().Position();
    // Sums the length of the path step by step, so any jump in position counts as driven distance
    // unless ResetDistancePosition is called after it.
    _travelDistance += glm::length(pos - _prevPos);
    _prevPos = pos;
}

void VehicleInputManager::OnFrame() {
    VehicleController::OnFrame();
    platform::FuelTank* tank = Tank();
    const platform::Drivetrain& d = GetDrivetrain();
    bool burning = tank && tank->Level() > 0;
    platform::Color smoke = platform::Color::White();
    // Smoke darkens with the throttle: 0 gives white, 0.7 a grey of 0.3, and full throttle black.
    float dark = platform::Clamp01(AppliedThrottle());
    smoke.r = smoke.g = smoke.b = 1 - dark;
    for (auto& e : Exhausts) {
        SmokeEmitter* emitter = e.Get();
        if (!emitter) continue;
        // At 1500 rpm this gives a rate of 18 and, below, a start speed of 0.75. An empty or
        // absent tank sets the rate to 0 and leaves speed and colour as they were.
        emitter->EmissionRate = burning ? d.Rpm() * 0.012f : 0;
        if (!burning) continue;
        emitter->StartSpeed = d.Rpm() * 0.0005f;
        emitter->StartColor = smoke;
    }
    if (platform::UiSlider* gauge = _fuelui.Get(); gauge && tank)
        gauge->SetValue(tank->Capacity() > 0 ? tank->Level() / tank->Capacity() : 0);
}

// ---------------------------------------------------------------------------------------------
// Cargo

void VehicleInputManager::AttachCargo(CargoBase* cargo) {
    _cargo = cargo;
    if (!cargo) return;
    if (BVKGameManager* gm = _gm.Get())
        if (ZRCargoCenter* pickup = gm->PickupCentre()) cargo->SetCargoCenter(pickup);
    platform::RigidBody* load = BodyOf(cargo);
    platform::RigidBody* own = Body();
    if (!load) return;
    // The drivetrain works with the mass of truck and load together, and DetachCargo sets it back
    // to the truck's own.
    GetDrivetrain().SetTotalMass((own ? own->Mass() : 0) + load->Mass());
    // A load with its own axles adds its wheels to the truck's; ResetWheels undoes this on
    // detaching.
    if (auto* wheels = cargo->Object()->GetComponent<platform::AxleSet>()) AddWheels(*wheels);
}

CargoBase* VehicleInputManager::DetachCargo() {
    CargoBase* old = _cargo.Get();
    _cargo.Reset();
    // The cargo is already forgotten at this point. One without a rigid body never changed the
    // mass or the wheels in AttachCargo, so there is nothing to undo.
    if (!BodyOf(old)) return old;
    RestoreUnloadedMass(*old);
    platform::RigidBody* own = Body();
    GetDrivetrain().SetTotalMass(own ? own->Mass() : 0);
    ResetWheels();
    return old;
}

// ---------------------------------------------------------------------------------------------
// Cameras

void VehicleInputManager::ActivateFirstPersonObjects(bool firstPerson) {
    for (auto& o : InteriorObjects)
        if (SceneObject* s = o.Get()) s->SetActive(firstPerson);
    for (auto& o : ExteriorObjects)
        if (SceneObject* s = o.Get()) s->SetActive(!firstPerson);
    if (VehicleDashboard* dashboard = Dashboard.Get()) dashboard->ShowNeedles(firstPerson);
    for (auto& r : ShadowCasters)
        if (platform::MeshRenderer* m = r.Get()) {
            m->SetCastShadows(!firstPerson);
            m->SetReceiveShadows(!firstPerson);
        }
}

// Does nothing until RemoveFlares has stored a mesh. One stored mesh serves all the lamps, so they
// are expected to share the same flare.
void VehicleInputManager::GiveBackFlares() {
    if (!_flare) return;
    for (auto& h : Headlamps)
        if (SceneObject* lamp = h.Get(); lamp && lamp->ActiveSelf())
            if (auto* flare = lamp->GetComponent<platform::MeshRenderer>()) flare->SetMesh(_flare);
}

void VehicleInputManager::RemoveFlares() {
    for (auto& h : Headlamps)
        if (SceneObject* lamp = h.Get(); lamp && lamp->ActiveSelf())
            if (auto* flare = lamp->GetComponent<platform::MeshRenderer>()) {
                // The first mesh found is kept. On a second call the lamps already hold null, and
                // overwriting _flare then would lose the mesh for good.
                if (!_flare) _flare = flare->GetMesh();
                flare->SetMesh(nullptr);
            }
}

// Shows the view of one driving position, chosen by the position's tag. The index is returned as
// given even when it is out of range or its position is gone, and _cam is left for the caller to
// set.
int VehicleInputManager::SetCamera(int index) {
    if (index < 0 || index >= GetMaxCameras()) return index;
    SceneObject* position = DrivingCameras[static_cast<size_t>(index)].Get();
    if (!position) return index;
    const std::string& tag = position->Tag();
    ActivateFirstPersonObjects(tag == kFirstPersonCamera || tag == kFirstPersonObjects);
    // Flares come back before the view is chosen, so leaving the top view restores them; the top
    // branch below takes them off again.
    GiveBackFlares();

    platform::Camera* camera = SceneCamera();
    SceneObject* eye = camera ? camera->Object() : nullptr;
    auto* freeView = Behaviour<CameraFreeView>(camera);
    auto* chase = Behaviour<CameraSmoothFollow>(camera);
    auto* top = Behaviour<CameraTopFollow>(camera);

    if (tag == kFirstPersonCamera) {
        MainCamera = freeView;
        // In the cab the camera is a child of the truck and moves with it.
        if (eye) eye->SetParent(Object());
        Enable(chase, false);
        Enable(top, false);
        if (freeView) {
            freeView->SetTarget(position);
            if (freeView->Enabled()) freeView->Reset();
            else freeView->SetEnabled(true);
        }
    } else if (tag == kFollowCamera) {
        Enable(freeView, false);
        Enable(top, false);
        Enable(chase, true);
        MainCamera = chase;
        // The chase camera is taken off the truck so that it can follow at its own pace and not be
        // carried along rigidly.
        if (eye) eye->SetParent(nullptr);
        if (chase) {
            chase->Target = Object();
            // The position object serves as a measure here, not as a place to stand: a local
            // offset of (0, 3, -8) gives height 3 and distance 8, whatever the signs.
            chase->Distance = std::abs(position->GetTransform().LocalPosition().z);
            chase->Height = std::abs(position->GetTransform().LocalPosition().y);
            auto* settings = position->GetComponent<CameraSettings>();
            chase->TargetHeightRatio = settings ? settings->HeightRatio : 0.5f;
            chase->Reset();
        }
    } else {
        Enable(freeView, false);
        Enable(chase, false);
        // The remaining views take the position's exact pose and ride on the truck; of these, only
        // the top view has a behaviour of its own to run.
        if (eye) {
            eye->GetTransform().SetPositionAndRotation(position->GetTransform().Position(),
                                                       position->GetTransform().Rotation());
            eye->SetParent(Object());
        }
        if (tag == kTopCamera) {
            Enable(top, true);
            RemoveFlares();
            if (top) top->Reset();
            MainCamera = top;
        } else {
            Enable(top, false);
        }
    }
    return index;
}

int VehicleInputManager::ChangeCamera() {
    int count = GetMaxCameras();
    if (count < 2) return 0;
    // The index wraps round: with four positions, 3 is followed by 0. A truck with fewer than two
    // positions keeps its view, and the answer is 0.
    _cam = (_cam + 1) % count;
    SetCamera(_cam);
    return _cam;
}

bool VehicleInputManager::IsFirstPersonCamera() {
    if (_cam < 0 || _cam >= GetMaxCameras()) return false;
    SceneObject* position = DrivingCameras[static_cast<size_t>(_cam)].Get();
    // Decided by the kShowMirrors tag of the current position; an index out of range or a missing
    // position gives false.
    return position && position->CompareTag(kShowMirrors);
}

// ---------------------------------------------------------------------------------------------
// Lights, horn, turn signals

void VehicleInputManager::ShowHeadlamps(bool show) {
    for (auto& h : Headlamps)
        if (SceneObject* lamp = h.Get()) lamp->SetActive(show);
}

// Each lamp is flipped on its own, so lamps in different states stay different. The answer is the
// first lamp's new state, or false when there is none.
bool VehicleInputManager::ChangeHeadlights() {
    for (auto& h : Headlamps)
        if (SceneObject* lamp = h.Get()) lamp->SetActive(!lamp->ActiveSelf());
    SceneObject* first = Headlamps.empty() ? nullptr : Headlamps.front().Get();
    return first && first->ActiveSelf();
}

void VehicleInputManager::PerformHornAction(const std::any& arg) {
    platform::AudioSource* horn = HornAudio.Get();
    // The argument must hold exactly a bool; with anything else the pointer is null and the press
    // is ignored.
    const bool* pressed = std::any_cast<bool>(&arg);
    if (!horn || !pressed) return;
    if (*pressed) {
        // The sound plays once per press, and releasing the button cuts it short.
        horn->SetLoop(false);
        horn->Play();
    } else {
        horn->Stop();
    }
}

// Pressing a side switches it on and the other off; pressing the lit side again switches both off.
void VehicleInputManager::PerformDirLeftAction() {
    if (auto* signals = Object()->GetComponent<TurnSignals>()) signals->SetDirLights(!signals->Left(), false);
}

void VehicleInputManager::PerformDirRightAction() {
    if (auto* signals = Object()->GetComponent<TurnSignals>()) signals->SetDirLights(false, !signals->Right());
}

void VehicleInputManager::OnTurnSignals(const std::any& arg) {
    const auto* values = std::any_cast<std::vector<std::any>>(&arg);
    PlayerInput* input = _input.Get();
    // The list is the one TurnSignals::Tell sends: left, right and lit. A shorter list, another
    // type or a missing input ends the call quietly.
    if (!values || values->size() < 3 || !input) return;
    const bool* left = std::any_cast<bool>(&(*values)[0]);
    const bool* right = std::any_cast<bool>(&(*values)[1]);
    const bool* on = std::any_cast<bool>(&(*values)[2]);
    if (left && right && on) input->SetDirLights(*left, *right, *on);
}

// ---------------------------------------------------------------------------------------------
// Gear requests and cruise control

void VehicleInputManager::PerformGearboxAction(const std::any& arg) {
    const auto* values = std::any_cast<std::vector<std::any>>(&arg);
    if (!values || values->size() < 2) return;
    const bool* direct = std::any_cast<bool>(&(*values)[0]);
    const int* gear = std::any_cast<int>(&(*values)[1]);
    if (!direct || !gear) return;
    const platform::Drivetrain& d = GetDrivetrain();
    int current = d.Gear();
    // A direct request names the gear itself. Otherwise the number gives just the direction, 1 or
    // more for forward and less for reverse.
    if (*direct) {
        _gear = *gear;
    } else if (*gear >= 1) {
        // A truck already in a forward gear ignores the forward request, so one driving in fifth
        // is not thrown back to first. The reverse branch likewise ignores a truck that is in
        // reverse.
        if (current == d.FirstReverseGear() || current == d.NeutralGear()) _gear = d.FirstForwardGear();
    } else {
        if (d.IsForwardGear(current) || current == d.NeutralGear()) _gear = d.FirstReverseGear();
    }
}

void VehicleInputManager::TellCruise(bool on) {
    if (_cruiseStatusCallback) _cruiseStatusCallback(on);
}

// Works as a switch: a call while cruise is on ends it and reports to the callback stored earlier,
// not to the one passed in.
void VehicleInputManager::SetCruiseControl(KVTools::CallbackArg statusCallback) {
    if (_cruiseVelo != 0) {
        _cruiseVelo = 0;
        _cruiseThrottle = 0;
        TellCruise(false);
        return;
    }
    float speed = Velocity();
    // At 5 m/s or less cruise does not start, and the new callback is neither stored nor called.
    if (speed <= kCruiseMinSpeed) return;
    // The callback must be in place before TellCruise, which would otherwise report the start to
    // the previous listener or to none.
    _cruiseStatusCallback = std::move(statusCallback);
    _cruiseVelo = speed;
    TellCruise(true);
}

// ---------------------------------------------------------------------------------------------
// Fuel, distance, waypoints, route

void VehicleInputManager::SetTankLevel(float litres) {
    platform::FuelTank* tank = Tank();
    if (!tank) return;
    tank->SetLevel(litres);
    // The tank keeps quiet about a level it had to cut to its capacity; the saved fuel must
    // still follow, or the next drive starts with less than the tank held.
    if (litres > tank->Capacity()) WriteFuelKey(tank->Level());
}

void VehicleInputManager::AddFuel(float litres) {
    // Going through SetTankLevel keeps the saved fuel right on overfilling: 380 litres plus 50 in
    // a 400 litre tank ends at 400, and 400 is saved.
    if (platform::FuelTank* tank = Tank()) SetTankLevel(tank->Level() + litres);
}

float VehicleInputManager::GetFuelLevel() {
    platform::FuelTank* tank = Tank();
    return tank ? tank->Level() : 0;
}

float VehicleInputManager::GetFuelConsumed() {
    platform::FuelTank* tank = Tank();
    return tank ? tank->Consumed() : 0;
}

void VehicleInputManager::ResetFuelConsumed() {
    if (platform::FuelTank* tank = Tank()) tank->ResetConsumed();
}

int VehicleInputManager::TravelDistance() const {
    double metres = static_cast<double>(_travelDistance) * kGameMetresPerCell / kWorldMetresPerCell;
    // Distance in world units is scaled to game metres and then rounded to the nearest whole one.
    // In the default rounding mode a tie goes to the even number, so 2.5 gives 2.
    return static_cast<int>(std::nearbyint(metres));
}

// Call it after moving the truck by hand; the next physics step then measures from the new place
// and the jump is not counted.
void VehicleInputManager::ResetDistancePosition() { _prevPos = GetTransform().Position(); }

float VehicleInputManager::Velocity() const { return GetDrivetrain().AbsForwardSpeed(); }

bool VehicleInputManager::CheckValidWaypoint(TrafficWaypoint* waypoint) {
    if (!waypoint || waypoint == _currentWaypoint.Get()) return false;
    // A waypoint counts only if it points less than 90 degrees away from the truck's heading,
    // which leaves out those of oncoming lanes. One that is refused does not replace the current
    // waypoint.
    if (platform::Angle(waypoint->Transf().Forward(), GetTransform().Forward()) >= 90.0f) return false;
    _currentWaypoint = waypoint;
    return true;
}

void VehicleInputManager::OnTriggerBegin(platform::Collider& other) {
    // The answer is not needed here; the call matters because it updates _currentWaypoint.
    if (auto* waypoint = other.Object()->GetComponent<TrafficWaypoint>()) CheckValidWaypoint(waypoint);
}

void VehicleInputManager::OnZRTargetReached(const std::any& arg) {
    const auto* values = std::any_cast<std::vector<std::any>>(&arg);
    if (!values || values->size() < 4) return;
    // Entries 2 and 3 of the list are the index of the target reached and the number of targets.
    // Both must be int32_t, or the event is ignored.
    const int32_t* index = std::any_cast<int32_t>(&(*values)[2]);
    const int32_t* count = std::any_cast<int32_t>(&(*values)[3]);
    if (!index || !count) return;
    platform::Log::Info("OnZRTargetReached: " + std::to_string(*index) + ", " + std::to_string(*count));
    ZRManager* zr = _zr ? _zr.Get() : ZRManager::Instance();
    if (!zr) return;
    // Indices start at 0: with three targets, reaching 0 sets target 1, and reaching 2 clears the
    // route.
    if (*index + 1 < *count) zr->SetRouteTarget(*index + 1);
    else zr->ClearRoute();
}
