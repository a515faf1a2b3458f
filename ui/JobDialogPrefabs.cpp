/*
 * Assembles the trailer button, the destination picker and the reward dialog from platform
 * widgets, and wires the dialogs' buttons to their handlers. Each builder leaves its root
 * inactive, so nothing shows until it is activated. The picker also gets a row template, which
 * JobDestinationUI instantiates through the pool, and an inactive holder for rows not in use.
 * Child names and the order of the widget lists are a contract with the code that drives these
 * pieces. Dialog positions are measured from the frame's centre, with y upwards.
 */
#include "ui/JobDialogPrefabs.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiGrid.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiToggle.h"
#include "scene/Tag.h"
#include "ui/CompanyLogos.h"
#include "ui/DialogPrefabs.h"
#include "ui/JobDestinationUI.h"
#include "ui/ProgressScroller.h"
#include "ui/RewardUI.h"
#include "ui/WidgetHelper.h"

using namespace platform;
using DialogPrefabs::AddButton;
using DialogPrefabs::AddLabel;

namespace JobDialogPrefabs {

namespace {

constexpr Vec2 kPickerSize{800, 620};
constexpr Vec2 kListSize{760, 430};
constexpr float kRowWidth = 740;
constexpr Vec2 kRewardSize{600, 440};
const Color kTrailerFace{0.95f, 0.62f, 0.12f, 1};
const Color kDeliverFace{0.20f, 0.58f, 0.26f, 1};

UiLabel* Aligned(SceneObject& parent, const std::string& name, const std::string& text, int size, Vec2 at,
                 UiLabel::HAlign align) {
    UiLabel* label = AddLabel(*parent.CreateChild(name), text, size, at);
    label->SetAlignment(align);
    // The pivot follows the alignment, so the given position is the edge the text keeps: a
    // right-aligned label at x 220 grows leftwards from 220.
    label->SetPivot(align == UiLabel::HAlign::Left ? Vec2(0, 0.5f) : align == UiLabel::HAlign::Right ? Vec2(1, 0.5f) : Vec2(0.5f));
    return label;
}

// One offer: logo, company, distance and pay on a selectable row.
void BuildRow(SceneObject& root, std::shared_ptr<UiAtlas> logos) {
    auto* back = root.AddComponent<UiSprite>();
    // Six units less than the row height leave a gap: 70 - 6 = 64 high in a 70-high cell.
    back->SetSize({kRowWidth, kRowHeight - 6});
    back->SetColor(DialogPrefabs::kRowColor);
    back->SetDepth(1);
    auto* toggle = root.AddComponent<UiToggle>();
    toggle->SetGroup(kRowToggleGroup);
    SceneObject* highlight = root.CreateChild("Highlight");
    auto* bar = highlight->AddComponent<UiSprite>();
    bar->SetSize({kRowWidth, kRowHeight - 6});
    bar->SetColor(Color(DialogPrefabs::kHighlightColor.r, DialogPrefabs::kHighlightColor.g,
                        DialogPrefabs::kHighlightColor.b, 0.35f));
    bar->SetDepth(2);
    // JobDestinationUI looks this child up by name and switches it on and off with the row's
    // toggle.
    highlight->SetActive(false);

    SceneObject* logoObject = root.CreateChild("Logo");
    // Across the 740-wide row, centred on 0: logo centre at -330, name from -290, distance ending
    // at 220, pay ending at 350.
    logoObject->GetTransform().SetLocalPosition({-kRowWidth / 2 + 40, 0, 0});
    auto* logo = logoObject->AddComponent<UiSprite>(std::move(logos), CompanyLogos::kNoLogo);
    logo->SetSize({54, 54});
    logo->SetDepth(3);
    auto* helper = root.AddComponent<WidgetHelper>();
    // The picker reads these by index (0 logo, 1 name, 2 distance, 3 pay), so the order here and
    // there must change together.
    helper->Widgets = {logo, Aligned(root, "Name", "", 24, {-kRowWidth / 2 + 80, 0}, UiLabel::HAlign::Left),
                       Aligned(root, "Distance", "", 24, {kRowWidth / 2 - 150, 0}, UiLabel::HAlign::Right),
                       Aligned(root, "Pay", "", 26, {kRowWidth / 2 - 20, 0}, UiLabel::HAlign::Right)};
    for (auto& w : helper->Widgets) w->SetDepth(3);
    root.AddComponent<Tag>();
}

}  // namespace

UiButton* BuildTrailerButton(SceneObject& hudRoot) {
    Runtime::Batch batch(Runtime::Current());
    SceneObject* holder = hudRoot.CreateChild("Trailer");
    holder->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::Right, {-110, 60});
    auto* back = holder->AddComponent<UiSprite>();
    back->SetSize({180, 90});
    back->SetColor(Color::White());
    auto* button = holder->AddComponent<UiButton>();
    button->SetNormalColor(Color::White());
    auto* helper = holder->AddComponent<WidgetHelper>();
    // Both faces fill the same spot and go into Objects in this order, 0 for Take and 1 for
    // Deliver. At 172 x 82 on the 180 x 90 back, each leaves a 4-unit white rim.
    for (auto [name, text, colour] : {std::tuple{"Take", "TAKE JOB", kTrailerFace}, std::tuple{"Deliver", "DELIVER", kDeliverFace}}) {
        SceneObject* face = holder->CreateChild(name);
        auto* sprite = face->AddComponent<UiSprite>();
        sprite->SetSize({172, 82});
        sprite->SetColor(colour);
        sprite->SetDepth(1);
        AddLabel(*face->CreateChild("Label"), text, 26, {0, 0})->SetDepth(2);
        helper->Objects.emplace_back(face);
    }
    holder->SetActive(false);
    return button;
}

JobDestinationUI* BuildJobDestinationUI(SceneObject& parent) {
    Runtime::Batch batch(Runtime::Current());
    auto [box, frame] = DialogPrefabs::BuildModalFrame(parent, "JobDestination", kPickerSize, DialogPrefabs::kDialogDepth);
    auto* ui = box->AddComponent<JobDestinationUI>();
    // With a frame width of 800, the job line starts at -370 and the weight ends at 370, both at
    // height 270.
    ui->Description = Aligned(*frame, "Description", "", 30, {-kPickerSize.x / 2 + 30, kPickerSize.y / 2 - 40}, UiLabel::HAlign::Left);
    ui->Weight = Aligned(*frame, "Weight", "", 30, {kPickerSize.x / 2 - 30, kPickerSize.y / 2 - 40}, UiLabel::HAlign::Right);

    SceneObject* list = frame->CreateChild("List");
    list->GetTransform().SetLocalPosition({0, 15, 0});
    auto* panel = list->AddComponent<UiPanel>();
    panel->SetClipping(UiPanel::Clipping::Rect);
    // Rows outside this 760 x 430 window are cut off; 430 / 70 leaves room for six whole rows.
    panel->SetClipRegion({0, 0}, kListSize);
    panel->SetDepth(DialogPrefabs::kDialogDepth + 1);
    auto* scroll = list->AddComponent<UiScrollView>();
    scroll->SetMovement(UiScrollView::Movement::Vertical);
    SceneObject* gridObject = list->CreateChild("Grid");
    // Half a row below the list's top edge: 215 - 35 = 180, so a row centred here touches the top
    // of the window.
    gridObject->GetTransform().SetLocalPosition({0, kListSize.y / 2 - kRowHeight / 2, 0});
    auto* grid = gridObject->AddComponent<UiGrid>();
    grid->SetArrangement(UiGrid::Arrangement::Vertical);
    grid->SetCellSize(kRowWidth, kRowHeight);
    ui->Grid = grid;
    ui->ScrollView = scroll;
    SceneObject* cache = box->CreateChild("RowCache");
    // Rows parked under this inactive object stay hidden whatever their own active flag says.
    cache->SetActive(false);
    ui->CacheParent = cache;
    std::shared_ptr<UiAtlas> logos = CompanyLogos::Build();
    // The closure shares ownership of the one atlas, so each new row reuses it and it lives at
    // least as long as the prefab.
    ui->DestinationPrefab = Prefab{"JobDestinationRow", [logos](SceneObject& root) { BuildRow(root, logos); }};

    UiButton* take = AddButton(*frame, "Take", "Take", {-140, -kPickerSize.y / 2 + 55}, {240, 68}, DialogPrefabs::kOkColor);
    UiButton* cancel = AddButton(*frame, "Cancel", "Cancel", {140, -kPickerSize.y / 2 + 55}, {240, 68}, DialogPrefabs::kCancelColor);
    Ref<JobDestinationUI> target(ui);
    // The handler holds a Ref and tests it on each click, instead of keeping a raw pointer to the
    // dialog.
    take->Clicked().Add([target] {
        if (JobDestinationUI* u = target.Get()) u->OnTakeJob();
    });
    cancel->Clicked().Add([target] {
        if (JobDestinationUI* u = target.Get()) u->OnCancelJob();
    });
    ui->TakeButton = take;
    ui->KeyButtons = {take, cancel};
    ui->CancelButton = cancel;
    box->SetActive(false);
    return ui;
}

RewardUI* BuildRewardUI(SceneObject& parent) {
    Runtime::Batch batch(Runtime::Current());
    auto [box, frame] = DialogPrefabs::BuildModalFrame(parent, "Reward", kRewardSize, DialogPrefabs::kDialogDepth);
    SceneObject& body = *frame;  // named apart: older compilers capture no structured binding
    auto* ui = box->AddComponent<RewardUI>();
    AddLabel(*body.CreateChild("Title"), "Delivered!", 34, {0, kRewardSize.y / 2 - 45});
    // Builds one line of the dialog: caption from -250, value ending at 190, unit ending at 250.
    // The tween and the scroller sit on the value label's own object.
    auto counter = [&](const char* name, const char* caption, const char* unit, float y) {
        Aligned(body, std::string(name) + "Caption", caption, 28, {-kRewardSize.x / 2 + 50, y}, UiLabel::HAlign::Left);
        Aligned(body, std::string(name) + "Unit", unit, 28, {kRewardSize.x / 2 - 50, y}, UiLabel::HAlign::Right);
        UiLabel* value = Aligned(body, name, "", 32, {kRewardSize.x / 2 - 110, y}, UiLabel::HAlign::Right);
        auto* pulse = value->Object()->AddComponent<ScaleTween>();
        pulse->SetFrom(Vec3(1.25f));
        pulse->SetTo(Vec3(1));
        auto* scroller = value->Object()->AddComponent<ProgressScroller>();
        scroller->ActiveValue = value;
        scroller->Duration = 2;
        scroller->StepDuration = 0.1f;
        return scroller;
    };
    // The lines are 60 units apart: 95, 35, -25.
    ui->Reward = counter("Pay", "Pay", "$", 95);
    ui->Mileage = counter("Mileage", "Distance", "km", 35);
    ui->Fuel = counter("Fuel", "Fuel", "L", -25);

    UiButton* bonus = AddButton(body, "Bonus", "", {-140, -kRewardSize.y / 2 + 60}, {240, 68}, DialogPrefabs::kCancelColor);
    // The button is built without text; RewardUI is handed its label through AdLbl.
    ui->AdLbl = bonus->ChildLabel();
    UiButton* ok = AddButton(body, "Ok", "OK", {140, -kRewardSize.y / 2 + 60}, {240, 68}, DialogPrefabs::kOkColor);
    Ref<RewardUI> target(ui);
    ok->Clicked().Add([target] {
        if (RewardUI* r = target.Get()) r->OnOk();
    });
    bonus->Clicked().Add([target] {
        if (RewardUI* r = target.Get()) r->OnBonus();
    });
    ui->KeyButtons = {ok, bonus};
    // OK is also registered as the cancel button, so both roles lead to OnOk().
    ui->CancelButton = ok;
    box->SetActive(false);
    return ui;
}

}  // namespace JobDialogPrefabs
