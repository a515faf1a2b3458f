/*
 * Keeps the shared instance pointing at the zone started last, so destroying an older zone leaves
 * it alone.
 */
#include "ui/HelpResetLogic.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

void HelpResetLogic::OnStarted() {
    _instance = this;
    curColliderObj.Reset();
}

void HelpResetLogic::OnDestroyed() {
    if (_instance.Get() == this) _instance.Reset();
}

void HelpResetLogic::OnTriggerBegin(platform::Collider& other) { curColliderObj = other.Object(); }
