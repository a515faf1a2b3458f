/*
 * Simulates streak particles on the CPU and draws them as one mesh. OnCreated makes the mesh, its
 * material and a separate holder object with the renderer. OnFrame then moves particles, drops
 * expired ones, emits new ones and has Rebuild rewrite the mesh. Disabling empties the mesh, and
 * destruction takes the holder along.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/core/FrameTime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::OnCreated() {
    _mesh = std::make_shared<Mesh>();
    _material = Material::Create(Color::White());
    _material->SetUnlit(true);
    _material->SetTransparent(true);
    _material->SetDoubleSided(true);
    SceneObject* holder = Object()->OwnerScene()->CreateObject(Object()->Name() + "_particles");
    auto* renderer = holder->AddComponent<MeshRenderer>(_mesh, _material);
    renderer->SetCastShadows(false);
    renderer->SetReceiveShadows(false);
    holder->SetLayer(Object()->Layer());
    _holder = holder;
}

void ParticleSystem::Emit(const Vec3& origin) {
    // At the limit the particle is dropped, not postponed: OnFrame has already taken it off
    // _pending.
    if (static_cast<int>(_particles.size()) >= MaxParticles) return;
    Vec3 offset(_random.Range(-0.5f, 0.5f) * ShapeSize.x, _random.Range(-0.5f, 0.5f) * ShapeSize.y,
                _random.Range(-0.5f, 0.5f) * ShapeSize.z);
    // The minimum lifetime keeps Rebuild's fade from dividing by zero.
    _particles.push_back({origin + offset, SafeNormalize(StartDirection) * StartSpeed, 0, std::max(StartLifetime, 0.01f)});
}

void ParticleSystem::OnFrame() {
    float dt = FrameTime::Delta();
    SceneObject* holder = _holder.Get();
    if (dt <= 0 || !holder) return;
    for (Particle& p : _particles) {
        p.age += dt;
        // Velocity changes first and the move uses the new value: from rest, 0.1 s at normal
        // gravity gives 0.981 m/s and a drop of 0.0981 m.
        p.velocity.y -= kGravity * GravityModifier * dt;
        p.position += p.velocity * dt;
    }
    // Removing before emitting frees room under MaxParticles for this frame's new particles.
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     _particles.end());
    // Subtraction alone gives the holder's space as long as the holder is neither rotated nor
    // scaled.
    Vec3 origin = GetTransform().Position() - holder->GetTransform().Position();
    // The fraction carries over: 50 a second at 0.016 s gives 0.8 and no particle, then 1.6, which
    // emits one and leaves 0.6.
    _pending += std::max(EmissionRate, 0.0f) * dt;
    while (_pending >= 1) {
        _pending -= 1;
        Emit(origin);
    }
    Rebuild();
}

// Two crossed quads per particle, from where it is back along its motion.
void ParticleSystem::Rebuild() {
    Mesh& m = *_mesh;
    size_t n = _particles.size();
    m.positions.resize(n * 8);
    m.normals.assign(n * 8, Vec3(0, 1, 0));
    m.uvs.assign(n * 8, Vec2(0));
    m.colors.resize(n * 8);
    m.indices.resize(n * 12);
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = _particles[i];
        float speed = glm::length(p.velocity);
        // A particle almost at rest has no usable direction, so its streak points down.
        Vec3 along = speed > 1e-4f ? p.velocity / speed : Vec3(0, -1, 0);
        // Near the vertical the reference axis changes to X, since a cross product with a parallel
        // axis would vanish.
        Vec3 side = SafeNormalize(glm::cross(along, std::abs(along.y) > 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
        Vec3 other = glm::cross(along, side);
        Vec3 tail = p.position - along * Length;
        Color c = StartColor;
        // Fades out over the last fifth of the lifetime: with 2 s, alpha is halved at age 1.8.
        c.a *= std::min(1.0f, (p.lifetime - p.age) / (p.lifetime * 0.2f));
        const Vec3 axes[2] = {side * (Width * 0.5f), other * (Width * 0.5f)};
        for (int q = 0; q < 2; ++q) {
            size_t v = i * 8 + static_cast<size_t>(q) * 4;
            m.positions[v] = tail - axes[q];
            m.positions[v + 1] = tail + axes[q];
            m.positions[v + 2] = p.position + axes[q];
            m.positions[v + 3] = p.position - axes[q];
            for (int k = 0; k < 4; ++k) m.colors[v + k] = c;
            const uint32_t b = static_cast<uint32_t>(v);
            const uint32_t tri[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            std::copy(tri, tri + 6, &m.indices[i * 12 + static_cast<size_t>(q) * 6]);
        }
    }
    m.RecalculateBounds();
    m.MarkChanged();
}

void ParticleSystem::OnDisabled() {
    _particles.clear();
    _pending = 0;
    // The mesh exists only once OnCreated has run.
    if (_mesh) Rebuild();
}

void ParticleSystem::OnDestroyed() {
    if (SceneObject* holder = _holder.Get()) holder->Destroy();
}

}  // namespace platform
