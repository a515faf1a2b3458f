/*
 * Makes the parts the menu pages share: page object, funds box, title and back button. Page comes
 * first, because the other parts hang below the object it returns. They are placed by an anchor on
 * a parent object, with their contents positioned relative to it.
 */
#include "platform/core/SceneObject.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiKeyNavigator.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiSprite.h"
#include "ui/MenuSheet.h"
#include "ui/MenuWidgets.h"
#include "ui/menu/MenuPages.h"

using namespace platform;

namespace MenuPages {

namespace {
constexpr float kFundsPulse = 1.3f;
constexpr float kFundsPulseSeconds = 0.3f;
}  // namespace

SceneObject* Page(MenuSheet& sheet, bool noBack) {
    SceneObject* page = sheet.Object()->CreateChild("Page");
    page->AddComponent<UiPanel>();
    auto* keys = page->AddComponent<UiKeyNavigator>();
    // The BACK button calls the same handler, so keyboard and mouse leave a page alike.
    if (!noBack) Bind(keys->Back(), sheet, &MenuSheet::OnPrevButton);
    sheet.Objs.emplace_back(page);
    return page;
}

UiLabel* FundsBox(SceneObject& page) {
    SceneObject* box = page.CreateChild("Funds");
    box->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::TopLeft, {150, -44});
    auto* back = box->AddComponent<UiSprite>();
    back->SetSize({260, 56});
    back->SetColor(MenuWidgets::kPanel);
    MenuWidgets::Label(*box, "Caption", "FUNDS $", MenuWidgets::kSmallTextSize, {-116, 0}, UiLabel::HAlign::Left,
                       MenuWidgets::kDim);
    UiLabel* value = MenuWidgets::Label(*box, "Value", "0", 30, {116, 0}, UiLabel::HAlign::Right);
    // The amount starts at 1.3 times its size and shrinks to 1 in 0.3 seconds; the tween sits on
    // the label's own object, so the caption keeps still.
    auto* pulse = value->Object()->AddComponent<ScaleTween>();
    pulse->SetFrom(Vec3(kFundsPulse));
    pulse->SetTo(Vec3(1));
    pulse->SetDuration(kFundsPulseSeconds);
    pulse->SetRealTime(true);
    return value;
}

UiLabel* Title(SceneObject& page, const std::string& text) {
    SceneObject* top = page.CreateChild("Title");
    top->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::Top, {0, -44});
    return MenuWidgets::Label(*top, "Text", text, MenuWidgets::kTitleSize, {0, 0});
}

UiButton* BackButton(SceneObject& page, MenuSheet& sheet) {
    SceneObject* corner = page.CreateChild("Back");
    // The offset is to the button's centre: 130 less half of its 200 width leaves 30 units at the
    // side, 60 less 30 leaves 30 below.
    corner->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::BottomLeft, {130, 60});
    UiButton* button = MenuWidgets::Button(*corner, "BackButton", "BACK", {0, 0}, {200, 60});
    Bind(button->Clicked(), sheet, &MenuSheet::OnPrevButton);
    return button;
}

}  // namespace MenuPages
