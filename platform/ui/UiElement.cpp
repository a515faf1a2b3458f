/*
 * Computes alpha as a product over elements and parents: 0.5 on an object under a parent with 0.5
 * gives 0.25.
 */
#include "platform/ui/UiElement.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace platform {

void UiElement::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

float UiElement::ObjectAlpha(const SceneObject& object) {
    float a = 1;
    // Disabled elements still count; only destroyed ones are passed over.
    for (auto& c : object.Components())
        if (auto* e = dynamic_cast<UiElement*>(c.get()); e && !e->IsDestroyed()) a *= e->_alpha;
    return a;
}

float UiElement::FinalAlpha() const {
    float a = 1;
    for (const SceneObject* o = Object(); o; o = o->Parent()) a *= ObjectAlpha(*o);
    return a;
}

}  // namespace platform
