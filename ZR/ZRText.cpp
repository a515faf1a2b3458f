/*
 * Builds the text board's template, reads and writes its map record, and gets its text drawn.
 * Reading a record raises _update; OnFrame then tries each frame until the text manager is free,
 * lowers the flag and hands over the board's own material copy. Several boards may wait at once,
 * and the first to ask while the manager is free goes next.
 */
#include "ZR/ZRText.h"

#include "ZR/ZRTextManager.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using platform::JsonType;
using platform::JsonValue;

namespace {

// Any JSON number as a float.
bool ReadNumber(const JsonValue& v, float& out) {
    // Any other type fails and leaves out untouched, so callers keep the default they put there.
    switch (v.Type()) {
        case JsonType::Int: out = static_cast<float>(v.AsInt()); return true;
        case JsonType::Long: out = static_cast<float>(v.AsLong()); return true;
        case JsonType::Float: out = v.AsFloat(); return true;
        case JsonType::Double: out = static_cast<float>(v.AsDouble()); return true;
        default: return false;
    }
}

constexpr float kBoardWidth = 4.0f, kBoardHeight = 1.0f, kBoardY = 2.6f;

// Both faces of the board, each with the picture the right way round for who looks at it, and
// the posts and frame as the second submesh.
std::shared_ptr<platform::Mesh> BoardMesh() {
    // Built on the first call and shared by all boards, so it must not be changed for a single
    // one.
    static std::shared_ptr<platform::Mesh> mesh = [] {
        platform::Mesh faces;
        // The faces stand at 0.035, just beyond half the frame's depth of 0.03, so the frame does
        // not cover the picture.
        const float w = kBoardWidth / 2, h = kBoardHeight / 2, z = 0.035f;
        for (float side : {1.0f, -1.0f}) {
            // Seen from +z the viewer's right is -x; from -z it is +x.
            const float right = -side;
            uint32_t base = static_cast<uint32_t>(faces.positions.size());
            faces.positions.insert(faces.positions.end(), {{-right * w, kBoardY - h, side * z}, {right * w, kBoardY - h, side * z},
                                                          {right * w, kBoardY + h, side * z}, {-right * w, kBoardY + h, side * z}});
            faces.uvs.insert(faces.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            for (int i = 0; i < 4; ++i) faces.normals.push_back({0, 0, side});
            // The corners are mirrored along with side, so one index order winds both faces the
            // same way for their own viewer.
            faces.indices.insert(faces.indices.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
        }
        faces.colors.assign(faces.positions.size(), platform::Color::White());
        auto out = std::make_shared<platform::Mesh>();
        // The faces go in before the frame because the order of the submeshes is the order of the
        // material slots.
        out->Append(faces, platform::Mat4(1), true);
        platform::Mesh frame;
        frame.Append(*platform::Mesh::Box(platform::Vec3(kBoardWidth + 0.1f, kBoardHeight + 0.1f, 0.06f)),
                     glm::translate(platform::Mat4(1), platform::Vec3(0, kBoardY, 0)));
        for (float x : {-w + 0.3f, w - 0.3f})
            frame.Append(*platform::Mesh::Cylinder(0.07f, kBoardY - h, 8), glm::translate(platform::Mat4(1), platform::Vec3(x, 0, 0)));
        out->Append(frame, platform::Mat4(1), true);
        out->RecalculateBounds();
        return out;
    }();
    return mesh;
}

}  // namespace

void ZRText::UseForTextTemplates() {
    ZRAssetPrefabs::SetFactory(ZRAssetRole::Text, [](platform::SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        auto* text = root.AddComponent<ZRText>();
        // No texture of its own: every board's copy gets one.
        text->BaseMaterial = platform::Material::Create(platform::Color::White());
        text->BaseMaterial->SetName("text_board");
        auto post = platform::Material::Create(platform::Color(0.42f, 0.44f, 0.47f));
        platform::SceneObject* board = root.CreateChild("Board");
        auto* renderer = board->AddComponent<platform::MeshRenderer>(BoardMesh(), text->BaseMaterial);
        // Slot 0 must be the text material: the manager later replaces that slot alone, and the
        // posts keep theirs.
        renderer->SetMaterials({text->BaseMaterial, post});
        text->Board = renderer;
        return text;
    });
}

// The template's scale is kept apart so that reuse does not compound: a record with scale 2
// followed by one with 3 ends at 3 times the template, not 6.
void ZRText::OnCreated() { _scale = GetTransform().LocalScale(); }

void ZRText::DeSerializeCustom(const JsonValue& custom) {
    // A pooled board takes another record's data: what the list lacks reads as the defaults.
    Text.clear();
    FontSize = 24;
    BackColor = platform::Color(0, 0, 0, 0);
    Scale = 1;
    // This flag only decides the warning. Fields are read one by one, so a record with a bad
    // colour still keeps its text and size.
    bool sound = custom.IsList() && custom.Size() >= 4;
    if (custom.At(0).Type() == JsonType::String) Text = custom.At(0).AsString();
    float number = 0;
    // Fractions are cut, so 18.9 gives 18; a size below 1 leaves the default of 24.
    if (ReadNumber(custom.At(1), number) && number >= 1) FontSize = static_cast<int32_t>(number);
    else sound = false;
    JsonValue colour = custom.At(2);
    float rgba[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < 4; ++i)
        if (!ReadNumber(colour.At(i), rgba[i])) sound = false;
    BackColor = platform::Color(rgba[0], rgba[1], rgba[2], rgba[3]);
    // Zero or a negative scale would flatten or mirror the board, so it is refused and 1 stays.
    if (ReadNumber(custom.At(3), number) && number > 0) Scale = number;
    else sound = false;
    if (!sound) platform::Log::Warning("ZRText: a board's map data is incomplete; defaults used where it lacks");
    GetTransform().SetLocalScale(_scale * Scale);
    // Boards drawn for the minimap queue no text.
    _update = !IsRenderOnly();
}

// Writes the same order that DeSerializeCustom reads by position; change both together.
JsonValue ZRText::SerializeCustom() {
    JsonValue list = JsonValue::MakeList();
    list.Add(Text);
    list.Add(FontSize);
    JsonValue colour = JsonValue::MakeList();
    for (float c : {BackColor.r, BackColor.g, BackColor.b, BackColor.a}) colour.Add(c);
    list.Add(colour);
    list.Add(Scale);
    return list;
}

void ZRText::OnFrame() {
    if (!_update) return;
    ZRTextManager* manager = ZRTextManager::Instance();
    // The flag stays up on these returns, so the board asks again next frame.
    if (!manager || !BaseMaterial || manager->IsBusy()) return;
    platform::MeshRenderer* board = Board ? Board.Get() : Object()->GetComponentInChildren<platform::MeshRenderer>();
    if (!board) return;
    // Lowered before the request, so one record asks for one drawing.
    _update = false;
    // The copy is made once and kept, so later records draw into the same material and texture.
    if (!_mat) {
        // A copy of its own, with a texture of its own to come.
        _mat = BaseMaterial->Clone();
        _mat->SetTexture(nullptr);
    }
    manager->RenderText(Text, FontSize, BackColor, _mat, board);
}
