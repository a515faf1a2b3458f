/*
 * Forwards button actions to the SDK singleton, dropping them while there is none, and polls
 * Escape at the end of a frame to reach the same OnQuit as the button.
 */
#include "publisher/RateMoreGame.h"

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UiKeyNavigator.h"
#include "publisher/PelmoSdk.h"
#include "scene/EscapeOwner.h"
#include "ui/ModalDialog.h"

void RateMoreGame::RateUs() {
    if (PelmoSdk* sdk = PelmoSdk::Instance()) sdk->RateApp();
}

void RateMoreGame::OpenMoreGame() {
    if (PelmoSdk* sdk = PelmoSdk::Instance()) sdk->OpenMoreGame();
}

void RateMoreGame::OnQuit() {
    if (PelmoSdk* sdk = PelmoSdk::Instance()) sdk->OnQuitGame();
}

bool RateMoreGame::EscapeIsFree() {
    // One claimant among the three is enough to keep the press from opening the quit dialog.
    return !EscapeOwner::Claimed() && !ModalDialog::KeyboardTaken() && !platform::UiKeyNavigator::EscapeTaken();
}

void RateMoreGame::OnLateFrame() {
    // After every other component had the frame's keys.
    platform::Input* input = platform::Input::Current();
    if (input && input->KeyPressed(platform::Key::Escape) && EscapeIsFree()) OnQuit();
}
