#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Color.h"
#include "platform/render/Mesh.h"

namespace platform {
class Material;
class SceneObject;
}

// The low-poly pieces the truck templates are made of: the wheel meshes the catalogue names
// (unit radius and width, along X; tyre in submesh 0, rim in submesh 1), shared materials, and a
// small helper that gathers boxes and cylinders into one mesh.
class TruckParts {
public:
    // "wheel_<steel|alloy|chrome>_<front|rear>"; nullptr for other names. Rear wheels are twins.
    static std::shared_ptr<platform::Mesh> WheelMesh(const std::string& name);
    static std::vector<std::string> WheelMeshNames();

    static std::shared_ptr<platform::Material> Tyre();
    static std::shared_ptr<platform::Material> SteelRim();
    static std::shared_ptr<platform::Material> Glass();
    static std::shared_ptr<platform::Material> Trim();
    static std::shared_ptr<platform::Material> Chrome();
    static std::shared_ptr<platform::Material> Lens();      // head lamps, glowing a little
    static std::shared_ptr<platform::Material> TailLens();
    static std::shared_ptr<platform::Material> Amber();
    static std::shared_ptr<platform::Material> FactoryPaint();
    // The glow each head lamp shows toward the camera.
    static std::shared_ptr<platform::Mesh> FlareMesh();
    static std::shared_ptr<platform::Material> FlareMaterial();

    // A new child of parent at a local place and turn (degrees).
    static platform::SceneObject* Child(platform::SceneObject& parent, const std::string& name,
                                        const platform::Vec3& local = platform::Vec3(0),
                                        const platform::Vec3& euler = platform::Vec3(0));

    // Collects shapes, each at a transform and with a vertex tint, into one mesh.
    class Builder {
    public:
        Builder& Box(const platform::Vec3& centre, const platform::Vec3& size,
                     const platform::Color& tint = platform::Color::White(), float yawDegrees = 0, float pitchDegrees = 0);
        // A cylinder from `from` to `to`.
        Builder& Tube(const platform::Vec3& from, const platform::Vec3& to, float radius, int segments = 8,
                      const platform::Color& tint = platform::Color::White());
        bool Empty() const { return _parts.empty(); }
        std::shared_ptr<platform::Mesh> Build() const;

    private:
        std::vector<std::shared_ptr<platform::Mesh>> _meshes;
        std::vector<platform::Mesh::Part> _parts;
    };
    // Each group becomes one submesh, in order (material slot i).
    static std::shared_ptr<platform::Mesh> Submeshes(const std::vector<std::shared_ptr<platform::Mesh>>& groups);
};
