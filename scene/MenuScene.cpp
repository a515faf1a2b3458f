/*
 * Registers the menu scene and assembles it in code. BuildMenu sets up services and render
 * settings first, then the camera and garage set, the main object, the pages, the links between
 * them, the overlays and dialogs, and last the component that runs the menu. Camera flights are
 * shared by pointer: the page a flight leaves from, the page it leads to and the component on the
 * main object can hold the same animator. No page is opened here; MenuGameManager does that once
 * the scene is running.
 */
#include "scene/MenuScene.h"

#include "data/APIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiKeyNavigator.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VolumeTween.h"
#include "publisher/PublisherPrefabs.h"
#include "scene/ExitGameSheet.h"
#include "scene/LoadLevelSheet.h"
#include "scene/MenuCameraPaths.h"
#include "scene/MenuGameManager.h"
#include "scene/MenuGarageSet.h"
#include "scene/MenuSounds.h"
#include "scene/Sheet_913_manager.h"
#include "ui/AccessoriesSheet.h"
#include "ui/AccessorySheet.h"
#include "ui/BuyFuelUI.h"
#include "ui/ControlsSheet.h"
#include "platform/paths/PathAnimator.h"
#include "ui/DialogPrefabs.h"
#include "ui/KVNotification.h"
#include "ui/ModalDialog.h"
#include "ui/FuelHelpDialogPrefabs.h"
#include "ui/GarageSheet.h"
#include "ui/MenuSheetManager.h"
#include "ui/OptionsSheet.h"
#include "ui/PaintsSheet.h"
#include "ui/PowertrainSheet.h"
#include "ui/ProfileSheet.h"
#include "ui/RateDialogPrefab.h"
#include "ui/RateUI.h"
#include "ui/SelectSaveSheet.h"
#include "ui/VehiclesSheet.h"
#include "ui/WelcomeSheet.h"
#include "ui/WheelsSheet.h"
#include "ui/menu/MenuPages.h"

using platform::Color;
using platform::SceneObject;

namespace {

// The clear overlay uses this depth and the black one the next, so the two panels never share a
// depth.
constexpr int kOverlayDepth = 95;
const Color kClear{0.10f, 0.11f, 0.13f, 1};

// Fills paths as well as returning the camera, because the animators are added to the camera's own
// object.
platform::Camera* BuildCamera(platform::Scene& scene, MenuCameraPaths& paths) {
    SceneObject* eye = scene.CreateObject("MenuCamera");
    auto* camera = eye->AddComponent<platform::Camera>();
    // MenuGameManager looks the camera up through Camera::Main(), and on nearly square screens
    // replaces the 55 degrees below with 75.
    camera->SetMain(true);
    camera->SetNearClip(0.1f);
    camera->SetFarClip(120);
    camera->SetFieldOfView(55);
    camera->SetClearColor(kClear);
    eye->AddComponent<platform::AudioListener>();
    paths = MenuCameraPaths::Build(*eye);
    return camera;
}

// A full-screen overlay panel with its alpha tween; the black one is opaque.
platform::AlphaTween* BuildOverlay(SceneObject& ui, const char* name, int depth, bool black) {
    SceneObject* o = ui.CreateChild(name);
    o->AddComponent<platform::UiPanel>()->SetDepth(depth);
    auto* tween = o->AddComponent<platform::AlphaTween>();
    // Both tweens end at 0. The black one therefore fades from opaque to clear, while the other
    // has 0 at both ends as built.
    tween->SetFrom(black ? 1.0f : 0.0f);
    tween->SetTo(0);
    tween->SetRealTime(true);
    SceneObject* cover = o->CreateChild("Cover");
    auto* sprite = cover->AddComponent<platform::UiSprite>();
    sprite->SetColor(black ? Color::Black() : Color(0, 0, 0, 0));
    // Only the black cover takes pointer input; the clear one lets it through to the pages.
    sprite->SetBlocksPointer(black);
    cover->AddComponent<platform::UiAnchor>()->StretchTo();
    // Switched off once it is complete, so neither overlay is active when the scene starts.
    o->SetActive(false);
    return tween;
}

// The garage and its shop pages: the lists come back to the garage, the accessory list to the
// slots; wheels and accessories are camera flights away.
void LinkGarage(GarageSheet& garage, VehiclesSheet& vehicles, PowertrainSheet& powertrain, PaintsSheet& paints,
                WheelsSheet& wheels, AccessoriesSheet& accessories, AccessorySheet& accessory,
                const MenuCameraPaths& paths) {
    garage.VehiclesSheet = &vehicles;
    garage.PowerTrain = &powertrain;
    garage.Paints = &paints;
    garage.Wheels = &wheels;
    garage.Accessories = &accessories;
    // The wheels and accessories pages get these same animators as PrevAnim_ below, so the way
    // back runs along the path that was flown in.
    garage.ToWheelsAnim_ = paths.garageToWheels;
    garage.ToAccessoriesAnim_ = paths.garageToAccessories;
    // The element type is written out because the five pointers have different types and share
    // only the base class. The single accessory page is left out, as it goes back to the slots
    // instead.
    for (BVKMenuSheet* list : std::initializer_list<BVKMenuSheet*>{&vehicles, &powertrain, &paints, &wheels, &accessories})
        list->PrevSheet = &garage;
    vehicles.Garage = &garage;
    powertrain.Garage = &garage;
    paints.Garage = &garage;
    wheels.Garage = &garage;
    accessory.Garage = &garage;
    wheels.PrevAnim_ = paths.garageToWheels;
    accessories.PrevAnim_ = paths.garageToAccessories;
    accessories.Accessory = &accessory;
    accessory.PrevSheet = &accessories;
}

// The company page is a flight away from the welcome page; the saved-game choice opens over it.
void LinkProfile(WelcomeSheet& welcome, ProfileSheet& profile, SelectSaveSheet& selectSave, GarageSheet& garage,
                 const MenuCameraPaths& paths) {
    welcome.ProfileSheet = &profile;
    welcome.ProfileAnim_ = paths.welcomeToProfile;
    profile.PrevSheet = &welcome;
    profile.PrevAnim_ = paths.welcomeToProfile;
    profile.Garage = &garage;
    profile.SelectSave = &selectSave;
    // Next and previous are the same page, so the choice returns to the company page whether the
    // player goes on or back.
    selectSave.NextSheet = &profile;
    selectSave.PrevSheet = &profile;
    selectSave.Garage = &garage;
}

// The fuel dialog in its menu form: the welcome page's refill opens it and it buys through the page.
void BuildFuelDialog(SceneObject& ui, WelcomeSheet& welcome) {
    BuyFuelUI* dialog = FuelHelpDialogPrefabs::BuildBuyFuelUI(ui);
    dialog->welcomesheet_ = &welcome;
    // The page stores this function, so it captures a Ref and checks it at each call instead of
    // keeping a bare pointer to the dialog.
    platform::Ref<BuyFuelUI> target(dialog);
    welcome.ShowFuelDialog = [target](float tank, float fuel, float price, int32_t adValue) {
        if (BuyFuelUI* d = target.Get()) d->Show(tank, fuel, price, adValue, true);
    };
}

// The order matters: the flights need the camera, the links need the finished pages and flights,
// and the menu component is given objects from all the earlier steps.
void BuildMenu(platform::Scene& scene) {
    PublisherPrefabs::AddTo(scene);
    platform::Runtime& runtime = platform::Runtime::Current();
    // Provided only when the runtime has none, so entering the menu again keeps the system already
    // in place.
    if (!runtime.Get<platform::UiSystem>()) runtime.Provide<platform::UiSystem>(std::make_unique<platform::UiSystem>());
    platform::PhysicsWorld::Require(runtime);
    // The game's dialogs keep the keyboard from the pages while they are up.
    platform::UiKeyNavigator::SetKeyboardElsewhere(&ModalDialog::KeyboardTaken);
    // Without a renderer the look is simply not set. The settings are held by reference, so these
    // writes go straight to the renderer.
    if (platform::Renderer* renderer = platform::Renderer::Current()) {
        platform::RenderSettings& look = renderer->Settings();
        look.ambient = Color(0.36f, 0.37f, 0.40f, 1);
        look.fog = false;
    }

    // A local holder is enough: the pages and the flights component copy the animator pointers out
    // of it, not its address.
    MenuCameraPaths paths;
    BuildCamera(scene, paths);
    MenuGarageSet set = MenuGarageSet::Build(scene);

    SceneObject* main = scene.CreateObject("_GameManager_");
    main->AddComponent<APIManager>();
    auto* music = main->AddComponent<platform::AudioSource>(MenuSounds::Music());
    music->SetGroup(platform::AudioGroup::Music);
    music->SetLoop(true);
    // Playback begins silent, and the tween below brings the volume up.
    music->SetVolume(0);
    music->SetPlayOnEnable(true);
    // Must be on the main object, because MenuGameManager finds it there by type to start the
    // fade. The loading and exit pages get the same tween further down.
    auto* musicFade = main->AddComponent<platform::VolumeTween>();
    musicFade->SetFrom(0);
    musicFade->SetTo(1);
    musicFade->SetRealTime(true);
    auto* flights = main->AddComponent<Sheet_913_manager>();
    flights->WelcomeToGaragePath = paths.welcomeToGarage;
    flights->welcomeToProfilePath = paths.welcomeToProfile;
    flights->WelcomeToOptionsPath = paths.welcomeToOptions;
    flights->GarageToWheelsPath = paths.garageToWheels;
    flights->GarageToAcessoriesPath = paths.garageToAccessories;

    SceneObject& ui = *DialogPrefabs::BuildUiRoot(scene, "MenuUI")->Object();
    // MenuGameManager searches below this object for the pages to initialize, so a page built
    // elsewhere would not receive its references.
    SceneObject* sheets = ui.CreateChild("Sheets");
    auto* manager = sheets->AddComponent<MenuSheetManager>();
    WelcomeSheet* welcome = MenuPages::BuildWelcome(*sheets);
    MenuPages::BuildLevelSelect(*welcome);
    GarageSheet* garage = MenuPages::BuildGarage(*sheets);
    VehiclesSheet* vehicles = MenuPages::BuildVehicles(*sheets);
    PowertrainSheet* powertrain = MenuPages::BuildPowertrain(*sheets);
    PaintsSheet* paints = MenuPages::BuildPaints(*sheets);
    WheelsSheet* wheels = MenuPages::BuildWheels(*sheets);
    AccessoriesSheet* accessories = MenuPages::BuildAccessories(*sheets);
    AccessorySheet* accessory = MenuPages::BuildAccessory(*sheets);
    OptionsSheet* options = MenuPages::BuildOptions(*sheets);
    ControlsSheet* controls = MenuPages::BuildControls(*sheets);
    LoadLevelSheet* loading = MenuPages::BuildLoading(*sheets);
    ExitGameSheet* exit = MenuPages::BuildExit(*sheets);
    ProfileSheet* profile = MenuPages::BuildProfile(*sheets);
    SelectSaveSheet* selectSave = MenuPages::BuildSelectSave(*sheets);

    // Linking waits until all the pages exist, since they refer to each other in both directions:
    // welcome leads to the garage and the garage back to welcome.
    welcome->Garage = garage;
    welcome->GarageAnim_ = paths.welcomeToGarage;
    welcome->OptionsSheet = options;
    welcome->Controls = controls;
    welcome->Loadlevel = loading;
    welcome->ExitGame = exit;
    garage->PrevSheet = welcome;
    garage->PrevAnim_ = paths.welcomeToGarage;
    // Has to be set before MenuGameManager starts, as its OnStarted asks the garage page to spawn
    // the truck.
    garage->VehicleSpawnLocation = set.vehicleSpot;
    LinkGarage(*garage, *vehicles, *powertrain, *paints, *wheels, *accessories, *accessory, paths);
    LinkProfile(*welcome, *profile, *selectSave, *garage, paths);
    options->PrevSheet = welcome;
    options->PrevAnim_ = paths.welcomeToOptions;
    // The controls page gets a way back but no flight here, unlike the garage and options pages.
    controls->PrevSheet = welcome;
    controls->Loadlevel = loading;
    loading->MenuVolume = musicFade;
    exit->MenuVolume = musicFade;

    manager->Overlay = BuildOverlay(ui, "Overlay", kOverlayDepth, false);
    // Built at depth 96, one step above the clear overlay.
    manager->BlackOverlay = BuildOverlay(ui, "BlackOverlay", kOverlayDepth + 1, true);
    welcome->Rate = RateDialogPrefab::Build(ui);
    BuildFuelDialog(ui, *welcome);
    DialogPrefabs::BuildMessageBox(ui);
    manager->Notification = DialogPrefabs::BuildNotificationBar(ui, ENotificationPlacement::eBottom);

    // Added after APIManager and the music fade, which it fetches from this same object when it
    // starts. The references are assigned only after AddComponent, so OnCreated must not use them;
    // it just obtains the catalogue, and OnStarted is the first to read them.
    auto* menu = main->AddComponent<MenuGameManager>();
    menu->SheetManager = manager;
    menu->Sheets = sheets;
    menu->Welcome = welcome;
    menu->Garage = garage;
}

}  // namespace

// Hands over the function without calling it, so registering builds nothing.
void RegisterMenuScene(platform::SceneManager& scenes) { scenes.Register(kMenuSceneName, BuildMenu); }
