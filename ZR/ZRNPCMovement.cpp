/*
 * Holds back a pedestrian's steps and animator while it is hidden or suspended, with a flag for
 * each so that ending one state doesn't end the other.
 */
#include "ZR/ZRNPCMovement.h"

#include "platform/animation/Animator.h"

void ZRNPCMovement::Suspend() {
    if (IsDead()) return;
    _suspended = true;
    if (platform::Animator* a = Animator()) a->SetEnabled(false);
}

void ZRNPCMovement::Resume() {
    if (IsDead()) return;
    _suspended = false;
    if (_visible)
        if (platform::Animator* a = Animator()) a->SetEnabled(true);
}

void ZRNPCMovement::SetVisible(bool visible) {
    if (IsDead()) return;
    _visible = visible;
    if (platform::Animator* a = Animator()) a->SetEnabled(visible && !_suspended);
}

void ZRNPCMovement::SetDead(bool dead) {
    // The base call comes first, because Resume does nothing while IsDead() is true.
    NPCMovement::SetDead(dead);
    if (!dead) Resume();
}

void ZRNPCMovement::Step() {
    if (!_suspended && _visible && !IsDead()) NPCMovement::Step();
}
