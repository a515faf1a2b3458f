/*
 * Builds the options page: two volume sliders, rows for steering, graphics and gearbox, a traffic
 * toggle and a development panel. Each control is stored in a field of the sheet before its
 * changes are bound to a handler there. The choices come from the ChoiceRows tables, so an entry
 * added to the gearbox table appears both here and on the controls page.
 */
#include "platform/core/SceneObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiToggle.h"
#include "publisher/PublisherPrefabs.h"
#include "ui/MenuWidgets.h"
#include "ui/OptionsSheet.h"
#include "ui/menu/ChoiceRows.h"
#include "ui/menu/MenuPages.h"

using namespace platform;

namespace MenuPages {

namespace {
using ChoiceRows::kCaptionX;
using ChoiceRows::kControlsX;
// One group per row, so that steering, graphics and gearbox are chosen independently.
constexpr int kSteeringGroup = 1;
constexpr int kQualityGroup = 2;
constexpr int kGearboxGroup = 3;
constexpr float kSliderWidth = 480;
}  // namespace

OptionsSheet* BuildOptions(SceneObject& sheets) {
    auto* sheet = sheets.CreateChild("OptionsSheet")->AddComponent<OptionsSheet>();
    SceneObject* page = Page(*sheet);
    Title(*page, "OPTIONS");
    SceneObject* box = MenuWidgets::Panel(*page, "Box", {0, 4}, {960, 548})->Object();

    // Sliders are placed by their centre: -250 + 240 = -10 puts the left end at kControlsX, in
    // line with the toggles below.
    const float sliderX = kControlsX + kSliderWidth / 2;
    MenuWidgets::Label(*box, "MusicCaption", "Music", MenuWidgets::kTextSize, {kCaptionX, 222}, UiLabel::HAlign::Left,
                       MenuWidgets::kDim);
    sheet->Music = MenuWidgets::Slider(*box, "Music", {sliderX, 222}, kSliderWidth);
    Bind(sheet->Music->Changed(), *sheet, &OptionsSheet::OnMusicVolumeChanged);
    MenuWidgets::Label(*box, "EffectsCaption", "Effects", MenuWidgets::kTextSize, {kCaptionX, 160},
                       UiLabel::HAlign::Left, MenuWidgets::kDim);
    sheet->SoundFx = MenuWidgets::Slider(*box, "SoundFx", {sliderX, 160}, kSliderWidth);
    Bind(sheet->SoundFx->Changed(), *sheet, &OptionsSheet::OnSoundFXVolumeChanged);

    // A row has room for four choices: the fourth ends at 410, while a fifth would reach 578, past
    // the box's edge at 480.
    sheet->PlayerInput =
        ChoiceRows::Row(*box, "Steering", "Steering", 90, ChoiceRows::Steering(), kSteeringGroup, kCaptionX, kControlsX);
    sheet->Quality =
        ChoiceRows::Row(*box, "Quality", "Graphics", 24, ChoiceRows::Quality(), kQualityGroup, kCaptionX, kControlsX);
    sheet->Gearbox =
        ChoiceRows::Row(*box, "Gearbox", "Gearbox", -42, ChoiceRows::Gearbox(), kGearboxGroup, kCaptionX, kControlsX);
    // Bind deduces the sheet's type from both the sheet and the handler, so these handlers must be
    // declared in OptionsSheet itself, not inherited.
    for (auto& t : sheet->PlayerInput) Bind(t->Changed(), *sheet, &OptionsSheet::OnPlayerInputChanged);
    for (auto& t : sheet->Quality) Bind(t->Changed(), *sheet, &OptionsSheet::OnGameQualityChanged);
    for (auto& t : sheet->Gearbox) Bind(t->Changed(), *sheet, &OptionsSheet::OnGearboxChanged);

    MenuWidgets::Label(*box, "TrafficCaption", "Street traffic", MenuWidgets::kTextSize, {kCaptionX, -108},
                       UiLabel::HAlign::Left, MenuWidgets::kDim);
    // 78 is half the toggle's width, which lines its left edge up with the rows above.
    sheet->Traffic = MenuWidgets::Choice(*box, "Traffic", "No traffic", {kControlsX + 78, -108}, {156, 48}, 0, 0);
    Bind(sheet->Traffic->Changed(), *sheet, &OptionsSheet::OnTrafficChanged);

    // Beta builds only: the development keys of the menu and the drive.
    SceneObject* dev = MenuWidgets::Panel(*box, "Development", {0, -196}, {900, 92}, Color(0.25f, 0.10f, 0.10f, 0.9f))->Object();
    MenuWidgets::Label(*dev, "Heading", "DEVELOPMENT", MenuWidgets::kSmallTextSize, {-430, 24}, UiLabel::HAlign::Left,
                       MenuWidgets::kPrimary);
    MenuWidgets::Label(*dev, "Keys", "F: destination 13 used    E: no job in progress    Q (in a drive): test trailer",
                       MenuWidgets::kSmallTextSize, {-430, -12}, UiLabel::HAlign::Left);
    UiButton* adverts = MenuWidgets::Button(*dev, "AdvertTest", "ADVERT TEST", {340, 24}, {200, 40}, MenuWidgets::kButton,
                                            MenuWidgets::kSmallTextSize);
    // Captures nothing, so unlike the Bind calls it needs no weak handle to the sheet.
    adverts->Clicked().Add([] { PublisherPrefabs::ToggleTestPanel(); });
    sheet->Development = dev;
    // Hidden as built; the sheet keeps the reference needed to show it.
    dev->SetActive(false);

    BackButton(*page, *sheet);
    return sheet;
}

}  // namespace MenuPages
