/*
 * Hides the terminal's turn arrows after the base cell has done its own enabling.
 */
#include "ZR/ZRBusTerminal.h"

#include "ZR/ZRTurnArrows.h"

void ZRBusTerminal::ResetDirectionArrows() {
    ZRTurnArrows::Hide({&EnterTurnRight, &EnterTurnLeft, &ExitTurnRight, &ExitTurnLeft});
}

void ZRBusTerminal::OnEnabled() {
    ZRCell::OnEnabled();
    ResetDirectionArrows();
}
