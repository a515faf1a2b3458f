/*
 * Gathers transformed, coloured primitives and merges them on Build(), which leaves the pieces
 * untouched.
 */
#include "vehicle/templates/LowPolyModel.h"

#include "platform/render/Mesh.h"

using platform::Mat4;
using platform::Mesh;
using platform::Vec3;

void LowPolyModel::Box(int slot, const Vec3& centre, const Vec3& size, const platform::Color& color) {
    _pieces.push_back({slot, Mesh::Box(size), glm::translate(Mat4(1), centre), color});
}

void LowPolyModel::Cylinder(int slot, const Vec3& centre, float radius, float length, int axis, int segments,
                            const platform::Color& color) {
    // The builder's cylinder stands on y = 0 along +Y: centre it, then turn it onto the axis.
    Mat4 m = glm::translate(Mat4(1), centre);
    if (axis == 0) m = glm::rotate(m, glm::radians(90.0f), Vec3(0, 0, 1));
    if (axis == 2) m = glm::rotate(m, glm::radians(90.0f), Vec3(1, 0, 0));
    // Applied to the vertices first: the shift by half the length centres the cylinder before any
    // turn, so the turn keeps it centred.
    m = glm::translate(m, Vec3(0, -length / 2, 0));
    _pieces.push_back({slot, Mesh::Cylinder(radius, length, segments), m, color});
}

std::shared_ptr<Mesh> LowPolyModel::Build() const {
    auto mesh = std::make_shared<Mesh>();
    // Slots are appended in ascending order, so submesh order follows slot numbers. A piece whose
    // slot is outside 0 to _slots - 1 is left out.
    for (int slot = 0; slot < _slots; ++slot) {
        Mesh slotMesh;
        for (const Piece& p : _pieces)
            if (p.slot == slot) slotMesh.Append(*p.mesh, p.transform, false, p.color);
        mesh->Append(slotMesh, Mat4(1), _slots > 1);
    }
    mesh->RecalculateBounds();
    return mesh;
}
