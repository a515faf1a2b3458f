/*
 * Builds the whole driving HUD in code under one UI root. Small helpers create anchored groups,
 * labels and buttons; Build lays them out group by group, then hands the references to a
 * GameMenuHelper, through which other code reaches the widgets. The dialogs come from their own
 * prefab builders and hang under the same root. Within a group, depth decides what is drawn on
 * top: backs lowest, then faces and fills, then text.
 */
#include "scene/DrivingHud.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSprite.h"
#include "scene/GameMenuHelper.h"
#include "ui/DialogPrefabs.h"
#include "ui/GpsMenuPrefab.h"
#include "ui/SimpleGPSUI.h"
#include "ui/QuitConfirmPrefab.h"
#include "ui/QuitConfirmUI.h"
#include "ui/BuyFuelUI.h"
#include "ui/FuelHelpDialogPrefabs.h"
#include "ui/HelpUI.h"
#include "ui/JobDialogPrefabs.h"
#include "ui/JobDestinationUI.h"
#include "ui/RewardUI.h"

using namespace platform;

namespace {

const Color kPanel{0, 0, 0, 0.45f};
const Color kFuelTrack{0.12f, 0.12f, 0.14f, 0.85f};
const Color kFuelFill{0.96f, 0.62f, 0.12f, 1};
const Color kButtonBack{0.15f, 0.17f, 0.21f, 0.85f};

// Makes an empty group pinned to a side of the screen. Children placed under it use positions
// relative to that anchor, so moving a group takes one changed offset.
SceneObject* Anchored(SceneObject& parent, const std::string& name, UiAnchor::Side side, Vec2 offset) {
    SceneObject* o = parent.CreateChild(name);
    o->AddComponent<UiAnchor>()->AnchorTo(side, offset);
    return o;
}

UiLabel* Label(SceneObject& parent, const std::string& name, const std::string& text, int size, Vec2 at,
               UiLabel::HAlign align = UiLabel::HAlign::Center) {
    SceneObject* o = parent.CreateChild(name);
    o->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* label = o->AddComponent<UiLabel>(text, size);
    label->SetColor(Color::White());
    label->SetAlignment(align);
    // The pivot follows the alignment, so the given position is the text's left edge, right edge
    // or middle, and a changing text grows away from that point.
    label->SetPivot(align == UiLabel::HAlign::Left ? Vec2(0, 0.5f) : align == UiLabel::HAlign::Right ? Vec2(1, 0.5f) : Vec2(0.5f));
    label->SetDepth(2);
    return label;
}

// Stacks a white back, a darker face and a caption on depths 1, 2 and 3. The UiButton sits on the
// object with the back, which has the full size; the returned button's object is therefore also
// the parent for extra labels.
UiButton* Button(SceneObject& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size) {
    SceneObject* o = parent.CreateChild(name);
    o->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* back = o->AddComponent<UiSprite>();
    back->SetSize(size);
    back->SetColor(Color::White());
    back->SetDepth(1);
    auto* button = o->AddComponent<UiButton>();
    button->SetNormalColor(Color::White());
    SceneObject* face = o->CreateChild("Face");
    auto* faceSprite = face->AddComponent<UiSprite>();
    // The face is 6 smaller in both directions, which lets the white back show as a rim 3 wide: a
    // 130 by 70 button has a face of 124 by 64.
    faceSprite->SetSize(size - Vec2(6));
    faceSprite->SetColor(kButtonBack);
    faceSprite->SetDepth(2);
    // Label gives depth 2, the same as the face, so the caption is lifted to 3 to stay readable on
    // it.
    Label(*o, "Label", text, 22, {0, 0})->SetDepth(3);
    return button;
}

}  // namespace

DrivingHud DrivingHud::Build(Scene& scene) {
    // Lives until Build returns, so all objects, components and helper references below are made
    // within one batch.
    Runtime::Batch batch(Runtime::Current());
    DrivingHud hud;
    UiRoot* root = DialogPrefabs::BuildUiRoot(scene, "HUD");
    SceneObject& ui = *root->Object();
    hud.root = &ui;
    SceneObject* holder = ui.CreateChild("GameMenuHelper");

    // Funds, top left.
    SceneObject* funds = Anchored(ui, "Funds", UiAnchor::Side::TopLeft, {120, -40});
    auto* fundsBack = funds->AddComponent<UiSprite>();
    fundsBack->SetSize({200, 48});
    fundsBack->SetColor(kPanel);
    UiLabel* fundsLabel = Label(*funds, "Value", "0", 28, {0, 0});
    // The tween goes on the label's own object, because users of GameMenuHelper::Funds look for it
    // there. It shrinks the number from 1.3 times its size back to normal in 0.3 seconds.
    auto* pulse = fundsLabel->Object()->AddComponent<ScaleTween>();
    pulse->SetFrom(Vec3(1.3f));
    pulse->SetTo(Vec3(1));
    pulse->SetDuration(0.3f);

    // Fuel gauge below it: the slider has no widget of its own, so it takes no touches.
    SceneObject* gauge = Anchored(ui, "FuelGauge", UiAnchor::Side::TopLeft, {120, -96});
    auto* gaugeBack = gauge->AddComponent<UiSprite>();
    gaugeBack->SetSize({200, 40});
    gaugeBack->SetColor(kPanel);
    Label(*gauge, "Caption", "FUEL", 18, {-92, 0}, UiLabel::HAlign::Left);
    SceneObject* slider = gauge->CreateChild("Slider");
    // Track and fill both start at the slider's origin and run 118 to the right, so they cover x
    // -30 to 88 of the gauge, clear of the caption on the left.
    slider->GetTransform().SetLocalPosition({-30, 0, 0});
    SceneObject* track = slider->CreateChild("Track");
    auto* trackSprite = track->AddComponent<UiSprite>();
    trackSprite->SetPivot({0, 0.5f});
    trackSprite->SetSize({118, 16});
    trackSprite->SetColor(kFuelTrack);
    trackSprite->SetDepth(1);
    SceneObject* fill = slider->CreateChild("Fill");
    auto* fillSprite = fill->AddComponent<UiSprite>();
    // Pivot and size must match the track's: a full gauge then covers it exactly, and a partly
    // filled one starts at the same left edge.
    fillSprite->SetPivot({0, 0.5f});
    fillSprite->SetSize({118, 16});
    fillSprite->SetKind(UiSprite::Kind::Filled);
    fillSprite->SetColor(kFuelFill);
    fillSprite->SetDepth(2);
    auto* fuel = slider->AddComponent<UiSlider>();
    fuel->SetForeground(fillSprite);
    // Shows a full tank until the truck sets the real level.
    fuel->SetValue(1);

    // The pause button, right of the funds.
    SceneObject* pause = Anchored(ui, "Pause", UiAnchor::Side::TopLeft, {290, -40});
    UiButton* exit = Button(*pause, "ExitButton", "PAUSE", {0, 0}, {120, 48});

    // Frame-rate read-out, under the minimap (which sits under the fuel gauge); shown only when
    // asked for.
    SceneObject* rate = Anchored(ui, "FrameRate", UiAnchor::Side::TopLeft, {24, -356});
    UiLabel* rateLabel = Label(*rate, "Stats", "", 18, {0, 0}, UiLabel::HAlign::Left);
    // It is the label's object that is switched off, not the anchored group, so showing the
    // read-out means activating the object of hud.frameRate.
    rateLabel->Object()->SetActive(false);

    // Route distance, top right (empty until a route is set).
    SceneObject* route = Anchored(ui, "Route", UiAnchor::Side::TopRight, {-110, -40});
    UiLabel* routeLabel = Label(*route, "Distance", "", 26, {0, 0});

    // Development read-out, top centre.
    SceneObject* debug = Anchored(ui, "Debug", UiAnchor::Side::Top, {0, -30});
    UiLabel* debugLabel = Label(*debug, "Cell", "", 20, {0, 0});

    // Buttons, top right under the route distance: the bottom of the screen is the driving
    // controls'.
    SceneObject* buttons = Anchored(ui, "Buttons", UiAnchor::Side::TopRight, {-90, -100});
    // The camera button is the group's origin. Cruise and lights follow below in steps of 84,
    // leaving 14 between buttons 70 high; GPS stands 144 to the left, leaving the same 14 beside a
    // width of 130.
    UiButton* camera = Button(*buttons, "DriverCamera", "CAM", {0, 0}, {130, 70});
    // A child of the button itself, so it moves and hides with it; the offset puts the number up
    // and right of the caption.
    UiLabel* cameraName = Label(*camera->Object(), "Number", "1", 18, {48, 22});
    // Above the button's caption, which is at depth 3.
    cameraName->SetDepth(4);
    UiButton* cruise = Button(*buttons, "CruiseControl", "CRUISE", {0, -84}, {130, 70});
    UiButton* lights = Button(*buttons, "Headlights", "LIGHTS", {0, -168}, {130, 70});
    UiButton* gps = Button(*buttons, "GPS", "GPS", {-144, 0}, {130, 70});

    // GameMenuHelper::OnCreated clears old click handlers only on references that are set when it
    // runs, so keep these assignments inside the batch. DevCompleteMission is not assigned here
    // and stays empty.
    auto* helper = holder->AddComponent<GameMenuHelper>();
    helper->Funds = fundsLabel;
    helper->Fuel = fuel;
    helper->RouteDistance = routeLabel;
    helper->Debug = debugLabel;
    helper->DriverCamera = camera;
    helper->CameraName = cameraName;
    helper->CruiseControl = cruise;
    helper->Headlights = lights;
    helper->GPS = gps;
    // The helper keeps the panel as a plain object, for showing and hiding, and its buttons one by
    // one, so users of the helper need not know QuitConfirmUI.
    QuitConfirmUI* quit = QuitConfirmPrefab::Build(ui);
    helper->ExitButton = exit;
    helper->QuitConfirm = quit->Object();
    helper->QuitNo = quit->NoButton;
    helper->QuitYes = quit->YesButton;
    helper->QuitApp = quit->QuitButton;
    helper->HelpButton = quit->HelpButton;
    hud.helper = helper;
    hud.frameRate = rateLabel;

    // Held as a plain Component, so a user has to cast it to reach the GPS menu's own members.
    helper->SimpleGPS = BuildGpsMenu(ui);

    helper->Trailer = JobDialogPrefabs::BuildTrailerButton(ui);
    helper->JobDest = JobDialogPrefabs::BuildJobDestinationUI(ui);
    helper->Reward = JobDialogPrefabs::BuildRewardUI(ui);
    helper->FuelBtn = FuelHelpDialogPrefabs::BuildFuelButton(ui);
    helper->BuyFuel = FuelHelpDialogPrefabs::BuildBuyFuelUI(ui);
    helper->Help = FuelHelpDialogPrefabs::BuildHelpUI(ui);
    // Of these last three pieces only the notification bar is handed back to the caller; the
    // overlay and the message box are built without keeping a reference here.
    DialogPrefabs::BuildOverlay(ui);
    DialogPrefabs::BuildMessageBox(ui);
    hud.notification = DialogPrefabs::BuildNotificationBar(ui, ENotificationPlacement::eTop);
    return hud;
}
