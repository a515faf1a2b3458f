/*
 * Falls back to the cell's own transform when CellOrigin refers to no object.
 */
#include "ZR/ZRCustomOriginCell.h"

#include "platform/core/SceneObject.h"

platform::Transform& ZRCustomOriginCell::Origin() {
    platform::SceneObject* origin = CellOrigin.Get();
    return origin ? origin->GetTransform() : GetTransform();
}
