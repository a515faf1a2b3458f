#pragma once
#include "ZR/ZRCell.h"
#include "ZR/ZRDirection.h"

// A cell with a cargo centre beside the road: turn arrows that show how to drive into the yard
// (a right turn when coming from TurnRightEntry, else a left turn) and out of it (a right turn
// when leaving toward TurnRightExit, else a left turn).
class ZRCargoCell : public ZRCell {
public:
    int32_t TurnRightEntry = 0;
    int32_t TurnRightExit = 0;
    platform::Ref<platform::SceneObject> EnterTurnRight, EnterTurnLeft, ExitTurnRight, ExitTurnLeft;

    void ResetDirectionArrows();
    void ShowCargoEntryDirection(int32_t entry);
    void ShowCargoExitDirection(int32_t exit);
    void OnEnabled() override;
};
