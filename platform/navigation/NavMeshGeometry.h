#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

class Collider;
class SceneObject;

// The triangles a navigation mesh is baked from: walkable ground and the obstacles standing on
// it, in world space or in the frame given by SetFrame. Solid boxes also mark their footprint as
// not walkable, so no walkable island is left inside a closed block.
class NavMeshGeometry {
public:
    struct Footprint {
        Vec3 corners[4];
        float bottom = 0;
        float top = 0;
    };

    // From now on, what is added is taken from world space into this frame (world-to-frame
    // matrix), so a mesh can be baked in the frame of an object that moves later.
    void SetFrame(const Mat4& worldToFrame) { _frame = worldToFrame; }

    // Every static, solid, enabled collider at or below root (triggers, bodies' colliders and
    // walking characters left out).
    void AddColliders(SceneObject& root);
    void AddCollider(const Collider& collider);
    // A box given by its world matrix (SetFrame does not apply: the matrix is the final one) and local centre and size.
    void AddBox(const Mat4& world, const Vec3& centre, const Vec3& size, bool solid = true);
    // Triangles by the matrix that places them (SetFrame does not apply); each is turned to face upward where it leans up.
    void AddTriangles(const std::vector<Vec3>& points, const std::vector<uint32_t>& indices, const Mat4& world);

    const std::vector<float>& Vertices() const { return _vertices; }
    const std::vector<int>& Triangles() const { return _triangles; }
    const std::vector<Footprint>& Footprints() const { return _footprints; }
    bool Empty() const { return _triangles.empty(); }
    // Bounds of everything added, in the frame it was added in.
    Vec3 Min() const { return _min; }
    Vec3 Max() const { return _max; }

private:
    int AddVertex(const Vec3& p);
    void AddTriangle(int a, int b, int c, bool faceUp);

    std::vector<float> _vertices;
    std::vector<int> _triangles;
    std::vector<Footprint> _footprints;
    Vec3 _min{1e30f}, _max{-1e30f};
    Mat4 _frame{1};
};

}  // namespace platform
