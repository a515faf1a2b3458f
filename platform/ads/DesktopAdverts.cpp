/*
 * Plays an advert as a panel built from UI objects and counted down in real seconds. Present
 * stores the callback, sets the time left and builds the panel; Frame then counts down and reads
 * the keys, and the buttons or keys lead to End, which removes the panel and calls back. The
 * stored callback doubles as the sign that an advert is on screen, so it is set before the panel
 * is built and cleared before the caller hears the outcome. The banner is separate from this
 * cycle: it is built on first show and afterwards only switched on and off.
 */
#include "platform/ads/DesktopAdverts.h"

#include <cmath>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSprite.h"

namespace platform {

namespace {

const Color kScreen{0.05f, 0.06f, 0.09f, 0.97f};
const Color kCard{0.93f, 0.80f, 0.28f, 1};
const Color kDark{0.10f, 0.10f, 0.12f, 1};
const Color kButton{0.22f, 0.24f, 0.30f, 1};

UiLabel* Text(SceneObject& parent, const char* name, const std::string& text, int size, Vec2 at, const Color& colour) {
    SceneObject* o = parent.CreateChild(name);
    o->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* label = o->AddComponent<UiLabel>(text, size);
    label->SetColor(colour);
    // The highest depth used here: the card is at 1, button faces at 2, and text at 3 stays
    // readable over both.
    label->SetDepth(3);
    return label;
}

UiButton* Button(SceneObject& parent, const char* name, const std::string& text, Vec2 at) {
    SceneObject* o = parent.CreateChild(name);
    o->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* sprite = o->AddComponent<UiSprite>();
    sprite->SetSize({220, 64});
    sprite->SetColor(kButton);
    sprite->SetDepth(2);
    auto* button = o->AddComponent<UiButton>();
    button->SetNormalColor(kButton);
    Text(*o, "Label", text, 26, {0, 0}, Color::White());
    return button;
}

// Makes the root for both the panel and the banner, so the two share the same depth.
SceneObject* NewRoot(const char* name) {
    Runtime& runtime = Runtime::Current();
    SceneObject* o = runtime.Scenes().Persistent().CreateObject(name);
    o->AddComponent<UiRoot>()->SetDepth(DesktopAdverts::kDepth);
    return o;
}

}  // namespace

void DesktopAdverts::Present(AdvertKind kind, std::function<void(AdvertOutcome)> done) {
    // One advert at a time: while one plays, a second caller gets Failed at once and the running
    // one is untouched. Without a callback nothing is shown, since Presenting() could not tell
    // that a panel was up.
    if (_done || !done) {
        if (done) done(AdvertOutcome::Failed);
        return;
    }
    _done = std::move(done);
    _kind = kind;
    // Set before Build, whose closing Frame(0) already writes the countdown from it: a video opens
    // with "Closes in 5 s".
    _left = kind == AdvertKind::Interstitial ? kInterstitialSeconds : kVideoSeconds;
    Build(kind);
}

void DesktopAdverts::Build(AdvertKind kind) {
    Runtime::Batch batch(Runtime::Current());
    SceneObject* root = NewRoot("Advert");
    _panel = root;
    SceneObject* screen = root->CreateChild("Screen");
    auto* back = screen->AddComponent<UiSprite>();
    back->SetColor(kScreen);
    back->SetBlocksPointer(true);
    screen->AddComponent<UiAnchor>()->StretchTo();
    SceneObject* card = root->CreateChild("Card");
    auto* face = card->AddComponent<UiSprite>();
    face->SetSize({760, 380});
    face->SetColor(kCard);
    face->SetDepth(1);
    Text(*card, "Heading", "ADVERTISEMENT", 22, {0, 150}, kDark);
    const char* body = kind == AdvertKind::Interstitial ? "A word from our sponsors" : "Watch to the end for your reward";
    Text(*card, "Body", body, 34, {0, 60}, kDark);
    _countdown = Text(*card, "Countdown", "", 26, {0, -10}, kDark);
    // An interstitial gets no skip button, so _skip stays empty; Frame relies on that to choose
    // the outcome of Escape.
    const bool skippable = kind != AdvertKind::Interstitial;
    if (skippable) {
        _skip = Button(*card, "Skip", "SKIP", {-130, -120});
        _skip->Clicked().Add([this] { End(AdvertOutcome::Skipped); });
    }
    // Beside the skip button at x = 130, or centred at 0 when it stands alone.
    _close = Button(*card, "Close", "CLOSE", {skippable ? 130.0f : 0.0f, -120});
    _close->Clicked().Add([this] {
        // Tests the time itself as well, so a click raised while the button is disabled cannot
        // count as watched.
        if (_left <= 0) End(AdvertOutcome::Finished);
    });
    _close->SetInteractable(false);
    // A step of zero time fills in the countdown text and the button state without waiting for the
    // next frame.
    Frame(0);
}

void DesktopAdverts::Frame(float realDelta) {
    if (!_done) return;
    if (!_panel) {
        // Taken away from under it (the runtime went): it did not play.
        End(AdvertOutcome::Failed);
        return;
    }
    // Held at zero, which the tests below take as played out. The text rounds up, so 1.2 seconds
    // left reads "2 s" and "1 s" stays until the end.
    _left = std::max(0.0f, _left - realDelta);
    if (UiLabel* c = _countdown.Get())
        c->SetText(_left > 0 ? "Closes in " + std::to_string(static_cast<int>(std::ceil(_left))) + " s" : "Thank you for watching");
    if (UiButton* close = _close.Get()) close->SetInteractable(_left <= 0);
    Input* input = Input::Current();
    if (!input) return;
    // Escape gives Finished once the time is up, Skipped while a skip button exists, and otherwise
    // Failed, which End turns into Skipped for an interstitial.
    if (input->KeyPressed(Key::Escape)) End(_left <= 0 ? AdvertOutcome::Finished : _skip ? AdvertOutcome::Skipped : AdvertOutcome::Failed);
    else if (input->KeyPressed(Key::Return) && _left <= 0) End(AdvertOutcome::Finished);
}

void DesktopAdverts::End(AdvertOutcome outcome) {
    if (!_done) return;
    // An interstitial closed early by Escape still counts as closed.
    if (_kind == AdvertKind::Interstitial && outcome == AdvertOutcome::Failed) outcome = AdvertOutcome::Skipped;
    // The callback is moved out and all state reset before it is called. It then sees Presenting()
    // as false and may present another advert straight away; resetting afterwards would wipe the
    // references to that new panel. A second End finds _done empty and does nothing.
    auto done = std::move(_done);
    _done = nullptr;
    if (SceneObject* p = _panel.Get()) p->Destroy();
    _panel.Reset();
    _skip.Reset();
    _close.Reset();
    done(outcome);
}

void DesktopAdverts::SetBannerVisible(bool visible, BannerSize size, BannerPlace place) {
    if (!visible) {
        if (SceneObject* b = _banner.Get()) b->SetActive(false);
        return;
    }
    // Built once and then reused; size, place and anchor are applied again on each show, so a
    // later call can move or resize the same strip.
    if (!_banner) {
        Runtime::Batch batch(Runtime::Current());
        SceneObject* root = NewRoot("AdvertBanner");
        SceneObject* strip = root->CreateChild("Strip");
        auto* sprite = strip->AddComponent<UiSprite>();
        sprite->SetColor(kCard);
        sprite->SetBlocksPointer(true);
        Text(*strip, "Text", "ADVERT", 22, {0, 0}, kDark);
        _banner = root;
    }
    SceneObject* strip = _banner->FindChild("Strip");
    auto* anchor = strip->GetComponent<UiAnchor>();
    if (!anchor) anchor = strip->AddComponent<UiAnchor>();
    const float height = size == BannerSize::Smart ? 56 : 50;
    if (size == BannerSize::Smart) strip->GetComponent<UiSprite>()->SetSize({1600, height});
    else strip->GetComponent<UiSprite>()->SetSize({320, height});
    // The offset is half the strip's height, with its sign set by the edge: a Smart banner of 56
    // gets +28 at the bottom and -28 at the top.
    anchor->AnchorTo(place == BannerPlace::Bottom ? UiAnchor::Side::Bottom : UiAnchor::Side::Top,
                     {0, place == BannerPlace::Bottom ? height / 2 : -height / 2});
    _banner->SetActive(true);
}

}  // namespace platform
