/*
 * Shows the entry or exit arrow that fits the side of travel and hides all four whenever the cell
 * is enabled, so none stays on from earlier use.
 */
#include "ZR/ZRFuelStationCell.h"

#include "ZR/ZRTurnArrows.h"

void ZRFuelStationCell::ResetDirectionArrows() {
    ZRTurnArrows::Hide({&EnterRightArrow, &EnterLeftArrow, &ExitRightArrow, &ExitLeftArrow});
}

void ZRFuelStationCell::ShowFuelEntryDirection(int32_t entry) {
    ZRTurnArrows::Show(entry == RightTurnEntry ? EnterRightArrow : EnterLeftArrow);
}

void ZRFuelStationCell::ShowFuelExitDirection(int32_t exit) {
    // Mirrors the entry: the side that is a right turn in is a left turn out.
    ZRTurnArrows::Show(exit == RightTurnEntry ? ExitLeftArrow : ExitRightArrow);
}

void ZRFuelStationCell::OnEnabled() {
    ZRCell::OnEnabled();
    ResetDirectionArrows();
}
