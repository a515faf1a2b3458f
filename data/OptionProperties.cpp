/*
 * Answers and changes ownership through LocalPlayer's item set, so options with the same ID are
 * owned or lost together.
 */
#include "data/OptionProperties.h"

#include "data/LocalPlayer.h"

bool OptionProperties::Owned() {
    if (ID == 0 || Price < 0) return true;
    return LocalPlayer::Instance().IsItem(ID);
}

void OptionProperties::SetOwned(bool owned) {
    if (ID <= 0) return;
    if (owned)
        LocalPlayer::Instance().AddItem(ID);
    else
        LocalPlayer::Instance().RemoveItem(ID);
}
