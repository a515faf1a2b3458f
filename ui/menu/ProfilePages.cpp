#include "data/NetworkUI.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiKeyNavigator.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTextInput.h"
#include "ui/MenuWidgets.h"
#include "ui/ProfileSheet.h"
#include "ui/SelectSaveSheet.h"
#include "ui/menu/MenuPages.h"

using namespace platform;

namespace MenuPages {

namespace {
constexpr Vec2 kFieldSize{640, 64};
constexpr float kFieldInset = 18;
constexpr int kNameLength = 32;
constexpr int kPasswordLength = 64;
constexpr int kDots = 6;
constexpr float kDotSpacing = 22;
const Color kField{0.14f, 0.16f, 0.20f, 1};
const Color kPlaceholder{0.50f, 0.53f, 0.58f, 1};

// A one-line text field: a tap or the keyboard's Return gives it the keyboard.
UiTextInput* TextField(SceneObject& parent, const std::string& name, Vec2 at, int maxLength) {
    SceneObject* o = MenuWidgets::Place(parent, name, at);
    auto* back = o->AddComponent<UiSprite>();
    back->SetSize(kFieldSize);
    back->SetColor(kField);
    back->SetDepth(2);
    UiLabel* text = MenuWidgets::Label(*o, "Text", "", MenuWidgets::kTextSize, {-kFieldSize.x / 2 + kFieldInset, 0},
                                       UiLabel::HAlign::Left);
    auto* input = o->AddComponent<UiTextInput>();
    input->SetLabel(text);
    input->SetMaxLength(maxLength);
    input->SetPlaceholderColor(kPlaceholder);
    // A button too, so the page's keyboard navigation reaches the field.
    auto* button = o->AddComponent<UiButton>();
    button->SetNormalColor(kField);
    Ref<UiTextInput> field(input);
    button->Clicked().Add([field] {
        if (UiTextInput* f = field.Get()) f->Focus();
    });
    return input;
}

SceneObject* WaitingDots(SceneObject& parent, Vec2 at) {
    SceneObject* row = MenuWidgets::Place(parent, "Waiting", at);
    auto* dots = row->AddComponent<NetworkUI>();
    for (int i = 0; i < kDots; ++i) {
        SceneObject* dot = MenuWidgets::Place(*row, "Dot", {static_cast<float>(i) * kDotSpacing, 0});
        auto* sprite = dot->AddComponent<UiSprite>();
        sprite->SetSize({12, 12});
        sprite->SetColor(MenuWidgets::kPrimary);
        sprite->SetDepth(4);
        dot->SetActive(false);
        dots->Dots.emplace_back(dot);
    }
    row->SetActive(false);
    return row;
}
}  // namespace

ProfileSheet* BuildProfile(SceneObject& sheets) {
    auto* sheet = sheets.CreateChild("ProfileSheet")->AddComponent<ProfileSheet>();
    SceneObject* page = Page(*sheet);
    Title(*page, "COMPANY");
    SceneObject* box = MenuWidgets::Panel(*page, "Box", {0, 0}, {760, 440})->Object();
    const float left = -kFieldSize.x / 2;
    MenuWidgets::Label(*box, "NameCaption", "Company name", MenuWidgets::kSmallTextSize, {left, 168},
                       UiLabel::HAlign::Left, MenuWidgets::kDim);
    sheet->ProfileName = TextField(*box, "ProfileName", {0, 120}, kNameLength);
    MenuWidgets::Label(*box, "PasswordCaption", "Password (to claim your company on another device)",
                       MenuWidgets::kSmallTextSize, {left, 48}, UiLabel::HAlign::Left, MenuWidgets::kDim);
    sheet->Password = TextField(*box, "Password", {0, 0}, kPasswordLength);
    sheet->Password->SetMasked(true);
    sheet->Password->SetPlaceholder("none");

    UiButton* save = MenuWidgets::Button(*box, "SaveProfile", "SAVE", {0, -120}, MenuWidgets::kButtonSize,
                                         MenuWidgets::kPrimary);
    sheet->SaveBtn = save;
    Bind(save->Clicked(), *sheet, &ProfileSheet::OnSaveButton);
    sheet->Waiting = WaitingDots(*box, {MenuWidgets::kButtonSize.x / 2 + 24, -120});

    // Return in the name moves to the password; Return in the password saves.
    Ref<UiTextInput> password(sheet->Password.Get());
    sheet->ProfileName->Submitted().Add([password] {
        if (UiTextInput* p = password.Get()) p->Focus();
    });
    Bind(sheet->Password->Submitted(), *sheet, &ProfileSheet::OnSaveButton);

    BackButton(*page, *sheet);
    if (auto* keys = page->GetComponent<UiKeyNavigator>()) keys->SetDefault(sheet->ProfileName->Object());
    return sheet;
}

SelectSaveSheet* BuildSelectSave(SceneObject& sheets) {
    auto* sheet = sheets.CreateChild("SelectSaveSheet")->AddComponent<SelectSaveSheet>();
    SceneObject* page = Page(*sheet);
    Title(*page, "SAVED GAME");
    SceneObject* box = MenuWidgets::Panel(*page, "Box", {0, 0}, {760, 320})->Object();
    MenuWidgets::Label(*box, "Question", "Your company has a saved game on the server.", MenuWidgets::kTextSize,
                       {0, 92});
    MenuWidgets::Label(*box, "Choice", "Play it here, or keep the game of this device?", MenuWidgets::kTextSize,
                       {0, 52});
    UiButton* load = MenuWidgets::Button(*box, "LoadServerSave", "LOAD SERVER GAME", {-170, -60}, {320, 64},
                                         MenuWidgets::kPrimary);
    Bind(load->Clicked(), *sheet, &SelectSaveSheet::OnNextButton);
    UiButton* keep = MenuWidgets::Button(*box, "KeepLocalSave", "KEEP THIS GAME", {170, -60}, {320, 64});
    Bind(keep->Clicked(), *sheet, &SelectSaveSheet::OnPrevButton);
    if (auto* keys = page->GetComponent<UiKeyNavigator>()) keys->SetDefault(load->Object());
    return sheet;
}

}  // namespace MenuPages
