/*
 * Reads and writes the fence's piece count and builds that many panels under one child object.
 * Each panel has its own renderer, collider and Fence component, while the mesh and the material
 * are created once and shared.
 */
#include "ZR/ZRBreakableFence.h"

#include <algorithm>

#include "ZR/ZRJsonNumbers.h"
#include "ZR/templates/ZRPropTemplates.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "traffic/Fence.h"

using platform::Vec3;

// The count is held to 1 to 20: a record of 0 builds one piece, a record of 50 builds twenty.
void ZRBreakableFence::DeSerializeCustom(const platform::JsonValue& custom) {
    // A damaged record reads as the default length.
    Pieces = std::clamp(zrjson::ListWhole32(custom, 0, kDefaultPieces), 1, 20);
    Rebuild();
}

platform::JsonValue ZRBreakableFence::SerializeCustom() {
    platform::JsonValue list = platform::JsonValue::MakeList();
    list.Add(platform::JsonValue(static_cast<int32_t>(Pieces)));
    return list;
}

void ZRBreakableFence::Rebuild() {
    RemovePart("Pieces");
    static auto mesh = [] {
        const float L = ZRPropTemplates::kPieceLength, H = ZRPropTemplates::kFenceHeight;
        auto m = platform::Mesh::Box(Vec3(L, 0.12f, 0.05f), platform::Color::White());
        m->Append(*platform::Mesh::Box(Vec3(L, 0.12f, 0.05f)), glm::translate(platform::Mat4(1), Vec3(0, -0.35f, 0)));
        for (float x : {-L / 2 + 0.06f, L / 2 - 0.06f})
            m->Append(*platform::Mesh::Box(Vec3(0.1f, H, 0.1f)), glm::translate(platform::Mat4(1), Vec3(x, -H / 2 + 0.25f, 0)));
        return m;
    }();
    static auto wood = platform::Material::Create(platform::Color::FromBytes(150, 110, 70));
    platform::SceneObject* pieces = Object()->CreateChild("Pieces");
    const float L = ZRPropTemplates::kPieceLength, H = ZRPropTemplates::kFenceHeight;
    for (int i = 0; i < Pieces; ++i) {
        platform::SceneObject* p = pieces->CreateChild("Piece");
        p->SetLayer(Object()->Layer());
        // Centres the row on the asset: 5 pieces stand at -2 to 2 piece lengths, 4 pieces at -1.5
        // to 1.5. The height of H - 0.25 matches the 0.25 shift of posts and collider, which puts
        // their lower ends at local height 0.
        p->GetTransform().SetLocalPosition(Vec3((static_cast<float>(i) - (Pieces - 1) * 0.5f) * L, H - 0.25f, 0));
        p->AddComponent<platform::MeshRenderer>(mesh, wood);
        p->AddComponent<platform::BoxCollider>(Vec3(L, H, 0.1f), Vec3(0, -H / 2 + 0.25f, 0));
        p->AddComponent<Fence>()->MinImpactForce = 2000;
    }
}
