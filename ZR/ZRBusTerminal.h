#pragma once
#include "ZR/ZRCell.h"

// A town street with a bus terminal beside it: turn arrows into and out of the terminal, hidden
// whenever the cell comes into use.
class ZRBusTerminal : public ZRCell {
public:
    platform::Ref<platform::SceneObject> EnterTurnRight, EnterTurnLeft, ExitTurnRight, ExitTurnLeft;

    void ResetDirectionArrows();
    void OnEnabled() override;
};
