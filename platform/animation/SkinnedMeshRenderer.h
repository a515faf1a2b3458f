#pragma once
#include <memory>
#include <vector>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

class Mesh;
class SceneObject;

// A mesh that bends with a skeleton: every vertex follows one bone. The bind mesh is given in
// this object's space with the bones in their rest pose; after each animation pass the renderer's
// own copy is moved with the bones (skipped while no camera sees it).
class SkinnedMeshRenderer : public MeshRenderer, public PoseFollower {
public:
    // `vertexBones[i]` indexes `bones` for vertex i. The bones' current poses are the rest poses.
    void Bind(std::shared_ptr<const Mesh> bindMesh, std::vector<int> vertexBones, std::vector<SceneObject*> bones);
    // Skins now, seen or not.
    void UpdateSkin();

    void AfterPose(float deltaTime) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::shared_ptr<const Mesh> _bind;
    std::vector<int> _vertexBones;
    std::vector<Ref<SceneObject>> _bones;
    std::vector<Mat4> _inverseBind;
    std::vector<Mat4> _skin;
    bool _skinned = false;
};

}  // namespace platform
