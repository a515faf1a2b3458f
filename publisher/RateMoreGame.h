#pragma once
#include "platform/core/Component.h"

// The publisher's rate, more-games and quit actions for buttons, and Escape: a press that nothing
// else of the scene answers (no owner has claimed Escape, no dialog or page takes it) opens the
// quit dialog.
class RateMoreGame : public platform::Component {
public:
    void RateUs();
    void OpenMoreGame();
    void OnQuit();
    // Escape is free for the quit dialog now.
    static bool EscapeIsFree();

    void OnLateFrame() override;
};
