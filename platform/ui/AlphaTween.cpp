/*
 * Reads and writes the alpha of the UiElement on its object, looked up afresh on each call, so no
 * element pointer is held between frames.
 */
#include "platform/ui/AlphaTween.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiElement.h"

namespace platform {

UiElement* AlphaTween::Target() const { return Object() ? Object()->GetComponent<UiElement>() : nullptr; }

float AlphaTween::Value() const {
    UiElement* e = Target();
    return e ? e->Alpha() : 1.0f;
}

void AlphaTween::SetValue(const float& alpha) {
    if (UiElement* e = Target()) e->SetAlpha(alpha);
}

}  // namespace platform
