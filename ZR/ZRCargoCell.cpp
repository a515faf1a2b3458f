/*
 * Shows a left or right arrow for driving into or out of the yard, and hides them all on enabling.
 */
#include "ZR/ZRCargoCell.h"

#include "ZR/ZRTurnArrows.h"

void ZRCargoCell::ResetDirectionArrows() {
    ZRTurnArrows::Hide({&EnterTurnRight, &EnterTurnLeft, &ExitTurnRight, &ExitTurnLeft});
}

// There is no neutral case: whatever differs from TurnRightEntry shows the left arrow.
void ZRCargoCell::ShowCargoEntryDirection(int32_t entry) {
    ZRTurnArrows::Show(entry == TurnRightEntry ? EnterTurnRight : EnterTurnLeft);
}

void ZRCargoCell::ShowCargoExitDirection(int32_t exit) {
    ZRTurnArrows::Show(exit == TurnRightExit ? ExitTurnRight : ExitTurnLeft);
}

void ZRCargoCell::OnEnabled() {
    ZRCell::OnEnabled();
    ResetDirectionArrows();
}
