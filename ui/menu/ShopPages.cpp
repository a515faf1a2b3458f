#include <string>

#include "data/AccessoryType.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCenterOnChild.h"
#include "platform/ui/UiGrid.h"
#include "platform/ui/UiKeyNavigator.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiSprite.h"
#include "scene/Tag.h"
#include "ui/AccessoriesSheet.h"
#include "ui/AccessorySheet.h"
#include "ui/GarageSheet.h"
#include "ui/MenuWidgets.h"
#include "ui/PaintsSheet.h"
#include "ui/PowertrainSheet.h"
#include "ui/VehiclesSheet.h"
#include "ui/WheelsSheet.h"
#include "ui/WidgetHelper.h"
#include "ui/menu/MenuPages.h"
#include "vehicle/LCDEngine.h"
#include "vehicle/LCDVehicle.h"

using namespace platform;

namespace MenuPages {

namespace {

constexpr Vec2 kEntrySize{224, 68};
constexpr float kEntryStep = 236;
constexpr Vec2 kStripView{1080, 90};
constexpr float kStripY = -236;
constexpr float kStripX = 70;
const Color kLockPanel{0.45f, 0.10f, 0.08f, 0.92f};
constexpr Vec2 kCardSize{400, 330};

// One entry of a shop strip: a face, its name on the first child, a Tag for the record.
Prefab ShopEntry() {
    return Prefab{"ShopEntry", [](SceneObject& root) {
                      UiLabel* name = MenuWidgets::Label(root, "Name", "", MenuWidgets::kSmallTextSize, {0, 0});
                      name->SetOverflow(UiLabel::Overflow::Shrink);
                      name->SetWidth(kEntrySize.x - 12);
                      auto* face = root.AddComponent<UiSprite>();
                      face->SetSize(kEntrySize);
                      face->SetColor(MenuWidgets::kButton);
                      face->SetDepth(2);
                      root.AddComponent<UiButton>()->SetNormalColor(MenuWidgets::kButton);
                      root.AddComponent<Tag>();
                  }};
}

// The part every shop list has: title, funds, the strip, the price and buy button, the lock
// panel and the back button; Left and Right move along the strip.
template <class List>
List* ShopList(SceneObject& sheets, const std::string& name, const std::string& title) {
    auto* list = sheets.CreateChild(name)->AddComponent<List>();
    SceneObject* page = Page(*list);
    list->Funds = FundsBox(*page);
    Title(*page, title);
    list->MenuItemPrefab = ShopEntry();
    list->TransitionTime = GarageSheet::kListFlightSeconds;

    SceneObject* bottom = page->CreateChild("Shop");
    bottom->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::Bottom, {kStripX, 360 + kStripY});
    MenuWidgets::Panel(*bottom, "StripBack", {0, 0}, kStripView + Vec2(16, 12), MenuWidgets::kPanel);
    SceneObject* view = MenuWidgets::Place(*bottom, "View", {0, 0});
    auto* clip = view->AddComponent<UiPanel>();
    clip->SetClipping(UiPanel::Clipping::Rect);
    clip->SetClipRegion({0, 0}, kStripView);
    clip->SetDepth(5);
    auto* scroll = view->AddComponent<UiScrollView>();
    scroll->SetMovement(UiScrollView::Movement::Horizontal);
    scroll->SetRestrictWithinPanel(false);
    SceneObject* gridObject = MenuWidgets::Place(*view, "Grid", {0, 0});
    auto* grid = gridObject->AddComponent<UiGrid>();
    grid->SetCellSize(kEntryStep, kEntrySize.y);
    list->Grid = grid;
    list->CoC = gridObject->AddComponent<UiCenterOnChild>();
    // A marker under the strip's middle: where the centred entry stands.
    MenuWidgets::Panel(*bottom, "Marker", {0, -kStripView.y / 2 - 4}, {kEntrySize.x, 4}, MenuWidgets::kPrimary);

    list->ItemPrice = MenuWidgets::Label(*bottom, "ItemPrice", "", 30, {-20, 88}, UiLabel::HAlign::Right, MenuWidgets::kPrimary);
    UiButton* buy = MenuWidgets::Button(*bottom, "BuySellBtn", "Buy", {100, 88}, {200, 60}, MenuWidgets::kButton, 28);
    list->BuySellBtn = buy;
    SceneObject* locked = MenuWidgets::Panel(*bottom, "Locked", {0, 150}, {560, 46}, kLockPanel)->Object();
    UiLabel* lockText = MenuWidgets::Label(*locked, "Text", "", MenuWidgets::kTextSize, {0, 0});
    locked->AddComponent<WidgetHelper>()->Widgets.emplace_back(lockText);
    locked->SetActive(false);
    list->Locked = locked;

    BackButton(*page, *list);
    if (auto* keys = page->GetComponent<UiKeyNavigator>()) {
        Ref<List> target(list);
        keys->SetKeyHandler([target](Key key) {
            List* l = target.Get();
            if (!l || (key != Key::Left && key != Key::Right)) return false;
            l->Step(key == Key::Left ? -1 : 1);
            return true;
        });
        keys->SetDefault(buy->Object());
    }
    return list;
}

// A caption and its value on a data card.
UiLabel* CardLine(SceneObject& card, const std::string& name, const std::string& caption, float y) {
    MenuWidgets::Label(card, name + "Caption", caption, MenuWidgets::kSmallTextSize, {-kCardSize.x / 2 + 24, y},
                       UiLabel::HAlign::Left, MenuWidgets::kDim);
    return MenuWidgets::Label(card, name, "", MenuWidgets::kTextSize, {kCardSize.x / 2 - 24, y}, UiLabel::HAlign::Right);
}

SceneObject* Card(SceneObject& page, const std::string& name) {
    SceneObject* corner = page.CreateChild(name);
    corner->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::Left, {kCardSize.x / 2 + 30, 70});
    MenuWidgets::Panel(*corner, "Back", {0, 0}, kCardSize);
    return corner;
}

}  // namespace

GarageSheet* BuildGarage(SceneObject& sheets) {
    auto* sheet = sheets.CreateChild("GarageSheet")->AddComponent<GarageSheet>();
    SceneObject* page = Page(*sheet);
    sheet->Funds = FundsBox(*page);
    Title(*page, "GARAGE");

    SceneObject* card = Card(*page, "TruckCard");
    auto* lcd = card->AddComponent<LCDVehicle>();
    lcd->VehicleName = MenuWidgets::Label(*card, "VehicleName", "", 32, {0, 124});
    lcd->EnginePower = CardLine(*card, "EnginePower", "Power", 60);
    lcd->Property1 = CardLine(*card, "Torque", "Torque", 12);
    lcd->Property2 = CardLine(*card, "Gears", "Gearbox", -36);
    lcd->Property3 = CardLine(*card, "Deliveries", "Deliveries", -84);
    lcd->Mileage = CardLine(*card, "Mileage", "Mileage", -132);
    sheet->LCD = lcd;

    SceneObject* shop = page->CreateChild("Shop");
    shop->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::Right, {-170, 40});
    const struct {
        const char* name;
        const char* text;
        void (GarageSheet::*handler)();
    } buttons[] = {{"Trucks", "TRUCKS", &GarageSheet::OnVehicles},  {"Engines", "ENGINES", &GarageSheet::OnPowertrain},
                   {"Paints", "PAINT", &GarageSheet::OnPaints},     {"Wheels", "WHEELS", &GarageSheet::OnWheels},
                   {"Accessories", "ACCESSORIES", &GarageSheet::OnAccessories}};
    float y = 150;
    for (const auto& b : buttons) {
        UiButton* button = MenuWidgets::Button(*shop, b.name, b.text, {0, y}, {260, 60});
        Bind(button->Clicked(), *sheet, b.handler);
        y -= 74;
    }
    BackButton(*page, *sheet);
    return sheet;
}

VehiclesSheet* BuildVehicles(SceneObject& sheets) { return ShopList<VehiclesSheet>(sheets, "VehiclesSheet", "TRUCKS"); }

PaintsSheet* BuildPaints(SceneObject& sheets) { return ShopList<PaintsSheet>(sheets, "PaintsSheet", "PAINT"); }

WheelsSheet* BuildWheels(SceneObject& sheets) { return ShopList<WheelsSheet>(sheets, "WheelsSheet", "WHEELS"); }

PowertrainSheet* BuildPowertrain(SceneObject& sheets) {
    auto* list = ShopList<PowertrainSheet>(sheets, "PowertrainSheet", "ENGINES");
    SceneObject* card = Card(*list->Objs.front(), "EngineCard");
    auto* lcd = card->AddComponent<LCDEngine>();
    lcd->Name = MenuWidgets::Label(*card, "EngineName", "", 30, {0, 124});
    lcd->Power = CardLine(*card, "Power", "Power", 66);
    lcd->Torque = CardLine(*card, "Torque", "Torque", 22);
    lcd->ShiftTime = MenuWidgets::Label(*card, "ShiftTime", "", MenuWidgets::kTextSize, {0, -26});
    lcd->FuelConsumption = MenuWidgets::Label(*card, "Consumption", "", MenuWidgets::kTextSize, {0, -72});
    lcd->TankSize = MenuWidgets::Label(*card, "TankSize", "", MenuWidgets::kTextSize, {0, -118});
    list->Engine = lcd;
    return list;
}

AccessoriesSheet* BuildAccessories(SceneObject& sheets) {
    auto* sheet = sheets.CreateChild("AccessoriesSheet")->AddComponent<AccessoriesSheet>();
    SceneObject* page = Page(*sheet);
    sheet->Funds = FundsBox(*page);
    Title(*page, "ACCESSORIES");
    SceneObject* row = page->CreateChild("Slots");
    row->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::Bottom, {70, 124});
    const std::pair<AccessoryType, const char*> slots[] = {{AccessoryType::eExhaust, "EXHAUST"},
                                                           {AccessoryType::eBullbar, "BULL BAR"},
                                                           {AccessoryType::eLowbar, "LIGHT BAR"},
                                                           {AccessoryType::eRoofbar, "ROOF"},
                                                           {AccessoryType::eSunshade, "SUN VISOR"}};
    float x = -2 * 212;
    for (auto [type, text] : slots) {
        UiButton* button = MenuWidgets::Button(*row, std::string("Slot") + std::to_string(static_cast<int>(type)), text,
                                               {x, 0}, {200, 64});
        button->Object()->AddComponent<Tag>()->IntValue = static_cast<int32_t>(type);
        Bind(button->Clicked(), *sheet, &AccessoriesSheet::OnAccessory);
        x += 212;
    }
    BackButton(*page, *sheet);
    return sheet;
}

AccessorySheet* BuildAccessory(SceneObject& sheets) {
    return ShopList<AccessorySheet>(sheets, "AccessorySheet", "FIT AN ACCESSORY");
}

}  // namespace MenuPages
