/*
 * Switches arrow objects on or off; Hide takes pointers to the fields, so several go in one call
 * without copying.
 */
#include "ZR/ZRTurnArrows.h"

#include "platform/core/SceneObject.h"

void ZRTurnArrows::Hide(std::initializer_list<const platform::Ref<platform::SceneObject>*> arrows) {
    for (const auto* arrow : arrows)
        if (platform::SceneObject* o = arrow->Get()) o->SetActive(false);
}

void ZRTurnArrows::Show(const platform::Ref<platform::SceneObject>& arrow) {
    if (platform::SceneObject* o = arrow.Get()) o->SetActive(true);
}
