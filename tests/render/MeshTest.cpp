#include <gtest/gtest.h>

#include "platform/render/Mesh.h"

namespace {
using namespace platform;

// Every triangle must be clockwise seen from outside: its geometric normal points away from the
// mesh's centre line.
void ExpectOutwardWinding(const Mesh& m, const Vec3& inside, bool axisOnly) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        Vec3 centroid = (a + b + c) / 3.0f;
        Vec3 out = centroid - inside;
        if (axisOnly && std::abs(glm::cross(b - a, c - a).y) < 1e-4f) out.y = 0;  // sides of a cylinder
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), out), 0) << "triangle " << i / 3;
    }
}

TEST(MeshTest, BuildersGiveClosedShapesWoundOutwardWithTheirSize) {
    auto box = Mesh::Box({2, 4, 6});
    EXPECT_EQ(box->LocalBounds().Size(), Vec3(2, 4, 6));
    EXPECT_EQ(box->indices.size(), 36u);
    ExpectOutwardWinding(*box, Vec3(0), false);

    auto cyl = Mesh::Cylinder(1, 3, 8);
    EXPECT_NEAR(cyl->LocalBounds().min.y, 0, 1e-6);
    EXPECT_NEAR(cyl->LocalBounds().max.y, 3, 1e-6);
    EXPECT_NEAR(cyl->LocalBounds().max.x, 1, 1e-6);
    ExpectOutwardWinding(*cyl, Vec3(0, 1.5f, 0), true);

    auto plane = Mesh::Plane(4, 2);
    ExpectOutwardWinding(*plane, Vec3(0, -1, 0), false);
    EXPECT_EQ(plane->LocalBounds().Size(), Vec3(4, 0, 2));
}

TEST(MeshTest, RoadStripKeepsItsWidthAlongABendAndRunsVAlongItsLength) {
    std::vector<Vec3> line = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    auto road = Mesh::RoadStrip(line, 4, 5);
    ASSERT_EQ(road->positions.size(), 6u);
    // At the start the left edge (u = 0) is at -X: left of a road heading +Z in a left-handed world.
    EXPECT_NEAR(road->positions[0].x, -2, 1e-5);
    EXPECT_NEAR(road->positions[1].x, 2, 1e-5);
    EXPECT_EQ(road->uvs[0].x, 0);
    EXPECT_EQ(road->uvs[1].x, 1);
    // The corner: each straight keeps 2 m from the centre line to both edges.
    Vec3 inner = road->positions[3], outer = road->positions[2];
    EXPECT_NEAR(inner.x, 2, 1e-4);
    EXPECT_NEAR(inner.z, 8, 1e-4);
    EXPECT_NEAR(outer.x, -2, 1e-4);
    EXPECT_NEAR(outer.z, 12, 1e-4);
    EXPECT_NEAR(road->uvs[5].y, 4, 1e-5);  // 20 m at 5 m per v
    ExpectOutwardWinding(*road, Vec3(5, -1, 5), false);
    EXPECT_TRUE(Mesh::RoadStrip({{0, 0, 0}}, 4)->indices.empty());
}

TEST(MeshTest, CombineTransformsPartsAndKeepsThemAsSlotsWhenAsked) {
    auto box = Mesh::Box(Vec3(1), Color(1, 0, 0, 1));
    auto cyl = Mesh::Cylinder(0.5f, 1, 6);
    Mat4 up = glm::translate(Mat4(1), Vec3(0, 2, 0));
    Mat4 mirror = glm::scale(Mat4(1), Vec3(-1, 1, 1));
    auto joined = Mesh::Combine({{box.get(), Mat4(1)}, {cyl.get(), up, Color(0, 1, 0, 1)}, {box.get(), mirror}}, true);
    EXPECT_EQ(joined->SubmeshCount(), 3);
    EXPECT_EQ(joined->GetSubmesh(1).indexCount, cyl->indices.size());
    EXPECT_NEAR(joined->LocalBounds().max.y, 3, 1e-6);
    // Tint multiplies the part's vertex colours.
    EXPECT_EQ(joined->colors[box->positions.size()], Color(0, 1, 0, 1));
    // The mirrored box is still wound outward.
    Mesh mirrored;
    mirrored.Append(*box, mirror);
    ExpectOutwardWinding(mirrored, Vec3(0), false);

    auto single = Mesh::Combine({{box.get(), Mat4(1)}, {cyl.get(), up}});
    EXPECT_EQ(single->SubmeshCount(), 1);
    EXPECT_EQ(single->GetSubmesh(0).indexCount, box->indices.size() + cyl->indices.size());
}

}  // namespace
