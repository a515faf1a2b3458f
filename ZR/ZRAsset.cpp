#include "ZR/ZRAsset.h"

#include "platform/core/Transform.h"

platform::Transform& ZRAsset::Transf() {
    if (!_transf) _transf = &GetTransform();
    return *_transf;
}

void ZRAsset::DeSerializeCustom(const platform::JsonValue&) {}

platform::JsonValue ZRAsset::SerializeCustom() { return {}; }
