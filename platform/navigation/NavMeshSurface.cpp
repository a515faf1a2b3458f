/*
 * Keeps a baked mesh in the object's local frame, so each query converts its input into that frame
 * and its answer back to world space. Enabled surfaces sit in one shared list, which At searches
 * for the one whose mesh lies nearest a position. A mesh baked before the start is kept by
 * OnStarted. Without a mesh, the point and path queries fail, while MoveAlongSurface returns its
 * target unchanged.
 */
#include "platform/navigation/NavMeshSurface.h"

#include <algorithm>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/navigation/NavMeshGeometry.h"

namespace platform {

namespace {
std::vector<NavMeshSurface*>& Surfaces() {
    static std::vector<NavMeshSurface*> surfaces;
    return surfaces;
}
}  // namespace

bool NavMeshSurface::Bake() {
    NavMeshGeometry geometry;
    // Must come before AddColliders: the frame applies only to geometry added after it.
    geometry.SetFrame(GetTransform().WorldToLocal());
    geometry.AddColliders(*Object());
    _mesh = NavMesh::Bake(geometry, Settings);
    return _mesh != nullptr;
}

void NavMeshSurface::OnStarted() {
    if (!_mesh) Bake();
}

Vec3 NavMeshSurface::ToSurface(const Vec3& world) const { return GetTransform().InverseTransformPoint(world); }
Vec3 NavMeshSurface::ToWorld(const Vec3& onSurface) const { return GetTransform().TransformPoint(onSurface); }

bool NavMeshSurface::NearestPoint(const Vec3& position, Vec3& onMesh, float reach) const {
    Vec3 local;
    // On failure onMesh keeps the caller's value.
    if (!_mesh || !_mesh->NearestPoint(ToSurface(position), local, reach)) return false;
    onMesh = ToWorld(local);
    return true;
}

bool NavMeshSurface::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    corners.clear();
    if (!_mesh || !_mesh->FindPath(ToSurface(from), ToSurface(to), corners)) return false;
    for (Vec3& c : corners) c = ToWorld(c);
    return true;
}

Vec3 NavMeshSurface::MoveAlongSurface(const Vec3& from, const Vec3& to) const {
    if (!_mesh) return to;
    return ToWorld(_mesh->MoveAlongSurface(ToSurface(from), ToSurface(to)));
}

NavMeshSurface* NavMeshSurface::At(const Vec3& position) {
    NavMeshSurface* best = nullptr;
    float bestDistance = 1e30f;
    for (NavMeshSurface* s : Surfaces()) {
        Vec3 p;
        if (!s->NearestPoint(position, p)) continue;
        float d = glm::length(p - position);
        // Strictly less, so of two equally near surfaces the one enabled first wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best;
}

void NavMeshSurface::OnEnabled() {
    // The search keeps a surface from being listed twice.
    if (std::find(Surfaces().begin(), Surfaces().end(), this) == Surfaces().end()) Surfaces().push_back(this);
}

void NavMeshSurface::OnDisabled() { Surfaces().erase(std::remove(Surfaces().begin(), Surfaces().end(), this), Surfaces().end()); }

}  // namespace platform
