/*
 * Runs the intro: sets the frame rate, keeps the screen awake, answers Escape by quitting and goes
 * on to the menu through the level loader scene.
 */
#include "scene/IntroManager.h"

#include "data/LocalPlayer.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/window/Screen.h"
#include "scene/BVKGlobals.h"
#include "scene/EscapeOwner.h"
#include "scene/LevelLoaderScene.h"

void IntroManager::OnCreated() {
    platform::FrameTime::SetTargetFrameRate(kTargetFrameRate);
    if (auto* screen = platform::Screen::Current()) screen->SetKeepAwake(true);
}

void IntroManager::OnEnabled() {
    LocalPlayer::Instance();
    // Escape quits here.
    EscapeOwner::Claim(this);
}

void IntroManager::OnIntroFinished() {
    // The destination is stored before the load, since the scene loaded next is only a stop on the
    // way to it.
    BVKGlobals::NextLevelName = "Menu";
    platform::Runtime::Current().Scenes().Load(kLevelLoaderSceneName);
}

void IntroManager::OnUpdate() {
    auto* input = platform::Input::Current();
    // The claim made in OnEnabled keeps the persistent quit dialog from opening on this same key
    // press.
    if (input && input->KeyPressed(platform::Key::Escape)) platform::Runtime::Current().RequestQuit();
}
