#include "ui/GpsMenuPrefab.h"

#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiSprite.h"
#include "scene/Tag.h"
#include "ui/SimpleGPSUI.h"

using namespace platform;

namespace {

constexpr int kDepth = 85;
constexpr float kFadeSeconds = 0.25f;
const Color kScreenDim{0, 0, 0, 0.55f};
const Color kPanel{0.12f, 0.14f, 0.18f, 0.96f};
const Color kRouteButton{0.17f, 0.33f, 0.55f, 1};
const Color kFuelButton{0.62f, 0.42f, 0.12f, 1};
const Color kCloseButton{0.32f, 0.33f, 0.37f, 1};
constexpr Vec2 kPanelSize{640, 470};
constexpr Vec2 kWideButton{560, 84};

UiLabel* Label(SceneObject& parent, const std::string& name, const std::string& text, int size, Vec2 at,
               UiLabel::HAlign align = UiLabel::HAlign::Center) {
    SceneObject* o = parent.CreateChild(name);
    o->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* label = o->AddComponent<UiLabel>(text, size);
    label->SetColor(Color::White());
    label->SetAlignment(align);
    label->SetPivot(align == UiLabel::HAlign::Left ? Vec2(0, 0.5f) : Vec2(0.5f));
    label->SetDepth(3);
    return label;
}

UiButton* Button(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, const Color& color) {
    SceneObject* o = parent.CreateChild(name);
    o->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* back = o->AddComponent<UiSprite>();
    back->SetSize(size);
    back->SetColor(color);
    back->SetDepth(1);
    auto* button = o->AddComponent<UiButton>();
    button->SetNormalColor(color);
    return button;
}

// A wide button with a logo on its left and a label beside it.
SimpleGPSUI::RouteButton RouteButton(SceneObject& parent, const std::string& name, Vec2 at) {
    SimpleGPSUI::RouteButton b;
    UiButton* button = Button(parent, name, at, kWideButton, kRouteButton);
    b.button = button;
    SceneObject* logo = button->Object()->CreateChild("Logo");
    logo->GetTransform().SetLocalPosition({-kWideButton.x / 2 + 46, 0, 0});
    auto* sprite = logo->AddComponent<UiSprite>();
    sprite->SetSize({60, 60});
    sprite->SetDepth(2);
    b.logo = sprite;
    UiLabel* label = Label(*button->Object(), "Label", "", 26, {-kWideButton.x / 2 + 92, 0}, UiLabel::HAlign::Left);
    label->SetOverflow(UiLabel::Overflow::Shrink);
    label->SetSize({kWideButton.x - 110, 40});
    b.label = label;
    b.tag = button->Object()->AddComponent<Tag>();
    return b;
}

}  // namespace

SimpleGPSUI* BuildGpsMenu(SceneObject& parent) {
    Runtime::Batch batch(Runtime::Current());
    SceneObject* menu = parent.CreateChild("SimpleGPS");
    menu->AddComponent<UiPanel>()->SetDepth(kDepth);
    auto* tween = menu->AddComponent<AlphaTween>();
    tween->SetFrom(0);
    tween->SetTo(1);
    tween->SetDuration(kFadeSeconds);
    tween->SetRealTime(true);

    SceneObject* dim = menu->CreateChild("Dim");
    auto* dimSprite = dim->AddComponent<UiSprite>();
    dimSprite->SetColor(kScreenDim);
    dimSprite->SetBlocksPointer(true);
    dim->AddComponent<UiAnchor>()->StretchTo();
    SceneObject* frame = menu->CreateChild("Frame");
    auto* back = frame->AddComponent<UiSprite>();
    back->SetSize(kPanelSize);
    back->SetColor(kPanel);
    back->SetBlocksPointer(true);
    Label(*frame, "Title", "GPS", 32, {0, 195});

    auto* gps = menu->AddComponent<SimpleGPSUI>();
    Ref<SimpleGPSUI> self(gps);
    SceneObject* withJob = frame->CreateChild("HasJob");
    Label(*withJob, "Caption", "Route to the job's destination", 20, {0, 150});
    gps->HasJobBtn = withJob;
    gps->JobButton = RouteButton(*withJob, "JobButton", {0, 95});
    gps->JobButton.button->Clicked().Add([self] {
        if (SimpleGPSUI* g = self.Get()) g->OnNavigateJob();
    });
    SceneObject* noJob = frame->CreateChild("NoJob");
    Label(*noJob, "Caption", "Route to a cargo centre", 20, {0, 150});
    gps->NoJobBtn = noJob;
    for (int i = 0; i < 2; ++i) {
        gps->PUs[static_cast<size_t>(i)] = RouteButton(*noJob, "PickUp" + std::to_string(i), {0, 95 - 96.0f * i});
        gps->PUs[static_cast<size_t>(i)].button->Clicked().Add([self, i] {
            if (SimpleGPSUI* g = self.Get()) g->OnNavigatePU(i);
        });
    }

    UiButton* fuel = Button(*frame, "FuelButton", {0, -110}, kWideButton, kFuelButton);
    Label(*fuel->Object(), "Label", "Route to the nearest fuel station", 26, {0, 0});
    fuel->Clicked().Add([self] {
        if (SimpleGPSUI* g = self.Get()) g->OnNavigateFuel();
    });
    gps->FuelButton = fuel;
    UiButton* close = Button(*frame, "CloseButton", {0, -192}, {220, 60}, kCloseButton);
    Label(*close->Object(), "Label", "Close", 26, {0, 0});
    close->Clicked().Add([self] {
        if (SimpleGPSUI* g = self.Get()) g->OnCancel();
    });
    gps->CancelBtn = close;
    gps->CancelButton = close;
    menu->SetActive(false);
    return gps;
}
