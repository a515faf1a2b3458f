/*
 * Holds a mesh and its material slots, and joins the current renderer, if there is one, when
 * enabled; disabling or destroying it takes it out again.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : _mesh(std::move(mesh)) {
    // Without a material the list stays empty instead of holding a null slot.
    if (material) _materials.push_back(std::move(material));
}

MeshRenderer::~MeshRenderer() {
    if (_registeredWith) _registeredWith->Remove(*this);
}

Material* MeshRenderer::GetMaterial(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(_materials.size())) return nullptr;
    return _materials[slot].get();
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(_materials.size())) return nullptr;
    return _materials[slot];
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material, int slot) {
    if (slot < 0) return;
    // Slots skipped on the way are null: setting slot 2 on an empty list leaves 0 and 1 empty.
    if (slot >= static_cast<int>(_materials.size())) _materials.resize(slot + 1);
    _materials[slot] = std::move(material);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!_mesh || !Object()) return {};
    // Uses the mesh's stored bounds, so edited vertices count only once those are recalculated.
    return _mesh->LocalBounds().Transformed(Object()->GetTransform().LocalToWorld());
}

void MeshRenderer::OnEnabled() {
    if (Renderer* r = Renderer::Current()) r->Add(*this);
}

void MeshRenderer::OnDisabled() {
    if (_registeredWith) _registeredWith->Remove(*this);
}

}  // namespace platform
