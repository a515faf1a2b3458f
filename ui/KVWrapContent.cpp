/*
 * Refills every child not yet destroyed, in child order.
 */
#include "ui/KVWrapContent.h"

#include "platform/core/SceneObject.h"

void KVWrapContent::RedrawAll() {
    for (const auto& child : Object()->Children())
        if (!child->IsDestroyed()) UpdateItem(*child, 0);
}
