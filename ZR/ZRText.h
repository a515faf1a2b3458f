#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ZR/ZRAsset.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/render/Color.h"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform

// A sign or board with a text from the map. Its own copy of BaseMaterial gets a texture of its
// own, drawn by the world's ZRTextManager one text a frame; until then the board shows the plain
// material. Map data: [text, font size, [r, g, b, a] back colour, scale].
class ZRText : public ZRAsset {
public:
    std::string Text = "ZRText";
    int32_t FontSize = 24;
    platform::Color BackColor{0, 0, 0, 0};
    float Scale = 1;
    std::shared_ptr<platform::Material> BaseMaterial;
    // The board's renderer; the first one on the asset when left empty.
    platform::Ref<platform::MeshRenderer> Board;

    // World-text templates get this kind with their board: two faces (slot 0) that show the text
    // from both sides, on posts (slot 1).
    static void UseForTextTemplates();

    const std::shared_ptr<platform::Material>& Mat() const { return _mat; }
    bool NeedsUpdate() const { return _update; }

    void DeSerializeCustom(const platform::JsonValue& custom) override;
    platform::JsonValue SerializeCustom() override;

    void OnCreated() override;
    void OnFrame() override;

private:
    bool _update = false;
    std::shared_ptr<platform::Material> _mat;
    platform::Vec3 _scale{1};
};
