/*
 * Gathers colliders into the flat vertex and index arrays that the bake reads, all expressed in
 * one frame. AddColliders chooses the colliders and AddCollider reduces each to a box, except
 * static meshes, which keep their triangles. Every vertex passes through AddVertex, which also
 * grows the bounds that the bake sizes its grid by. Boxes marked solid leave a footprint too, so
 * that the ground inside them can be removed.
 */
#include "platform/navigation/NavMeshGeometry.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Collider.h"

namespace platform {

int NavMeshGeometry::AddVertex(const Vec3& p) {
    _vertices.insert(_vertices.end(), {p.x, p.y, p.z});
    _min = glm::min(_min, p);
    _max = glm::max(_max, p);
    // Three floats make one vertex, so this is the index of the vertex, not of its first float.
    return static_cast<int>(_vertices.size() / 3) - 1;
}

void NavMeshGeometry::AddTriangle(int a, int b, int c, bool faceUp) {
    auto at = [&](int i) { return Vec3(_vertices[3 * i], _vertices[3 * i + 1], _vertices[3 * i + 2]); };
    // The mesh builder counts a triangle as ground when its (b - a) x (c - a) points up.
    Vec3 n = glm::cross(at(b) - at(a), at(c) - at(a));
    // For a = (0,0,0), b = (1,0,0), c = (0,0,1) the cross product is (0,-1,0), so b and c are
    // swapped to make the triangle face up.
    if (faceUp && n.y < 0) std::swap(b, c);
    _triangles.insert(_triangles.end(), {a, b, c});
}

void NavMeshGeometry::AddBox(const Mat4& world, const Vec3& centre, const Vec3& size, bool solid) {
    const Vec3 h = size * 0.5f;
    int v[8];
    Vec3 p[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the high side in x, y and z: corner 5 is +x, -y, +z. The face
        // and ring tables below depend on this numbering.
        Vec3 local = centre + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        p[i] = Vec3(world * Vec4(local, 1));
        v[i] = AddVertex(p[i]);
    }
    // Faces as corner quads (outward normal by construction order is fixed below).
    const int faces[6][4] = {{2, 3, 7, 6}, {0, 4, 5, 1}, {0, 2, 6, 4}, {1, 5, 7, 3}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    const Vec3 mid = Vec3(world * Vec4(centre, 1));
    for (const auto& f : faces) {
        Vec3 faceMid = (p[f[0]] + p[f[1]] + p[f[2]] + p[f[3]]) * 0.25f;
        Vec3 outward = faceMid - mid;
        auto tri = [&](int a, int b, int c) {
            Vec3 n = glm::cross(p[b] - p[a], p[c] - p[a]);
            // Each triangle is turned to face away from the centre, which also holds under a
            // mirroring transform. The top then counts as ground and the underside does not.
            if (glm::dot(n, outward) < 0) std::swap(b, c);
            _triangles.insert(_triangles.end(), {v[a], v[b], v[c]});
        };
        tri(f[0], f[1], f[2]);
        tri(f[0], f[2], f[3]);
    }
    if (solid) {
        Footprint fp;
        // Taken over all eight corners, because a tilted box has its lowest and highest points
        // anywhere.
        float bottom = 1e30f, top = -1e30f;
        for (const Vec3& q : p) {
            bottom = std::min(bottom, q.y);
            top = std::max(top, q.y);
        }
        // The corners of the bottom face, in order round the box.
        const int ring[4] = {0, 1, 5, 4};
        // The ring must go round the outline without crossing itself, since the bake treats it as
        // a convex polygon.
        for (int i = 0; i < 4; ++i) fp.corners[i] = p[ring[i]];
        fp.bottom = bottom;
        fp.top = top;
        _footprints.push_back(fp);
    }
}

void NavMeshGeometry::AddTriangles(const std::vector<Vec3>& points, const std::vector<uint32_t>& indices,
                                   const Mat4& world) {
    // Read before the points go in, as the indices count from this mesh's own first point: with 8
    // vertices present, index 2 becomes 10.
    const int base = static_cast<int>(_vertices.size() / 3);
    for (const Vec3& q : points) AddVertex(Vec3(world * Vec4(q, 1)));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Triangles that point outside the list are skipped, and the loop condition drops an
        // incomplete last triple.
        if (indices[i] >= points.size() || indices[i + 1] >= points.size() || indices[i + 2] >= points.size()) continue;
        // Each triangle is turned upward, so the winding of the source mesh does not matter.
        AddTriangle(base + static_cast<int>(indices[i]), base + static_cast<int>(indices[i + 1]),
                    base + static_cast<int>(indices[i + 2]), true);
    }
}

void NavMeshGeometry::AddCollider(const Collider& collider) {
    const ColliderShape s = collider.Shape();
    const Mat4 world = _frame * collider.GetTransform().LocalToWorld();
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            AddBox(world, s.center, s.size);
            break;
        case ColliderShape::Kind::Sphere:
            // The enclosing cube: a radius of 0.5 gives sides of 1.
            AddBox(world, s.center, Vec3(2 * s.radius));
            break;
        case ColliderShape::Kind::Capsule: {
            Vec3 size(2 * s.radius);
            // A capsule is never shorter than its own diameter: radius 0.5 with height 0.6 still
            // gives 1.
            size[s.axis] = std::max(s.height, 2 * s.radius);
            AddBox(world, s.center, size);
            break;
        }
        case ColliderShape::Kind::ConvexMesh: {
            if (!s.points || s.points->empty()) break;
            // The bounds are taken in the shape's local space and turned with it afterwards, which
            // fits a rotated shape closer than world-aligned bounds.
            Vec3 lo(1e30f), hi(-1e30f);
            for (const Vec3& q : *s.points) {
                lo = glm::min(lo, q);
                hi = glm::max(hi, q);
            }
            AddBox(world, (lo + hi) * 0.5f, hi - lo);
            break;
        }
        case ColliderShape::Kind::StaticMesh:
            if (s.points && s.indices) AddTriangles(*s.points, *s.indices, world);
            break;
    }
}

void NavMeshGeometry::AddColliders(SceneObject& root) {
    for (Collider* c : root.GetComponentsInChildren<Collider>()) {
        // Leaves out what does not stand as fixed ground: inactive colliders, triggers, and those
        // attached to a body.
        if (!c->IsActiveAndEnabled() || c->IsTrigger() || c->AttachedBody()) continue;
        // A CharacterMover is a Collider as well, and without this test characters would be baked
        // in as blocks where they stand.
        if (dynamic_cast<CharacterMover*>(c)) continue;
        AddCollider(*c);
    }
}

}  // namespace platform
