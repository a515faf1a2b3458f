/*
 * Supplies what placed assets share: a cached transform, removal of a named child, empty custom
 * data and the render-only test.
 */
#include "ZR/ZRAsset.h"

#include "ZR/ZRCell.h"
#include "ZR/ZRManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

platform::Transform& ZRAsset::Transf() {
    if (!_transf) _transf = &GetTransform();
    return *_transf;
}

void ZRAsset::RemovePart(std::string_view name) {
    platform::SceneObject* old = Object()->FindChild(name);
    if (!old) return;
    old->SetActive(false);
    old->SetParent(nullptr);
    old->Destroy();
}

void ZRAsset::DeSerializeCustom(const platform::JsonValue&) {}

platform::JsonValue ZRAsset::SerializeCustom() { return {}; }

bool ZRAsset::IsRenderOnly() {
    // The enclosing cell decides; outside a cell the manager does, and with neither the asset
    // counts as live.
    if (ZRCell* cell = Object()->GetComponentInParent<ZRCell>()) return cell->RenderOnly();
    ZRManager* manager = ZRManager::Instance();
    return manager && manager->RenderOnly();
}
