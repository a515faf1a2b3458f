/*
 * Builds the publisher overlay in code and gives the scenes the calls that open its parts.
 * Overlay() returns a prefab whose function makes the mask, the pop-up, the list and the quit
 * dialog under one root, then hands the finished objects to MoreGames and PanelMask, so the panels
 * must exist before that wiring. Clicks reach the panels' controllers through OnClick, which holds
 * a Ref to the controller. ShowMoreGames and the test panel calls find the overlay through
 * MoreGames::Instance(); without one they do nothing, or report the panel closed.
 */
#include "publisher/PublisherPrefabs.h"

#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiKeyNavigator.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRawImage.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSprite.h"
#include "publisher/MoreGames.h"
#include "publisher/PanelMask.h"
#include "publisher/PelmoSdk.h"
#include "publisher/PublisherArt.h"
#include "publisher/RateMoreGame.h"
#include "publisher/ScrollViewController.h"
#include "publisher/TestSdk.h"
#include "publisher/UISdkInterstitial.h"
#include "publisher/UISdkMoreGame.h"
#include "scene/QuitGameNormal.h"
#include "ui/DialogPrefabs.h"
#include "ui/MenuWidgets.h"
#include "ui/QuitGameUI.h"

using namespace platform;
namespace W = MenuWidgets;

namespace PublisherPrefabs {

namespace {

// Both picture strips step by the pop-up's page width, so the list's banners and the pop-up's
// pictures must stay this wide.
constexpr float kPage = UISdkInterstitial::kPageWidth;
constexpr Vec2 kPopUpSize{960, 650};
constexpr Vec2 kPictureSize{kPage, 420};
constexpr Vec2 kListSize{960, 680};
constexpr Vec2 kBannerSize{kPage, 250};
constexpr Vec2 kEntrySize{440, 118};
constexpr Vec2 kIconSize{96, 96};
constexpr Vec2 kQuitSize{780, 300};
const Color kMask{0, 0, 0, 0.6f};
const Color kBox{0.09f, 0.10f, 0.13f, 1};
// The mask under the panels, the quit dialog over them.
constexpr int kMaskDepth = 1, kPanelDepth = 2, kQuitDepth = 4;
const Color kQuitRed{0.66f, 0.22f, 0.20f, 1};

// Binds a click to a controller. The handler keeps a Ref and looks it up at each click, so a click
// that comes after the target is gone does nothing. The action is copied into the handler and must
// not capture locals of the builder by reference.
template <class T, class F>
void OnClick(UiButton& button, T& target, F action) {
    Ref<T> ref(&target);
    button.Clicked().Add([ref, action] {
        if (T* t = ref.Get()) action(*t);
    });
}

// A strip of three clickable pictures, page i at x = (i - 1) × 892, inside a clipping window.
SceneObject* PictureStrip(SceneObject& parent, Vec2 at, Vec2 size, const char* prefix, std::vector<Ref<UiRawImage>>& pictures,
                          std::vector<UiButton*>& buttons) {
    SceneObject* window = W::Place(parent, "Window", at);
    auto* clip = window->AddComponent<UiPanel>();
    // Depth 3: over the panel's own box at 2, still under the quit dialog at 4.
    clip->SetDepth(kPanelDepth + 1);
    clip->SetClipping(UiPanel::Clipping::Rect);
    clip->SetClipRegion({0, 0}, size);
    // Page 0 sits at -892 inside the strip, so a strip placed at +892 starts with page 0 in the
    // middle of the window. Moving the strip to 0 centres page 1, and to -892 page 2.
    SceneObject* strip = W::Place(*window, "Strip", {kPage, 0});
    for (int i = 0; i < UISdkInterstitial::kPages; ++i) {
        SceneObject* page = W::Place(*strip, prefix + std::to_string(i), {(static_cast<float>(i) - 1) * kPage, 0});
        auto* picture = page->AddComponent<UiRawImage>();
        picture->SetSize(size);
        picture->SetDepth(2);
        // Wide pictures show their middle band in a lower window.
        const float band = std::min(1.0f, size.y / kPictureSize.y);
        // The list's window is 250 high against a picture height of 420: the band is 250 / 420,
        // about 0.595, and starts at about 0.202, cutting equal parts from top and bottom. The
        // pop-up's window has the full 420, so its band is 1 and nothing is cut. The cap at 1
        // keeps a taller window from reading outside the picture.
        picture->SetUv({0, (1 - band) / 2, 1, band});
        pictures.emplace_back(picture);
        buttons.push_back(page->AddComponent<UiButton>());
    }
    return strip;
}

void PageDots(SceneObject& parent, Vec2 at, Ref<UiSprite>& d1, Ref<UiSprite>& d2, Ref<UiSprite>& d3) {
    Ref<UiSprite>* dots[] = {&d1, &d2, &d3};
    for (int i = 0; i < 3; ++i) {
        // The dots stand 28 apart around the given point, at -28, 0 and +28, and are named Dot1 to
        // Dot3.
        UiSprite* dot = W::Panel(parent, "Dot" + std::to_string(i + 1), {at.x + (static_cast<float>(i) - 1) * 28, at.y}, {14, 14},
                                 Color::White());
        dot->SetDepth(3);
        *dots[i] = dot;
    }
}

// A panel of the overlay: a box the keyboard drives, Escape closing it.
SceneObject* PanelBox(SceneObject& overlay, const char* name, Vec2 size) {
    SceneObject* panel = overlay.CreateChild(name);
    panel->AddComponent<UiPanel>()->SetDepth(kPanelDepth);
    W::Panel(*panel, "Box", {0, 0}, size, kBox);
    // The builders fetch this navigator back with GetComponent to set its default button or its
    // Back handler, so it has to be on the panel before they do.
    panel->AddComponent<UiKeyNavigator>();
    return panel;
}

UISdkInterstitial* BuildPopUp(SceneObject& overlay) {
    SceneObject* panel = PanelBox(overlay, "PopUp", kPopUpSize);
    auto* pop = panel->AddComponent<UISdkInterstitial>();
    std::vector<UiButton*> pages;
    std::vector<Ref<UiRawImage>> pictures;
    pop->content = PictureStrip(*panel, {0, 95}, kPictureSize, "Banner", pictures, pages);
    pop->pop_image = pictures;
    // A tap on a page does the same as the Download button; the handler isn't told which page was
    // tapped.
    for (UiButton* page : pages) OnClick(*page, *pop, [](UISdkInterstitial& p) { p.OpenBigURL(); });
    PageDots(*panel, {0, -135}, pop->dot1, pop->dot2, pop->dot3);
    SceneObject* icon = W::Place(*panel, "Icon", {-390, -200});
    auto* image = icon->AddComponent<UiRawImage>();
    image->SetSize(kIconSize);
    image->SetDepth(3);
    pop->pop_icon = image;
    pop->pop_name = W::Label(*panel, "Name", "", 30, {-325, -182}, UiLabel::HAlign::Left);
    pop->pop_pinglun = W::Label(*panel, "Reviews", "", W::kSmallTextSize, {-325, -220}, UiLabel::HAlign::Left, W::kDim);
    struct Choice {
        const char* name;
        const char* text;
        float x;
        Color face;
        void (UISdkInterstitial::*action)();
    };
    // Buttons 200 wide at steps of 220 leave gaps of 20; the row runs from -430 to 430 inside a
    // box that ends at 480 on each side.
    const Choice choices[] = {
        {"Download", "DOWNLOAD", -330, W::kPrimary, &UISdkInterstitial::OpenBigURL},
        {"MoreGames", "MORE GAMES", -110, W::kButton, &UISdkInterstitial::QuitGame_BtnMoreGame},
        {"Close", "CLOSE", 110, W::kButton, &UISdkInterstitial::QuitGame_BtnNo},
        {"Quit", "QUIT GAME", 330, kQuitRed, &UISdkInterstitial::QuitGame_BtnYes},
    };
    for (const Choice& c : choices) {
        UiButton* b = W::Button(*panel, c.name, c.text, {c.x, -282}, {200, 58}, c.face, 22);
        // Copied out because the choices array is gone once this function returns, while the click
        // handler lives on.
        auto action = c.action;
        OnClick(*b, *pop, [action](UISdkInterstitial& p) { (p.*action)(); });
    }
    auto* keys = panel->GetComponent<UiKeyNavigator>();
    // Found by name: this must match the first entry of the choices above, or the keyboard has no
    // default button.
    keys->SetDefault(panel->FindChild("Download"));
    Ref<UISdkInterstitial> target(pop);
    // Back does what the Close button does. It is not a button's click, so the Ref check of
    // OnClick is repeated here.
    keys->Back().Add([target] {
        if (UISdkInterstitial* p = target.Get()) p->QuitGame_BtnNo();
    });
    return pop;
}

UISdkMoreGame* BuildList(SceneObject& overlay) {
    SceneObject* panel = PanelBox(overlay, "MoreGamesList", kListSize);
    auto* list = panel->AddComponent<UISdkMoreGame>();
    W::Label(*panel, "Title", "MORE GAMES", W::kTitleSize, {0, 300});
    auto* scroll = panel->AddComponent<ScrollViewController>();
    std::vector<UiButton*> banners;
    std::vector<Ref<UiRawImage>> pictures;
    scroll->content = PictureStrip(*panel, {0, 135}, kBannerSize, UISdkMoreGame::kBannerPrefix, pictures, banners);
    // The banners are the first games' large pictures.
    const auto& art = PublisherArt::Pictures();
    // Bounded by both sizes, since the list may name fewer games than the strip has pages; the
    // remaining pages get no texture here.
    for (size_t i = 0; i < pictures.size() && i < art.size(); ++i) pictures[i]->SetTexture(art[i]);
    for (size_t i = 0; i < banners.size(); ++i) {
        // The click passes the page object itself, so the list can tell which banner was tapped.
        SceneObject* page = banners[i]->Object();
        OnClick(*banners[i], *list, [page](UISdkMoreGame& l) { l.ClickBannerURL(*page); });
    }
    PageDots(*panel, {0, -8}, scroll->dot1, scroll->dot2, scroll->dot3);
    for (int i = 0; i < 4; ++i) {
        // Two columns, two rows: entries 0 and 1 lie at x -226 and 226, y -85, entries 2 and 3 one
        // row (128) lower at -213. The integer division i / 2 gives the row. The lower row ends at
        // -272, just above the Close button's top edge at -274, so a taller entry would overlap
        // it.
        const Vec2 at{(i % 2 == 0 ? -1.0f : 1.0f) * (kEntrySize.x / 2 + 6), -85.0f - static_cast<float>(i / 2) * (kEntrySize.y + 10)};
        UiButton* entry = W::Button(*panel, UISdkMoreGame::kEntryPrefix + std::to_string(i), "", at, kEntrySize);
        SceneObject* o = entry->Object();
        SceneObject* icon = W::Place(*o, "Icon", {-kEntrySize.x / 2 + 60, 0});
        auto* image = icon->AddComponent<UiRawImage>();
        image->SetSize(kIconSize);
        image->SetDepth(4);
        // The icon spans -208 to -112 in the entry, so the texts start at -100 to clear it.
        W::Label(*o, "Title", "", W::kTextSize, {-kEntrySize.x / 2 + 120, 24}, UiLabel::HAlign::Left);
        UiLabel* des = W::Label(*o, "Des", "", 16, {-kEntrySize.x / 2 + 120, -18}, UiLabel::HAlign::Left, W::kDim);
        // With the width held at 305, a long description grows downwards instead of running past
        // the entry's right edge.
        des->SetOverflow(UiLabel::Overflow::ResizeHeight);
        des->SetWidth(kEntrySize.x - 135);
        // Filled in order, so allIconObj[i] is the entry whose name ends in i.
        list->allIconObj.emplace_back(o);
        OnClick(*entry, *list, [o](UISdkMoreGame& l) { l.ClickIconURL(*o); });
    }
    UiButton* close = W::Button(*panel, "Close", "CLOSE", {0, -302}, {220, 56});
    OnClick(*close, *list, [](UISdkMoreGame& l) { l.OnBtnCloseClick(); });
    Ref<UISdkMoreGame> target(list);
    panel->GetComponent<UiKeyNavigator>()->Back().Add([target] {
        if (UISdkMoreGame* l = target.Get()) l->OnBtnCloseClick();
    });
    return list;
}

QuitGameNormal* BuildQuit(SceneObject& overlay) {
    SceneObject* holder = overlay.CreateChild("QuitGameNormal");
    auto [box, frame] = DialogPrefabs::BuildModalFrame(*holder, "QuitDialog", kQuitSize, kQuitDepth);
    // The overlay's mask dims the screen behind the publisher's panels.
    if (SceneObject* dim = box->FindChild("Dim")) dim->SetActive(false);
    DialogPrefabs::AddLabel(*frame->CreateChild("Title"), "Leave the game?", 32, {0, 90});
    DialogPrefabs::AddLabel(*frame->CreateChild("Note"), "Everything you did is saved.", 22, {0, 38});
    auto* ui = box->AddComponent<QuitGameUI>();
    const Vec2 size{170, 64};
    ui->BackButton = DialogPrefabs::AddButton(*frame, "Back", "BACK", {-276, -60}, size, DialogPrefabs::kOkColor);
    ui->RateButton = DialogPrefabs::AddButton(*frame, "Rate", "RATE US", {-92, -60}, size, DialogPrefabs::kCancelColor);
    ui->MoreGamesButton =
        DialogPrefabs::AddButton(*frame, "MoreGames", "MORE GAMES", {92, -60}, size, DialogPrefabs::kCancelColor);
    ui->QuitButton = DialogPrefabs::AddButton(*frame, "Quit", "QUIT", {276, -60}, size, kQuitRed);
    // Same order as the buttons stand on screen, left to right.
    ui->KeyButtons = {ui->BackButton, ui->RateButton, ui->MoreGamesButton, ui->QuitButton};
    ui->CancelButton = ui->BackButton;
    // Only the box starts hidden. Its controller goes on the holder, which stays active.
    box->SetActive(false);

    auto* quit = holder->AddComponent<QuitGameNormal>();
    quit->quitgameObj = box;
    Ref<QuitGameUI> dialog(ui);
    // The by-reference capture serves only while binding; the click handler itself copies what it
    // needs. Clicks are dropped once the dialog is gone or reports Done.
    auto bind = [&](UiButton& b, void (QuitGameNormal::*action)(), bool closes) {
        OnClick(b, *quit, [dialog, action, closes](QuitGameNormal& q) {
            QuitGameUI* d = dialog.Get();
            if (!d || d->Done()) return;
            if (closes) q.UnShowUI();
            (q.*action)();
        });
    };
    // Back's action is already UnShowUI, so closing first would run it twice.
    bind(*ui->BackButton, &QuitGameNormal::UnShowUI, false);
    bind(*ui->RateButton, &QuitGameNormal::RateApp, false);
    bind(*ui->MoreGamesButton, &QuitGameNormal::MoreGame, false);
    // The one button that hides the dialog before its action runs.
    bind(*ui->QuitButton, &QuitGameNormal::QuitGame, true);
    return quit;
}

}  // namespace

Prefab Overlay() {
    return Prefab{"PublisherOverlay", [](SceneObject& root) {
                      // Nothing is built when Overlay() is called; this function runs when the
                      // prefab is instantiated.
                      root.AddComponent<UiRoot>()->SetDepth(kOverlayDepth);
                      SceneObject* mask = root.CreateChild("Mask");
                      mask->AddComponent<UiPanel>()->SetDepth(kMaskDepth);
                      auto* dim = mask->AddComponent<UiSprite>();
                      dim->SetColor(kMask);
                      // Keeps pointer input from reaching the screen behind while the mask is
                      // shown.
                      dim->SetBlocksPointer(true);
                      mask->AddComponent<UiAnchor>()->StretchTo();
                      mask->SetActive(false);

                      auto* games = root.AddComponent<MoreGames>();
                      games->gameInfo = PublisherArt::ListText();
                      games->icon_sprite = PublisherArt::Icons();
                      games->big_sprite = PublisherArt::Pictures();
                      UISdkInterstitial* pop = BuildPopUp(root);
                      UISdkMoreGame* list = BuildList(root);
                      QuitGameNormal* quit = BuildQuit(root);
                      games->popAdObj = pop->Object();
                      games->moreGameObj = list->Object();
                      // The box, not the QuitGameNormal holder, since the box is the part that is
                      // switched on and off. PanelMask gets the same object below.
                      games->quitGameObj = quit->quitgameObj;

                      auto* shade = root.AddComponent<PanelMask>();
                      shade->popad = pop->Object();
                      shade->moreGame = list->Object();
                      shade->quitGame = quit->quitgameObj;
                      shade->mask = mask;
                      root.AddComponent<RateMoreGame>();
                      // Starts disabled. It must sit on the same object as MoreGames, because
                      // ToggleTestPanel and TestPanelOpen look for it there.
                      root.AddComponent<TestSdk>()->SetEnabled(false);
                  }};
}

void AddTo(Scene& scene) {
    SceneObject* o = scene.CreateObject(PelmoSdk::kObjectName);
    auto* sdk = o->AddComponent<PelmoSdk>();
    // Only the wrapper that stays gets the overlay prefab. The flag is read straight after
    // AddComponent, so it has to be settled by then.
    if (!sdk->IsDuplicate()) sdk->moregameObj = Overlay();
}

void ShowMoreGames() {
    MoreGames* games = MoreGames::Instance();
    if (!games) return;
    // Until AllClickUrl() is true the pop-up is the answer; afterwards the other panels are put
    // away first and the list is switched on last.
    if (!games->AllClickUrl()) {
        games->ShowLocalAd();
        return;
    }
    games->HideAllObjs();
    if (SceneObject* list = games->moreGameObj.Get()) list->SetActive(true);
}

void ToggleTestPanel() {
    MoreGames* games = MoreGames::Instance();
    if (TestSdk* panel = games ? games->Object()->GetComponent<TestSdk>() : nullptr) panel->SetEnabled(!panel->Enabled());
}

bool TestPanelOpen() {
    MoreGames* games = MoreGames::Instance();
    TestSdk* panel = games ? games->Object()->GetComponent<TestSdk>() : nullptr;
    return panel && panel->Enabled();
}

}  // namespace PublisherPrefabs
