/*
 * Keeps the flag, the button and the "Lock" child in step, skipping the button or child if
 * missing.
 */
#include "scene/LockItem.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiButton.h"

void LockItem::SetLockItemInfo(bool locked) {
    isLocked = locked;
    if (auto* button = Object()->GetComponent<platform::UiButton>()) button->SetInteractable(!locked);
    if (platform::SceneObject* lock = Object()->FindChild(kLockObjectName)) lock->SetActive(locked);
}
