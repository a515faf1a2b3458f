#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"

namespace platform {

class Mesh;
class Material;
class Renderer;

// Draws a mesh at its object's transform with one material per submesh (the last material
// covers any further submeshes). The object's layer selects which cameras see it.
//
// Visibility: each frame the renderer culls every enabled renderer against every camera that
// draws. When the renderer goes from seen by no camera to seen by at least one, every component
// of its object gets OnBecameVisible; when no camera sees it any more (or it is disabled,
// or deactivated while seen), OnBecameInvisible; an object being destroyed gets no more hooks.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    ~MeshRenderer() override;

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    // The shared material list: changing an entry's material object changes every renderer
    // sharing it; SetMaterials replaces the list.
    const std::vector<std::shared_ptr<Material>>& Materials() const { return _materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { _materials = std::move(materials); }
    // Slot 0, or nullptr with no materials.
    Material* GetMaterial(int slot = 0) const;
    std::shared_ptr<Material> SharedMaterial(int slot = 0) const;
    void SetMaterial(std::shared_ptr<Material> material, int slot = 0);

    // Whether at least one camera saw it in the last rendered frame.
    bool IsVisible() const { return _visible; }
    // World-space box of the mesh (empty without a mesh).
    Bounds WorldBounds() const;

    // Whether it throws a shadow from the sun (transparent surfaces never do), and whether
    // shadows fall on it.
    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }
    // Whether its ambient light comes from the light probes around it rather than the scene's.
    bool UsesLightProbes() const { return _useLightProbes; }
    void SetUseLightProbes(bool use) { _useLightProbes = use; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Renderer;
    void SetVisibleState(bool visible);

    std::shared_ptr<Mesh> _mesh;
    std::vector<std::shared_ptr<Material>> _materials;
    bool _castShadows = true;
    bool _receiveShadows = true;
    bool _useLightProbes = false;
    bool _visible = false;
    uint32_t _seenStamp = 0;     // the frame the renderer last found it in view
    int _registryIndex = -1;    // place in the renderer's list
    Renderer* _registeredWith = nullptr;
};

}  // namespace platform
