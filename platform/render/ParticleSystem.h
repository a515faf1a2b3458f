#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/random/Random.h"
#include "platform/render/Color.h"

namespace platform {

class Material;
class Mesh;
class SceneObject;

// Streaks (rain, spray) that start in a box around the object, move under gravity and live for
// their lifetime, drawn together as one mesh. Particles live in the world, not on the object:
// they stay where they were emitted when the object moves, and move with the holder object
// that draws them (a top-level object) when the world is shifted.
class ParticleSystem : public Component {
public:
    float EmissionRate = 50;     // particles a second
    float StartLifetime = 2;     // s
    float StartSpeed = 0;        // m/s along StartDirection
    Vec3 StartDirection{0, -1, 0};
    float GravityModifier = 1;   // times 9.81 m/s² downwards
    Vec3 ShapeSize{10, 0, 10};   // world-aligned box around the object where particles start
    float Width = 0.015f;        // m
    float Length = 0.35f;        // m, along the particle's motion
    Color StartColor{0.75f, 0.8f, 0.9f, 0.45f};
    int MaxParticles = 1500;

    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    struct Particle {
        Vec3 position;  // in the holder's space
        Vec3 velocity;
        float age;
        float lifetime;
    };
    void Emit(const Vec3& origin);
    void Rebuild();

    std::vector<Particle> _particles;
    Ref<SceneObject> _holder;
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    Random _random{12345};
    float _pending = 0;
};

}  // namespace platform
