/*
 * Assembles the driving controls in code out of scene objects, sprites, buttons and sliders. Small
 * helpers each make one piece; BuildShared joins them into the parts the on-screen variants have
 * in common, and each on-screen builder then adds its own controls. The builders store the made
 * objects in the input component's public fields, which is how the component gets hold of them.
 * Clicks on arrows and gears go straight to the input's handlers, while held controls get no click
 * handler here. The atlas must hold the sprite names from HudArt.
 */
#include "vehicle/hud/DrivingControlsPrefabs.h"

#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSprite.h"
#include "scene/Tag.h"
#include "vehicle/AxisPlayerInput.h"
#include "vehicle/ButtonPlayerInput.h"
#include "vehicle/GamepadPlayerInput.h"
#include "vehicle/TiltPlayerInput.h"
#include "vehicle/WheelPlayerInput.h"
#include "vehicle/hud/HudArt.h"
#include "vehicle/hud/HudPointer.h"

using namespace platform;
using Atlas = std::shared_ptr<UiAtlas>;
using Side = UiAnchor::Side;

namespace DrivingControlsPrefabs {

namespace {

// Layout in UI units (720 from the bottom of the screen to the top), offsets from the anchor.
constexpr Vec2 kSignalsOffset{0, -150};  // from the top edge
constexpr float kSignalSpacing = 110;
constexpr Vec2 kSignalSize{80, 80};
constexpr Vec2 kHornOffset{0, 80};       // from the bottom edge
constexpr float kHornSize = 120;
constexpr Vec2 kGearboxOffset{-340, 0};  // from the bottom-right corner
constexpr Vec2 kGearSize{76, 56};
constexpr float kGearFirstY = 50;
// Distance from one gear button to the next: at 56 high they leave a gap of 6. First gear is at 50
// + 62 = 112 and fifth at 50 + 5 * 62 = 360, with reverse below them at 50.
constexpr float kGearSpacing = 62;
constexpr int kForwardButtons = 5;
constexpr Vec2 kAccelOffset{-80, 130};   // from the bottom-right corner
// Equal to the pixel size HudArt draws this pedal at, as is kBrakeSize, so the ribs keep their
// proportions; change both places together.
constexpr Vec2 kAccelSize{100, 200};
constexpr Vec2 kBrakeOffset{-210, 95};
constexpr Vec2 kBrakeSize{140, 130};
constexpr Vec2 kSteerLeftOffset{110, 110};  // from the bottom-left corner
constexpr Vec2 kSteerRightOffset{290, 110};
constexpr Vec2 kSteerButtonSize{150, 150};
constexpr Vec2 kSteerSliderOffset{230, 90};
constexpr Vec2 kSteerSliderSize{360, 56};
constexpr Vec2 kAccelSliderOffset{-90, 210};
constexpr Vec2 kAccelSliderSize{56, 320};
constexpr float kThumbSize = 64;
constexpr Vec2 kWheelOffset{190, 190};
constexpr float kWheelSize = 280;
constexpr int kLabelSize = 26;

SceneObject* Node(SceneObject& parent, const std::string& name, Vec2 position = Vec2(0)) {
    SceneObject* o = parent.CreateChild(name);
    o->GetTransform().SetLocalPosition({position.x, position.y, 0});
    return o;
}

// The node itself is made at local zero, and UiAnchor gets the side and offset. Offsets point into
// the screen, so they are negative from the top or right edge.
SceneObject* Anchored(SceneObject& parent, const std::string& name, Side side, Vec2 offset) {
    SceneObject* o = Node(parent, name);
    o->AddComponent<UiAnchor>()->AnchorTo(side, offset);
    return o;
}

UiSprite* Sprite(SceneObject& o, const Atlas& atlas, const char* name, Vec2 size, int depth = 0) {
    auto* s = o.AddComponent<UiSprite>(atlas, name);
    s->SetSize(size);
    s->SetDepth(depth);
    return s;
}

UiLabel* Label(SceneObject& parent, const std::string& text, int depth) {
    auto* label = Node(parent, "Label")->AddComponent<UiLabel>(text, kLabelSize);
    label->SetColor(Color::White());
    label->SetDepth(depth);
    return label;
}

// An empty onClick adds no listener, so the object is still a button but its clicks call nothing
// by themselves.
UiButton* Button(SceneObject& o, std::function<void()> onClick) {
    auto* b = o.AddComponent<UiButton>();
    if (onClick) b->Clicked().Add(std::move(onClick));
    return b;
}

// A face with a label; the gear buttons and the semi-automatic indicators.
SceneObject* GearFace(SceneObject& parent, const Atlas& atlas, const std::string& name, Vec2 position,
                      const std::string& text, std::function<void()> onClick) {
    SceneObject* o = Node(parent, name, position);
    // Sliced, so the 96 by 72 picture fits the 76 by 56 face without squeezing its corners; the
    // label goes one depth up to stay in front.
    Sprite(*o, atlas, HudArt::kGearButton, kGearSize)->SetKind(UiSprite::Kind::Sliced);
    // Without a handler there is no UiButton at all, and the face is a plain indicator.
    if (onClick) Button(*o, std::move(onClick))->SetSprites(HudArt::kGearButton, "", "");
    Label(*o, text, 1);
    return o;
}

// A turn arrow: the arrow sprite is what the lamps colour; the plate behind shows the press.
SceneObject* Signal(SceneObject& parent, const Atlas& atlas, const std::string& name, float x, const char* sprite,
                    std::function<void()> onClick) {
    SceneObject* o = Node(parent, name, {x, 0});
    Sprite(*o, atlas, sprite, kSignalSize, 1);
    // The button's target is this plate and not the arrow, so press feedback doesn't overwrite the
    // lamp colour. At 1.25 times 80 the plate is 100 wide and shows round the arrow.
    UiSprite* plate = Sprite(*Node(*o, "Plate"), atlas, HudArt::kRoundPlate, kSignalSize * 1.25f);
    Button(*o, std::move(onClick))->SetTarget(plate);
    return o;
}

// A pedal or steering button that is held: its press listener is added by the variant.
SceneObject* HoldButton(SceneObject& parent, const Atlas& atlas, const std::string& name, Side side, Vec2 offset,
                        const char* sprite, Vec2 size) {
    SceneObject* o = Anchored(parent, name, side, offset);
    Sprite(*o, atlas, sprite, size);
    Button(*o, nullptr);
    return o;
}

UiSlider* Slider(SceneObject& parent, const Atlas& atlas, const std::string& name, Side side, Vec2 offset, Vec2 size,
                 UiSlider::Direction direction) {
    SceneObject* o = Anchored(parent, name, side, offset);
    Sprite(*o, atlas, HudArt::kTrack, size)->SetKind(UiSprite::Kind::Sliced);
    auto* slider = o->AddComponent<UiSlider>();
    slider->SetDirection(direction);
    SceneObject* thumb = Node(*o, "Thumb");
    Sprite(*thumb, atlas, HudArt::kThumb, Vec2(kThumbSize), 1);
    slider->SetThumb(thumb);
    // The starting value comes from the input class, so slider and input agree on what rest is.
    slider->SetValue(AxisPlayerInput::kRest);
    return slider;
}

// The variant's object: a panel over the world, inactive until the scene shows it.
template <class T>
T* Variant(SceneObject& parent, const std::string& name) {
    // T shares this object with the panel, so input->Object() is the root under which the builders
    // hang the controls.
    SceneObject* o = parent.CreateChild(name);
    o->AddComponent<UiPanel>()->SetDepth(kHudDepth);
    return o->AddComponent<T>();
}

// What every on-screen variant carries: the gearbox panels, the turn arrows and the horn.
void BuildShared(PlayerInput& input, const Atlas& atlas) {
    SceneObject& root = *input.Object();
    // The click handlers copy this raw pointer, so the input has to live as long as the buttons,
    // which hang under its own object.
    PlayerInput* in = &input;

    SceneObject* signals = Anchored(root, "Signals", Side::Top, kSignalsOffset);
    input.DirLeft = Signal(*signals, atlas, "DirLeft", -kSignalSpacing, HudArt::kArrowLeft, [in] { in->OnDirLeft(); });
    input.DirRight = Signal(*signals, atlas, "DirRight", kSignalSpacing, HudArt::kArrowRight, [in] { in->OnDirRight(); });

    SceneObject* horn = Anchored(root, "Horn", Side::Bottom, kHornOffset);
    Sprite(*horn, atlas, HudArt::kRoundPlate, Vec2(kHornSize));
    Button(*horn, nullptr);
    Sprite(*Node(*horn, "Icon"), atlas, HudArt::kHorn, Vec2(kHornSize * 0.6f), 1);
    input.Horn = horn;

    SceneObject* boxes = Anchored(root, "Gearboxes", Side::BottomRight, kGearboxOffset);
    SceneObject* automatic = Node(*boxes, "Automatic");
    GearFace(*automatic, atlas, "Mode", {0, kGearFirstY}, "AUTO", nullptr);

    SceneObject* semi = Node(*boxes, "SemiAuto");
    input.SemiautoReverse = GearFace(*semi, atlas, "Reverse", {0, kGearFirstY}, "R", [in] { in->OnReverse(); });
    input.SemiautoDrive = GearFace(*semi, atlas, "Drive", {0, kGearFirstY + kGearSpacing}, "D", [in] { in->OnDrive(); });

    SceneObject* manual = Node(*boxes, "Manual");
    // Tags count from 0 while labels count from 1: the button labelled 3 has tag 2 and sits at 50
    // + 62 * 3 = 236. OnGear takes no argument and these buttons share it with reverse, so the tag
    // is what tells them apart.
    for (int i = 0; i < kForwardButtons; ++i) {
        SceneObject* gear = GearFace(*manual, atlas, "Gear" + std::to_string(i + 1),
                                     {0, kGearFirstY + kGearSpacing * (i + 1)}, std::to_string(i + 1), [in] { in->OnGear(); });
        gear->AddComponent<Tag>()->IntValue = i;
        input.Gears.push_back(gear);
    }
    SceneObject* reverse = GearFace(*manual, atlas, "Reverse", {0, kGearFirstY}, "R", [in] { in->OnGear(); });
    // Reverse is tagged -1 and added last, so in a freshly made input Gears[0] to Gears[4] are the
    // forward buttons and Gears[5] is reverse.
    reverse->AddComponent<Tag>()->IntValue = -1;
    input.Gears.push_back(reverse);

    // The order fixes each panel's index: 0 automatic, 1 semi-automatic, 2 manual. Code that picks
    // a panel by index depends on it.
    input.Gearboxes = {automatic, semi, manual};
    // No gearbox panel shows until one is switched on.
    for (auto& panel : input.Gearboxes) panel->SetActive(false);
}

}  // namespace

AxisPlayerInput* BuildAxis(SceneObject& parent, const Atlas& atlas) {
    // Named, so the batch stays open until the function returns and covers the whole build; a
    // nameless temporary would end on this line.
    Runtime::Batch batch(Runtime::Current());
    auto* input = Variant<AxisPlayerInput>(parent, "AxisInput");
    BuildShared(*input, atlas);
    UiSlider* steer = Slider(*input->Object(), atlas, "Steering", Side::BottomLeft, kSteerSliderOffset,
                             kSteerSliderSize, UiSlider::Direction::Horizontal);
    UiSlider* accel = Slider(*input->Object(), atlas, "Accelerator", Side::BottomRight, kAccelSliderOffset,
                             kAccelSliderSize, UiSlider::Direction::Vertical);
    input->Steering = steer;
    input->Accelerator = accel;
    input->SteerObject = steer->Object();
    input->AccelObject = accel->Object();
    return input;
}

ButtonPlayerInput* BuildButtons(SceneObject& parent, const Atlas& atlas) {
    Runtime::Batch batch(Runtime::Current());
    auto* input = Variant<ButtonPlayerInput>(parent, "ButtonInput");
    BuildShared(*input, atlas);
    SceneObject& o = *input->Object();
    input->SteerLeftObject =
        HoldButton(o, atlas, "SteerLeft", Side::BottomLeft, kSteerLeftOffset, HudArt::kArrowLeft, kSteerButtonSize);
    input->SteerRightObject =
        HoldButton(o, atlas, "SteerRight", Side::BottomLeft, kSteerRightOffset, HudArt::kArrowRight, kSteerButtonSize);
    input->AccelObject = HoldButton(o, atlas, "Accelerate", Side::BottomRight, kAccelOffset, HudArt::kAccelPedal, kAccelSize);
    input->BrakeObject = HoldButton(o, atlas, "Brake", Side::BottomRight, kBrakeOffset, HudArt::kBrakePedal, kBrakeSize);
    return input;
}

TiltPlayerInput* BuildTilt(SceneObject& parent, const Atlas& atlas) {
    Runtime::Batch batch(Runtime::Current());
    auto* input = Variant<TiltPlayerInput>(parent, "TiltInput");
    BuildShared(*input, atlas);
    SceneObject& o = *input->Object();
    // Pedals are the sole addition: this variant puts no steering control on the screen.
    input->AccelObject = HoldButton(o, atlas, "Accelerate", Side::BottomRight, kAccelOffset, HudArt::kAccelPedal, kAccelSize);
    input->BrakeObject = HoldButton(o, atlas, "Brake", Side::BottomRight, kBrakeOffset, HudArt::kBrakePedal, kBrakeSize);
    return input;
}

WheelPlayerInput* BuildWheel(SceneObject& parent, const Atlas& atlas) {
    Runtime::Batch batch(Runtime::Current());
    auto* input = Variant<WheelPlayerInput>(parent, "WheelInput");
    BuildShared(*input, atlas);
    SceneObject& o = *input->Object();
    SceneObject* wheel = Anchored(o, "Wheel", Side::BottomLeft, kWheelOffset);
    Sprite(*wheel, atlas, HudArt::kWheel, Vec2(kWheelSize));
    // WheelPlayerInput::OnStarted looks for this HudPointer and puts its press and drag handlers
    // in it.
    wheel->AddComponent<HudPointer>();
    input->WheelObject = wheel;
    input->AccelObject = HoldButton(o, atlas, "Accelerate", Side::BottomRight, kAccelOffset, HudArt::kAccelPedal, kAccelSize);
    input->BrakeObject = HoldButton(o, atlas, "Brake", Side::BottomRight, kBrakeOffset, HudArt::kBrakePedal, kBrakeSize);
    return input;
}

GamepadPlayerInput* BuildGamepad(Scene& scene) {
    // No atlas, panel or BuildShared here, so the gearbox, signal and horn fields are left as the
    // input itself sets them.
    return scene.CreateObject("__gamepad__")->AddComponent<GamepadPlayerInput>();
}

}  // namespace DrivingControlsPrefabs
