/*
 * Builds the GPS dialog on a modal frame: a group with one route button for the job, a group with
 * two for cargo centres, and the fuel and close buttons below. The two groups have their captions
 * and first buttons in the same places, so they can be shown only one at a time; SimpleGPSUI gets
 * both as HasJobBtn and NoJobBtn. Clicks reach that component through a Ref, and the box is
 * switched off once all is wired.
 */
#include "ui/GpsMenuPrefab.h"

#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "scene/Tag.h"
#include "ui/CompanyLogos.h"
#include "ui/DialogPrefabs.h"
#include "ui/SimpleGPSUI.h"

using namespace platform;

namespace {

const Color kRouteButton{0.17f, 0.33f, 0.55f, 1};
const Color kFuelButton{0.62f, 0.42f, 0.12f, 1};
constexpr Vec2 kPanelSize{640, 470};
constexpr Vec2 kWideButton{560, 84};

// A wide button with a logo on its left and its label beside it.
SimpleGPSUI::RouteButton RouteButton(SceneObject& parent, const std::string& name, Vec2 at,
                                     const std::shared_ptr<UiAtlas>& logos) {
    SimpleGPSUI::RouteButton b;
    UiButton* button = DialogPrefabs::AddButton(parent, name, "", at, kWideButton, kRouteButton);
    b.button = button;
    SceneObject* logo = button->Object()->CreateChild("Logo");
    // Measured from the button's left edge at -560 / 2 = -280: the 60 wide logo is centred on -234
    // and ends at -204, and the label starts at -188, 16 units further on.
    logo->GetTransform().SetLocalPosition({-kWideButton.x / 2 + 46, 0, 0});
    auto* sprite = logo->AddComponent<UiSprite>(logos, CompanyLogos::kNoLogo);
    sprite->SetSize({60, 60});
    sprite->SetDepth(2);
    b.logo = sprite;
    UiLabel* label = button->ChildLabel();
    label->GetTransform().SetLocalPosition({-kWideButton.x / 2 + 92, 0, 0});
    label->SetAlignment(UiLabel::HAlign::Left);
    // The pivot on the left edge makes the label's position its starting point; with a centred
    // pivot half of it would lie across the logo.
    label->SetPivot({0, 0.5f});
    // Long centre names shrink to fit beside the logo.
    label->SetOverflow(UiLabel::Overflow::Shrink);
    // The text shrinks into this fixed box: 450 wide from -188, it ends at 262, 18 short of the
    // button's right edge.
    label->SetSize({kWideButton.x - 110, 40});
    b.label = label;
    b.tag = button->Object()->AddComponent<Tag>();
    return b;
}

}  // namespace

SimpleGPSUI* BuildGpsMenu(SceneObject& parent) {
    Runtime::Batch batch(Runtime::Current());
    DialogPrefabs::ModalFrame m = DialogPrefabs::BuildModalFrame(parent, "SimpleGPS", kPanelSize, DialogPrefabs::kDialogDepth);
    SceneObject& frame = *m.frame;
    DialogPrefabs::AddLabel(*frame.CreateChild("Title"), "GPS", 32, {0, 195});

    // Build draws a new atlas on each call, so one is made here and shared by the three route
    // buttons.
    const std::shared_ptr<UiAtlas> logos = CompanyLogos::Build();
    auto* gps = m.box->AddComponent<SimpleGPSUI>();
    Ref<SimpleGPSUI> self(gps);
    SceneObject* withJob = frame.CreateChild("HasJob");
    DialogPrefabs::AddLabel(*withJob->CreateChild("Caption"), "Route to the job's destination", 20, {0, 150});
    gps->HasJobBtn = withJob;
    gps->JobButton = RouteButton(*withJob, "JobButton", {0, 95}, logos);
    gps->JobButton.button->Clicked().Add([self] {
        if (SimpleGPSUI* g = self.Get()) g->OnNavigateJob();
    });
    SceneObject* noJob = frame.CreateChild("NoJob");
    DialogPrefabs::AddLabel(*noJob->CreateChild("Caption"), "Route to a cargo centre", 20, {0, 150});
    gps->NoJobBtn = noJob;
    for (int i = 0; i < 2; ++i) {
        // The first button sits at 95, where the job button is in the other group, and the second
        // at 95 - 96 = -1. With a height of 84 that leaves 12 units between them.
        gps->PUs[static_cast<size_t>(i)] = RouteButton(*noJob, "PickUp" + std::to_string(i), {0, 95 - 96.0f * i}, logos);
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        gps->PUs[static_cast<size_t>(i)].button->Clicked().Add([self, i] {
            if (SimpleGPSUI* g = self.Get()) g->OnNavigatePU(i);
        });
    }

    UiButton* fuel = DialogPrefabs::AddButton(frame, "FuelButton", "Route to the nearest fuel station", {0, -110},
                                              kWideButton, kFuelButton);
    fuel->Clicked().Add([self] {
        if (SimpleGPSUI* g = self.Get()) g->OnNavigateFuel();
    });
    gps->FuelButton = fuel;
    UiButton* close = DialogPrefabs::AddButton(frame, "CloseButton", "Close", {0, -192}, {220, 60}, DialogPrefabs::kCancelColor);
    close->Clicked().Add([self] {
        if (SimpleGPSUI* g = self.Get()) g->OnCancel();
    });
    gps->CancelBtn = close;
    gps->CancelButton = close;
    m.box->SetActive(false);
    return gps;
}
