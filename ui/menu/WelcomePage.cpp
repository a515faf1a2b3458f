#include "platform/audio/AudioClip.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiKeyNavigator.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "publisher/PublisherPrefabs.h"
#include "scene/BVKGlobals.h"
#include "scene/MenuSounds.h"
#include "ui/MenuWidgets.h"
#include "ui/WelcomeSheet.h"
#include "ui/menu/MenuPages.h"

using namespace platform;

namespace MenuPages {

namespace {
constexpr float kColumnX = 250;
constexpr Vec2 kMenuButton{300, 62};
const Color kDarkText{0.08f, 0.08f, 0.10f, 1};
}  // namespace

WelcomeSheet* BuildWelcome(SceneObject& sheets) {
    auto* sheet = sheets.CreateChild("WelcomeSheet")->AddComponent<WelcomeSheet>();
    SceneObject* page = Page(*sheet, true);
    sheet->Funds = FundsBox(*page);
    sheet->StartEngine = MenuSounds::EngineStart();

    // The truck's fuel and the refill, under the funds.
    SceneObject* fuel = page->CreateChild("Fuel");
    fuel->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::TopLeft, {150, -112});
    auto* back = fuel->AddComponent<UiSprite>();
    back->SetSize({260, 64});
    back->SetColor(MenuWidgets::kPanel);
    MenuWidgets::Label(*fuel, "Caption", "FUEL", MenuWidgets::kSmallTextSize, {-116, 0}, UiLabel::HAlign::Left,
                       MenuWidgets::kDim);
    sheet->FuelLevel = MenuWidgets::Label(*fuel, "Level", "100%", 28, {14, 0}, UiLabel::HAlign::Right);
    UiButton* refill = MenuWidgets::Button(*fuel, "FuelBtn", "REFILL", {76, 0}, {100, 46}, Color::White(), 20);
    if (UiLabel* label = refill->ChildLabel()) label->SetColor(kDarkText);
    sheet->FuelBtn = refill;
    Bind(refill->Clicked(), *sheet, &WelcomeSheet::OnBuyFuel);

    // The menu column on the left; the truck stands on the right.
    SceneObject* column = page->CreateChild("Menu");
    column->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::Left, {kColumnX, 0});
    MenuWidgets::Label(*column, "Title", "HAULAGE", 64, {0, 150});
    MenuWidgets::Label(*column, "Subtitle", "the road is yours", MenuWidgets::kSmallTextSize, {0, 106},
                       UiLabel::HAlign::Center, MenuWidgets::kDim);
    UiButton* drive = MenuWidgets::Button(*column, "Drive", "DRIVE", {0, 30}, {kMenuButton.x, 76}, MenuWidgets::kPrimary, 32);
    Bind(drive->Clicked(), *sheet, &WelcomeSheet::OnStartGame);
    MenuWidgets::Button(*column, "Levels", "LEVELS", {0, -56}, kMenuButton);
    UiButton* garage = MenuWidgets::Button(*column, "Garage", "GARAGE", {0, -130}, kMenuButton);
    Bind(garage->Clicked(), *sheet, &WelcomeSheet::OnGarage);
    UiButton* options = MenuWidgets::Button(*column, "Options", "OPTIONS", {0, -204}, kMenuButton);
    Bind(options->Clicked(), *sheet, &WelcomeSheet::OnOptions);
    UiButton* exit = MenuWidgets::Button(*column, "Exit", "EXIT", {0, -278}, kMenuButton);
    Bind(exit->Clicked(), *sheet, &WelcomeSheet::OnExitGame);
    if (auto* keys = page->GetComponent<UiKeyNavigator>()) keys->SetDefault(drive->Object());

    // The company page, top right.
    SceneObject* company = page->CreateChild("CompanyCorner");
    company->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::TopRight, {-150, -44});
    UiButton* profile = MenuWidgets::Button(*company, "Company", "COMPANY", {0, 0}, {260, 56});
    Bind(profile->Clicked(), *sheet, &WelcomeSheet::OnProfileChange);

    SceneObject* version = page->CreateChild("Version");
    version->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::BottomRight, {-60, 24});
    MenuWidgets::Label(*version, "Text", BVKGlobals::VERSION(), MenuWidgets::kSmallTextSize, {0, 0},
                       UiLabel::HAlign::Right, MenuWidgets::kDim);

    // The studio's other games, in the publisher's pop-up.
    SceneObject* more = page->CreateChild("MoreGames");
    more->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::BottomRight, {-150, 80});
    UiButton* moreGames = MenuWidgets::Button(*more, "MoreGamesBtn", "MORE GAMES", {0, 0}, {240, 56}, MenuWidgets::kButton, 22);
    moreGames->Clicked().Add([] { PublisherPrefabs::ShowMoreGames(); });
    return sheet;
}

}  // namespace MenuPages
