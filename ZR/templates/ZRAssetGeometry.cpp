#include "ZR/templates/ZRAssetGeometry.h"

#include <unordered_map>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using platform::Mat4;
using platform::Mesh;
using platform::Vec3;

namespace {

std::shared_ptr<Mesh> BuildMesh(const ZRAssetTemplate& t) {
    int slots = 1;
    for (const ZRAssetPart& p : t.parts) slots = std::max(slots, p.slot + 1);
    auto mesh = std::make_shared<Mesh>();
    for (int slot = 0; slot < slots; ++slot) {
        Mesh slotMesh;
        for (const ZRAssetPart& p : t.parts) {
            if (p.slot != slot) continue;
            std::shared_ptr<Mesh> piece = p.shape == ZRAssetPart::Shape::Box
                                              ? Mesh::Box(p.size, p.color)
                                              : Mesh::Cylinder(p.size.x / 2, p.size.y, p.segments, p.color);
            Mat4 m = glm::translate(Mat4(1), p.centre);
            if (p.yaw != 0) m = m * glm::mat4_cast(platform::QuatFromEuler(Vec3(0, p.yaw, 0)));
            slotMesh.Append(*piece, m);
        }
        mesh->Append(slotMesh, Mat4(1), slots > 1);
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> ZRAssetGeometry::MeshFor(const ZRAssetTemplate& t) {
    static std::unordered_map<int32_t, std::shared_ptr<Mesh>> cache;
    auto it = cache.find(t.id);
    if (it != cache.end()) return it->second;
    return cache[t.id] = BuildMesh(t);
}

std::shared_ptr<platform::Material> ZRAssetGeometry::SharedMaterial() {
    static std::shared_ptr<platform::Material> material = [] {
        auto m = platform::Material::Create(platform::Color::White());
        m->SetName("ZRAsset");
        return m;
    }();
    return material;
}

void ZRAssetGeometry::AddTo(platform::SceneObject& root, const ZRAssetTemplate& t) {
    if (!t.parts.empty()) {
        platform::SceneObject* model = root.CreateChild("Model");
        auto* renderer = model->AddComponent<platform::MeshRenderer>(MeshFor(t), SharedMaterial());
        // Each copy of a decor vehicle takes its own paint; the others share everything.
        if (t.role == ZRAssetRole::Vehicle) renderer->SetMaterials({SharedMaterial()->Clone(), SharedMaterial()});
    }
    for (size_t i = 0; i < t.solids.size(); ++i) {
        platform::SceneObject* o = root.CreateChild("Solid" + std::to_string(i));
        o->AddComponent<platform::BoxCollider>(t.solids[i].second, t.solids[i].first);
    }
}
