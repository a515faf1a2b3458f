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
    geometry.AddColliders(*Object());
    _mesh = NavMesh::Bake(geometry, Settings);
    return _mesh != nullptr;
}

void NavMeshSurface::OnStarted() {
    if (!_mesh) Bake();
}

NavMeshSurface* NavMeshSurface::At(const Vec3& position) {
    NavMeshSurface* best = nullptr;
    float bestDistance = 1e30f;
    for (NavMeshSurface* s : Surfaces()) {
        Vec3 p;
        if (!s->_mesh || !s->_mesh->NearestPoint(position, p)) continue;
        float d = glm::length(p - position);
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best;
}

void NavMeshSurface::OnEnabled() {
    if (std::find(Surfaces().begin(), Surfaces().end(), this) == Surfaces().end()) Surfaces().push_back(this);
}

void NavMeshSurface::OnDisabled() { Surfaces().erase(std::remove(Surfaces().begin(), Surfaces().end(), this), Surfaces().end()); }

}  // namespace platform
