/*
 * Opens the quit dialog; a call while it is open changes nothing.
 */
#include "ui/QuitGameUI.h"

void QuitGameUI::Show() {
    if (!IsOpen()) Open();
}
