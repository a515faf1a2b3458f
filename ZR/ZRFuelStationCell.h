#pragma once
#include "ZR/ZRCell.h"
#include "ZR/ZRDirection.h"

// A cell with a fuel station beside the road. RightTurnEntry is the side from which the
// forecourt is a right turn; leaving back toward that side is then a left turn.
class ZRFuelStationCell : public ZRCell {
public:
    int32_t RightTurnEntry = 0;
    platform::Ref<platform::SceneObject> EnterRightArrow, EnterLeftArrow, ExitRightArrow, ExitLeftArrow;

    void ResetDirectionArrows();
    void ShowFuelEntryDirection(int32_t entry);
    void ShowFuelExitDirection(int32_t exit);
    void OnEnabled() override;
};
