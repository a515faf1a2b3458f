/*
 * Moves a private copy of a mesh along with a set of bone objects. Bind stores each bone's inverse
 * matrix in this object's space, and UpdateSkin multiplies the bone's present matrix by it,
 * starting from the bind mesh each time so that errors don't build up. While enabled, the renderer
 * is registered for the skin stage and AfterPose drives the update.
 */
#include "platform/animation/SkinnedMeshRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Mesh.h"

namespace platform {

void SkinnedMeshRenderer::Bind(std::shared_ptr<const Mesh> bindMesh, std::vector<int> vertexBones,
                               std::vector<SceneObject*> bones) {
    _bind = std::move(bindMesh);
    _vertexBones = std::move(vertexBones);
    _bones.clear();
    _inverseBind.clear();
    const Mat4 toLocal = GetTransform().WorldToLocal();
    for (SceneObject* b : bones) {
        _bones.emplace_back(b);
        // A null bone still takes a slot, so the indices in the vertex list stay aligned.
        _inverseBind.push_back(b ? glm::inverse(toLocal * b->GetTransform().LocalToWorld()) : Mat4(1));
    }
    _skin.assign(_bones.size(), Mat4(1));
    if (_bind) SetMesh(std::make_shared<Mesh>(*_bind));
    // Lets the next AfterPose skin once even while unseen.
    _skinned = false;
}

void SkinnedMeshRenderer::UpdateSkin() {
    const std::shared_ptr<Mesh>& mesh = GetMesh();
    if (!_bind || !mesh || mesh->positions.size() != _bind->positions.size()) return;
    const Mat4 toLocal = GetTransform().WorldToLocal();
    // A bone whose reference gives null keeps its last matrix.
    for (size_t b = 0; b < _bones.size(); ++b)
        if (SceneObject* bone = _bones[b].Get()) _skin[b] = toLocal * bone->GetTransform().LocalToWorld() * _inverseBind[b];
    const size_t n = _bind->positions.size();
    const bool normals = _bind->normals.size() == n && mesh->normals.size() == n;
    for (size_t i = 0; i < n; ++i) {
        int b = i < _vertexBones.size() ? _vertexBones[i] : -1;
        if (b < 0 || static_cast<size_t>(b) >= _skin.size()) continue;
        const Mat4& m = _skin[static_cast<size_t>(b)];
        mesh->positions[i] = Vec3(m * Vec4(_bind->positions[i], 1));
        // The 3x3 part drops the translation, which must not affect directions.
        if (normals) mesh->normals[i] = glm::normalize(glm::mat3(m) * _bind->normals[i]);
    }
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    _skinned = true;
}

void SkinnedMeshRenderer::AfterPose(float /*deltaTime*/) {
    if (_skinned && !IsVisible()) return;
    UpdateSkin();
}

void SkinnedMeshRenderer::OnEnabled() {
    MeshRenderer::OnEnabled();
    AnimationSystem::Require().Add(*this, PoseFollower::Stage::Skin);
}

void SkinnedMeshRenderer::OnDisabled() {
    if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
    MeshRenderer::OnDisabled();
}

}  // namespace platform
