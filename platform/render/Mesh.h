#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/Color.h"

namespace platform {

class GpuResource;

// Triangle mesh data kept on the CPU: positions, normals, uvs and colours per vertex, and
// triangles as index triples. A mesh may have several submeshes (index ranges), drawn with the
// renderer's material of the same slot.
//
// Winding: triangles are clockwise when seen from their front (world space is left-handed).
// Meshes are shared by std::shared_ptr; the renderer uploads a mesh once and again only after
// MarkChanged() (call it after editing the vectors).
class Mesh {
public:
    struct Submesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    // A mesh placed into a combination: its vertices are transformed by the matrix.
    struct Part {
        const Mesh* mesh = nullptr;
        Mat4 transform{1};
        Color tint = Color::White();  // multiplies the part's vertex colours
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    // Empty means one submesh over all indices.
    std::vector<Submesh> submeshes;

    Mesh() = default;
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    ~Mesh();

    // Procedural builders. Every vertex gets the given colour; uvs run 0 to 1 per face.
    // A box of the given size centred on the origin.
    static std::shared_ptr<Mesh> Box(const Vec3& size, const Color& color = Color::White());
    // A cylinder along +Y from y = 0 to height, with caps; `segments` sides (at least 3).
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 12,
                                          const Color& color = Color::White());
    // A flat rectangle in the XZ plane facing +Y, centred on the origin.
    static std::shared_ptr<Mesh> Plane(float width, float depth, const Color& color = Color::White());
    // A flat strip facing +Y along a polyline (at least two points), `width` wide; v runs along
    // the strip, one unit of v per `uvLength` metres, u from 0 (left edge) to 1 (right edge).
    static std::shared_ptr<Mesh> RoadStrip(const std::vector<Vec3>& polyline, float width, float uvLength = 10,
                                           const Color& color = Color::White());
    // All parts in one mesh. With keepSubmeshes, part i becomes submesh i (material slot i);
    // otherwise everything is one submesh.
    static std::shared_ptr<Mesh> Combine(const std::vector<Part>& parts, bool keepSubmeshes = false);

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int SubmeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    Submesh GetSubmesh(int index) const;
    // Appends another mesh's geometry (transformed) as a new submesh or into the last one.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1), bool asNewSubmesh = false,
                const Color& tint = Color::White());
    // Fills missing normals (flat, from the triangles), uvs (zero) and colours (white).
    void CompleteAttributes();
    void RecalculateBounds();
    const Bounds& LocalBounds() const { return _bounds; }

    // Tells the renderer to upload the data again.
    void MarkChanged();
    uint64_t Version() const { return _version; }
    // Renderer-owned GPU copy (opaque to game code).
    std::shared_ptr<GpuResource>& GpuCopy() const { return _gpu; }

private:
    Bounds _bounds;
    uint64_t _version = 1;
    mutable std::shared_ptr<GpuResource> _gpu;
};

// Base of the renderer's GPU-side copies of meshes and textures.
class GpuResource {
public:
    virtual ~GpuResource() = default;
    uint64_t version = 0;
};

}  // namespace platform
