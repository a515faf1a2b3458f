/*
 * Lays a menu of thirty numbered level buttons over the welcome page, which must be built first.
 * BuildLevelSelect puts the LevelControl on the welcome sheet's object and the menu below its
 * first page, then fills a strip two pages long that slides behind a clipped view. LevelControl
 * holds the buttons in level order and takes the open and close clicks, while LevelMove is given
 * the slide and the two arrow buttons.
 */
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiKeyNavigator.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiSprite.h"
#include "scene/LevelControl.h"
#include "scene/LevelMove.h"
#include "scene/LockItem.h"
#include "ui/MenuWidgets.h"
#include "ui/WelcomeSheet.h"
#include "ui/menu/MenuPages.h"

using namespace platform;

namespace MenuPages {

namespace {
constexpr int kLevels = 30;
constexpr int kPerPage = 15;
constexpr int kColumns = 5;
constexpr Vec2 kLevelButton{176, 104};
// Room for one page of buttons: five columns span 4 × 200 + 176 = 976, three rows 2 × 124 + 104 =
// 352.
constexpr Vec2 kStripView{1040, 380};
constexpr float kPageSlideSeconds = 0.45f;
const Color kLockShade{0.03f, 0.03f, 0.04f, 0.72f};

SceneObject* LevelButton(SceneObject& strip, int index) {
    // Index 17 is page 1, slot 2: the middle column, so x is exactly one page width, and the top
    // row, y 124. Index 29 is slot 14: x is 400 further right and y is -124.
    int page = index / kPerPage, slot = index % kPerPage;
    float x = static_cast<float>(page) * LevelMove::kPageWidth + static_cast<float>(slot % kColumns - kColumns / 2) * 200;
    float y = 124 - static_cast<float>(slot / kColumns) * 124;
    std::string number = std::to_string(index + 1);
    UiButton* button = MenuWidgets::Button(strip, "Level" + number, "", {x, y}, kLevelButton);
    SceneObject* o = button->Object();
    MenuWidgets::Label(*o, "Caption", "LEVEL", MenuWidgets::kSmallTextSize - 4, {0, 34}, UiLabel::HAlign::Center,
                       MenuWidgets::kDim);
    MenuWidgets::Label(*o, LevelControl::kNumberLabelName, number, 40, {0, -2});
    SceneObject* lock = MenuWidgets::Place(*o, LockItem::kLockObjectName, {0, 0});
    auto* shade = lock->AddComponent<UiSprite>();
    shade->SetSize(kLevelButton);
    shade->SetColor(kLockShade);
    shade->SetDepth(8);
    // One depth above the shade's 8, so the text isn't darkened with the button.
    MenuWidgets::Label(*lock, "Text", "LOCKED", MenuWidgets::kSmallTextSize - 2, {0, -36})->SetDepth(9);
    o->AddComponent<LockItem>();
    return o;
}
}  // namespace

LevelControl* BuildLevelSelect(WelcomeSheet& welcome) {
    // Page() stored the page as the first entry of Objs; without one, nothing is created and the
    // result is null.
    SceneObject* page = welcome.Objs.empty() ? nullptr : welcome.Objs.front().Get();
    if (!page) return nullptr;
    auto* control = welcome.Object()->AddComponent<LevelControl>();
    control->welcomesheet_ = &welcome;

    SceneObject* menu = page->CreateChild("LevelMenu");
    menu->AddComponent<UiPanel>()->SetDepth(20);
    control->levelMenu = menu;
    SceneObject* dim = MenuWidgets::Place(*menu, "Dim", {0, 0});
    auto* dimSprite = dim->AddComponent<UiSprite>();
    dimSprite->SetColor(Color(0, 0, 0, 0.55f));
    // Keeps clicks beside the box from reaching the welcome page's buttons underneath.
    dimSprite->SetBlocksPointer(true);
    dim->AddComponent<UiAnchor>()->StretchTo();
    MenuWidgets::Panel(*menu, "Box", {0, 0}, {1220, 600}, Color(0.07f, 0.08f, 0.11f, 0.97f));
    MenuWidgets::Label(*menu, "Title", "SELECT LEVEL", MenuWidgets::kTitleSize, {0, 250});

    SceneObject* view = MenuWidgets::Place(*menu, "View", {0, 20});
    auto* clip = view->AddComponent<UiPanel>();
    clip->SetClipping(UiPanel::Clipping::Rect);
    clip->SetClipRegion({0, 0}, kStripView);
    clip->SetDepth(21);
    SceneObject* strip = MenuWidgets::Place(*view, "Strip", {0, 0});
    auto* slide = strip->AddComponent<PositionTween>();
    slide->SetDuration(kPageSlideSeconds);
    slide->SetCurve(TweenCurve::Kind::EaseInOut);
    // Level[i] is the button numbered i + 1; front() below needs this list filled.
    for (int i = 0; i < kLevels; ++i) control->Level.emplace_back(LevelButton(*strip, i));

    auto* move = menu->AddComponent<LevelMove>();
    move->scrollView = slide;
    move->LeftBtn = MenuWidgets::Button(*menu, "PageLeft", "<", {-570, 20}, {60, 120}, MenuWidgets::kButton, 40);
    move->RightBtn = MenuWidgets::Button(*menu, "PageRight", ">", {570, 20}, {60, 120}, MenuWidgets::kButton, 40);

    UiButton* close = MenuWidgets::Button(*menu, "Close", "CLOSE", {0, -250}, {220, 60});
    Bind(close->Clicked(), *control, &LevelControl::CloseLevelMenu);
    auto* keys = menu->AddComponent<UiKeyNavigator>();
    Bind(keys->Back(), *control, &LevelControl::CloseLevelMenu);
    keys->SetDefault(control->Level.front().Get());

    // A welcome page without a Levels button still gets the menu, but nothing is bound here to
    // open it.
    if (SceneObject* open = page->FindDescendant("Levels"))
        if (auto* button = open->GetComponent<UiButton>()) Bind(button->Clicked(), *control, &LevelControl::OpenLevelMenu);
    return control;
}

}  // namespace MenuPages
