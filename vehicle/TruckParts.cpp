/*
 * Supplies the shared meshes and materials of truck models and a builder that merges boxes and
 * tubes into one mesh. Wheel meshes are made on first request and cached by name, and the stock
 * materials are created once and handed to every caller. The builder collects parts with a
 * transform and a tint, and Build combines them. Submeshes then joins finished meshes while
 * keeping each in a material slot of its own.
 */
#include "vehicle/TruckParts.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"

using platform::Color;
using platform::Mat4;
using platform::Vec3;

namespace {

std::shared_ptr<platform::Material> Named(const char* name, Color color, float glow = 0) {
    auto m = platform::Material::Create(color);
    m->SetName(name);
    m->SetEmissiveIntensity(glow);
    return m;
}

// Cylinder along X, centred, of radius r and width w.
void AddDisc(platform::Mesh& mesh, float r, float w, float x, int segments) {
    // The cylinder starts at its base and runs along +Y. The quarter turn lays it along +X, and
    // the shift by half its width then centres it on x.
    auto c = platform::Mesh::Cylinder(r, w, segments);
    Mat4 m = glm::translate(Mat4(1), Vec3(x - w / 2, 0, 0)) * glm::rotate(Mat4(1), -platform::kPi / 2, Vec3(0, 0, 1));
    mesh.Append(*c, m);
}

std::shared_ptr<platform::Mesh> MakeWheel(const std::string& kind, bool twin) {
    // Wheels are modelled with a tyre radius of 1. A single tyre is 1 wide; a twin pair spans
    // -0.49 to 0.49 with a gap of 0.06 between the tyres.
    platform::Mesh tyre, rim;
    const float rimRadius = kind == "chrome" ? 0.72f : kind == "alloy" ? 0.68f : 0.62f;
    auto wheelAt = [&](float x, float w) {
        AddDisc(tyre, 1.0f, w, x, 14);
        // The rim is 0.04 wider than the tyre, so it stands 0.02 proud on each side instead of
        // lying flush with the tyre's face.
        AddDisc(rim, rimRadius, w + 0.04f, x, 10);
        if (kind == "alloy" || kind == "chrome") {
            // Spokes on the outer faces.
            const int spokes = kind == "alloy" ? 5 : 8;
            auto bar = platform::Mesh::Box(Vec3(0.05f, rimRadius * 1.9f, 0.12f));
            for (int s = 0; s < spokes; ++s) {
                // Each bar crosses the whole wheel, so half a turn is enough to share out: five
                // bars at 0, 36, 72, 108 and 144 degrees look like ten arms.
                float a = platform::kPi * static_cast<float>(s) / static_cast<float>(spokes);
                for (float side : {-1.0f, 1.0f}) {
                    Mat4 m = glm::translate(Mat4(1), Vec3(x + side * (w / 2 + 0.04f), 0, 0)) *
                             glm::rotate(Mat4(1), a, Vec3(1, 0, 0));
                    rim.Append(*bar, m);
                }
            }
        }
        auto hub = platform::Mesh::Box(Vec3(w + 0.12f, 0.22f, 0.22f));
        rim.Append(*hub, glm::translate(Mat4(1), Vec3(x, 0, 0)));
    };
    if (twin) {
        wheelAt(-0.26f, 0.46f);
        wheelAt(0.26f, 0.46f);
    } else {
        wheelAt(0, 1.0f);
    }
    auto out = std::make_shared<platform::Mesh>();
    // Tyre and rim are appended as separate submeshes, so slot 0 is the tyre's material and slot 1
    // the rim's.
    out->Append(tyre, Mat4(1), true);
    out->Append(rim, Mat4(1), true);
    out->RecalculateBounds();
    return out;
}

}  // namespace

std::vector<std::string> TruckParts::WheelMeshNames() {
    std::vector<std::string> names;
    // These names must stay in step with the loops in WheelMesh, which accepts no others.
    for (const char* kind : {"steel", "alloy", "chrome"})
        for (const char* end : {"front", "rear"}) names.push_back(std::string("wheel_") + kind + "_" + end);
    return names;
}

std::shared_ptr<platform::Mesh> TruckParts::WheelMesh(const std::string& name) {
    // Callers asking for the same name share one mesh, so editing a returned mesh changes every
    // wheel that uses it.
    static std::map<std::string, std::shared_ptr<platform::Mesh>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    // The name is matched against the known ones before anything is built, so an unknown name
    // gives nullptr and adds no cache entry. A rear wheel is built as a twin pair.
    for (const char* kind : {"steel", "alloy", "chrome"})
        for (const char* end : {"front", "rear"})
            if (name == std::string("wheel_") + kind + "_" + end)
                return cache[name] = MakeWheel(kind, std::string(end) == "rear");
    return nullptr;
}

std::shared_ptr<platform::Material> TruckParts::Tyre() {
    // This material and those below are single shared instances: recolouring one changes every
    // part that wears it. A part that needs its own look needs its own material.
    static auto m = Named("tyre", Color(0.07f, 0.07f, 0.08f));
    return m;
}
std::shared_ptr<platform::Material> TruckParts::SteelRim() {
    static auto m = Named("rim_steel_stock", Color::FromBytes(120, 122, 128));
    return m;
}
std::shared_ptr<platform::Material> TruckParts::Glass() {
    static auto m = Named("glass", Color(0.10f, 0.14f, 0.18f));
    return m;
}
std::shared_ptr<platform::Material> TruckParts::Trim() {
    static auto m = Named("trim", Color(0.16f, 0.16f, 0.17f));
    return m;
}
std::shared_ptr<platform::Material> TruckParts::Chrome() {
    static auto m = Named("chrome", Color(0.78f, 0.80f, 0.83f));
    return m;
}
std::shared_ptr<platform::Material> TruckParts::Lens() {
    static auto m = Named("lamp_lens", Color(1.0f, 0.97f, 0.86f), 0.6f);
    return m;
}
std::shared_ptr<platform::Material> TruckParts::TailLens() {
    static auto m = Named("tail_lens", Color(0.85f, 0.08f, 0.06f), 0.5f);
    return m;
}
std::shared_ptr<platform::Material> TruckParts::Amber() {
    static auto m = Named("amber_lens", Color(1.0f, 0.62f, 0.10f), 0.5f);
    return m;
}
std::shared_ptr<platform::Material> TruckParts::FactoryPaint() {
    static auto m = Named("paint_template", Color::FromBytes(236, 236, 232));
    return m;
}

std::shared_ptr<platform::Mesh> TruckParts::FlareMesh() {
    static auto mesh = platform::Mesh::Box(Vec3(0.32f, 0.32f, 0.04f));
    return mesh;
}
std::shared_ptr<platform::Material> TruckParts::FlareMaterial() {
    // The lambda lets the unlit flag be set once, together with the creation.
    static auto m = [] {
        auto f = Named("headlamp_flare", Color(1.0f, 0.96f, 0.8f), 2.0f);
        f->SetUnlit(true);
        return f;
    }();
    return m;
}

platform::SceneObject* TruckParts::Child(platform::SceneObject& parent, const std::string& name, const Vec3& local,
                                         const Vec3& euler) {
    platform::SceneObject* o = parent.CreateChild(name);
    // Position and angles are relative to the parent, with the angles in degrees.
    o->GetTransform().SetLocalPosition(local);
    o->GetTransform().SetLocalEulerAngles(euler);
    return o;
}

TruckParts::Builder& TruckParts::Builder::Box(const Vec3& centre, const Vec3& size, const Color& tint, float yaw,
                                              float pitch) {
    _meshes.push_back(platform::Mesh::Box(size));
    // The factors apply from right to left: the box is pitched about X, then yawed about Y, and
    // moved to its centre last, so it turns about its own middle.
    Mat4 m = glm::translate(Mat4(1), centre) * glm::rotate(Mat4(1), yaw * platform::kDegToRad, Vec3(0, 1, 0)) *
             glm::rotate(Mat4(1), pitch * platform::kDegToRad, Vec3(1, 0, 0));
    // A part holds only a raw pointer, and _meshes keeps the mesh alive until Build. Growth of
    // _meshes moves the owning pointers, not the meshes, so earlier parts stay valid.
    _parts.push_back({_meshes.back().get(), m, tint});
    return *this;
}

TruckParts::Builder& TruckParts::Builder::Tube(const Vec3& from, const Vec3& to, float radius, int segments,
                                               const Color& tint) {
    Vec3 axis = to - from;
    float length = glm::length(axis);
    // A tube under 0.0001 long is skipped, because its direction could not be computed reliably
    // and a zero length would divide by zero. The chain of calls still continues.
    if (length < 1e-4f) return *this;
    _meshes.push_back(platform::Mesh::Cylinder(radius, length, segments));
    // The cylinder runs along +Y from its base.
    Vec3 dir = axis / length;
    Vec3 y(0, 1, 0);
    Mat4 rot(1);
    float d = glm::dot(y, dir);
    // A direction within about 0.8 degrees of +Y is treated as upright and left unrotated.
    if (d < 0.9999f) {
        Vec3 cross = glm::cross(y, dir);
        // For a tube pointing straight down the cross product vanishes and gives no axis to turn
        // about, so a half turn about X is used. Other directions turn about the cross product by
        // the angle between them.
        if (glm::length(cross) < 1e-5f) rot = glm::rotate(Mat4(1), platform::kPi, Vec3(1, 0, 0));
        else rot = glm::rotate(Mat4(1), std::acos(std::clamp(d, -1.0f, 1.0f)), glm::normalize(cross));
    }
    _parts.push_back({_meshes.back().get(), glm::translate(Mat4(1), from) * rot, tint});
    return *this;
}

std::shared_ptr<platform::Mesh> TruckParts::Builder::Build() const {
    // The parts become one mesh, with the tint telling them apart under a single material. The
    // builder itself is unchanged, so more parts can be added and Build called again.
    auto mesh = platform::Mesh::Combine(_parts);
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<platform::Mesh> TruckParts::Submeshes(const std::vector<std::shared_ptr<platform::Mesh>>& groups) {
    auto out = std::make_shared<platform::Mesh>();
    for (const auto& g : groups) {
        // A null group still takes up an empty submesh. Without it, a missing group 1 would shift
        // group 2 into slot 1 and give it the wrong material.
        if (g) out->Append(*g, Mat4(1), true);
        else out->Append(platform::Mesh(), Mat4(1), true);
    }
    out->RecalculateBounds();
    return out;
}
