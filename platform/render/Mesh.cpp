/*
 * Builds triangle meshes from simple shapes or from other meshes, and keeps bounds and version in
 * step with the data. The shape builders fill a fresh mesh through AddVertex and AddTriangle,
 * which takes the winding from a given normal, and then recalculate the bounds. Combine gathers
 * its parts through Append. Code that edits the public vectors directly has to call MarkChanged
 * afterwards, which raises the version and refreshes the bounds.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Adds a triangle so that it is clockwise seen from the side `normal` points to.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c, const Vec3& normal) {
    // In this left-handed world the cross product points to the side from which the corners run
    // clockwise: (0,0,0), (0,0,1), (1,0,0) give (0,1,0), so with an upward normal their order
    // stays.
    Vec3 cr = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::dot(cr, normal) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

uint32_t AddVertex(Mesh& m, const Vec3& p, const Vec3& n, const Vec2& uv, const Color& c) {
    // All four arrays grow together, so one index serves them all.
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    m.colors.push_back(c);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

// A flat quad; corners in order around it, uvs (0,0) (1,0) (1,1) (0,1).
void AddQuad(Mesh& m, const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& n,
             const Color& c) {
    uint32_t a = AddVertex(m, p0, n, {0, 0}, c);
    uint32_t b = AddVertex(m, p1, n, {1, 0}, c);
    uint32_t d = AddVertex(m, p2, n, {1, 1}, c);
    uint32_t e = AddVertex(m, p3, n, {0, 1}, c);
    AddTriangle(m, a, b, d, n);
    AddTriangle(m, a, d, e, n);
}

}  // namespace

// The version and GPU copy are left out: the new mesh starts at version 1 with no GPU copy, so the
// two never share one.
Mesh::Mesh(const Mesh& other)
    : positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      colors(other.colors),
      indices(other.indices),
      submeshes(other.submeshes),
      _bounds(other._bounds) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    positions = other.positions;
    normals = other.normals;
    uvs = other.uvs;
    colors = other.colors;
    indices = other.indices;
    submeshes = other.submeshes;
    _bounds = other._bounds;
    // This mesh keeps its own GPU copy and version count; raising the version marks that copy as
    // out of date.
    MarkChanged();
    return *this;
}

Mesh::~Mesh() = default;

void Mesh::MarkChanged() {
    ++_version;
    RecalculateBounds();
}

Mesh::Submesh Mesh::GetSubmesh(int index) const {
    // Without a list, any index gives the whole range; with one, an index outside it gives an
    // empty range.
    if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    if (index < 0 || index >= static_cast<int>(submeshes.size())) return {};
    return submeshes[index];
}

void Mesh::RecalculateBounds() {
    // Starting from a fresh box lets the bounds shrink as well as grow.
    _bounds = Bounds();
    for (const Vec3& p : positions) _bounds.Encapsulate(p);
}

void Mesh::CompleteAttributes() {
    size_t n = positions.size();
    // A wrong count discards the normals already there and rebuilds them all from the triangles.
    if (normals.size() != n) {
        normals.assign(n, Vec3(0));
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a >= n || b >= n || c >= n) continue;
            // Left unnormalised, its length is twice the triangle's area, so larger triangles
            // weigh more in the normal of a shared vertex.
            Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
        for (Vec3& v : normals) v = SafeNormalize(v);
    }
    // Unlike the normals, existing uvs and colours are kept and only the tail is filled or cut.
    if (uvs.size() != n) uvs.resize(n, Vec2(0));
    if (colors.size() != n) colors.resize(n, Color::White());
    MarkChanged();
}

void Mesh::Append(const Mesh& other, const Mat4& transform, bool asNewSubmesh, const Color& tint) {
    uint32_t base = static_cast<uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scaling: with scale (2,1,1),
    // normal (1,1,0) becomes (0.5,1,0) before it is normalised.
    Mat4 normalMatrix = glm::transpose(glm::inverse(transform));
    size_t n = other.positions.size();
    for (size_t i = 0; i < n; ++i) {
        positions.push_back(Vec3(transform * Vec4(other.positions[i], 1)));
        normals.push_back(i < other.normals.size() ? SafeNormalize(Vec3(normalMatrix * Vec4(other.normals[i], 0)))
                                                   : Vec3(0, 1, 0));
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2(0));
        colors.push_back((i < other.colors.size() ? other.colors[i] : Color::White()) * tint);
    }
    // A mirroring transform turns the winding; turn it back.
    bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    // An empty list stands for one submesh over everything, so that range must be written down
    // before a second is added: 36 old and 6 new indices give {0,36} and {36,6}.
    if (asNewSubmesh && submeshes.empty() && !indices.empty())
        submeshes.push_back({0, static_cast<uint32_t>(indices.size())});
    uint32_t first = static_cast<uint32_t>(indices.size());
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        uint32_t a = other.indices[i] + base, b = other.indices[i + 1] + base, c = other.indices[i + 2] + base;
        if (mirrored) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // Counted from what was added, so an incomplete last triple is left out.
    uint32_t count = static_cast<uint32_t>(indices.size()) - first;
    if (asNewSubmesh) {
        submeshes.push_back({first, count});
    } else if (!submeshes.empty()) {
        // With no list there is nothing to extend, as the implied single submesh already covers
        // the new indices.
        submeshes.back().indexCount += count;
    }
    MarkChanged();
}

std::shared_ptr<Mesh> Mesh::Box(const Vec3& size, const Color& color) {
    auto m = std::make_shared<Mesh>();
    Vec3 h = size * 0.5f;
    // Each face: normal and the two axes spanning it.
    const Vec3 axes[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : axes) {
        Vec3 n = f[0], u = f[1], v = f[2];
        // The normal has one non-zero component, so this is the face's centre: size (2,4,6) gives
        // (0,2,0) for the top.
        Vec3 c = n * h;
        Vec3 du = u * h, dv = v * h;
        AddQuad(*m, c - du - dv, c + du - dv, c + du + dv, c - du + dv, n, color);
    }
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments, const Color& color) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(3, segments);
    // Side: a ring at the bottom and one at the top, seam duplicated for the uvs.
    for (int i = 0; i <= segments; ++i) {
        // The last step repeats the first position with u = 1 instead of 0, so the texture doesn't
        // run backwards across the last side; 12 segments make 13 vertex pairs.
        float t = static_cast<float>(i) / segments;
        float a = t * 2 * kPi;
        Vec3 n{std::cos(a), 0, std::sin(a)};
        AddVertex(*m, n * radius, n, {t, 0}, color);
        AddVertex(*m, n * radius + Vec3(0, height, 0), n, {t, 1}, color);
    }
    for (int i = 0; i < segments; ++i) {
        uint32_t b0 = i * 2, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        // The mean of the two edge normals points straight out from the middle of this side.
        Vec3 n = SafeNormalize(m->normals[b0] + m->normals[b1]);
        AddTriangle(*m, b0, t0, t1, n);
        AddTriangle(*m, b0, t1, b1, n);
    }
    // Caps.
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap ? height : 0;
        Vec3 n{0, cap ? 1.0f : -1.0f, 0};
        // Caps need their own vertices, because their normals point along Y while those of the
        // side point outwards.
        uint32_t centre = AddVertex(*m, {0, y, 0}, n, {0.5f, 0.5f}, color);
        uint32_t first = static_cast<uint32_t>(m->positions.size());
        for (int i = 0; i < segments; ++i) {
            float a = static_cast<float>(i) / segments * 2 * kPi;
            Vec2 d{std::cos(a), std::sin(a)};
            AddVertex(*m, {d.x * radius, y, d.y * radius}, n, {0.5f + d.x * 0.5f, 0.5f + d.y * 0.5f}, color);
        }
        // The modulo closes the circle; no duplicate seam is needed, as cap uvs follow from the
        // position.
        for (int i = 0; i < segments; ++i)
            AddTriangle(*m, centre, first + i, first + (i + 1) % segments, n);
    }
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float depth, const Color& color) {
    auto m = std::make_shared<Mesh>();
    float hx = width * 0.5f, hz = depth * 0.5f;
    AddQuad(*m, {-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}, {0, 1, 0}, color);
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::RoadStrip(const std::vector<Vec3>& polyline, float width, float uvLength,
                                      const Color& color) {
    auto m = std::make_shared<Mesh>();
    if (polyline.size() < 2) return m;
    if (uvLength <= 0) uvLength = 1;
    float half = width * 0.5f;
    float along = 0;
    const Vec3 up{0, 1, 0};
    for (size_t i = 0; i < polyline.size(); ++i) {
        Vec3 dir;
        // End points take the direction of their one segment; inner points add two unit
        // directions, which halves the bend whatever the segment lengths.
        if (i == 0) dir = polyline[1] - polyline[0];
        else if (i + 1 == polyline.size()) dir = polyline[i] - polyline[i - 1];
        else dir = SafeNormalize(polyline[i] - polyline[i - 1]) + SafeNormalize(polyline[i + 1] - polyline[i]);
        // Dropping the slope keeps the strip level from left to right on a climb.
        dir.y = 0;
        dir = SafeNormalize(dir);
        // Repeated points, a vertical segment or a full turn back leave no direction, so +Z stands
        // in.
        if (glm::dot(dir, dir) == 0) dir = {0, 0, 1};
        Vec3 right = glm::cross(up, dir);  // +X for a strip along +Z (left-handed world)
        // Keep the strip's width at bends.
        float stretch = 1;
        if (i > 0 && i + 1 < polyline.size()) {
            Vec3 seg = polyline[i + 1] - polyline[i];
            seg.y = 0;
            Vec3 segRight = glm::cross(up, SafeNormalize(seg));
            // On level ground this is the cosine of half the bend. A 90 degree bend gives 0.707
            // and a stretch of 1.414; at 0.2 or below the stretch stays 1, which avoids long
            // spikes at hairpins.
            float c = glm::dot(segRight, right);
            if (c > 0.2f) stretch = 1 / c;
        }
        // Measured with the slope included: 25 m along with uvLength 10 gives v = 2.5.
        if (i > 0) along += glm::length(polyline[i] - polyline[i - 1]);
        float v = along / uvLength;
        AddVertex(*m, polyline[i] - right * half * stretch, up, {0, v}, color);
        AddVertex(*m, polyline[i] + right * half * stretch, up, {1, v}, color);
    }
    for (uint32_t i = 0; i + 1 < polyline.size(); ++i) {
        // Vertices lie in left and right pairs, so point i owns 2i and 2i + 1.
        uint32_t l0 = i * 2, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        AddTriangle(*m, l0, l1, r1, up);
        AddTriangle(*m, l0, r1, r0, up);
    }
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<Part>& parts, bool keepSubmeshes) {
    auto m = std::make_shared<Mesh>();
    for (const Part& p : parts) {
        if (!p.mesh) continue;
        // A part whose mesh has no triangles still adds an empty submesh when submeshes are kept,
        // so later slots don't shift because of it.
        m->Append(*p.mesh, p.transform, keepSubmeshes, p.tint);
    }
    if (!keepSubmeshes) m->submeshes.clear();
    m->RecalculateBounds();
    return m;
}

}  // namespace platform
