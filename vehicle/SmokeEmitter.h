#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/render/Color.h"

namespace platform {
class Material;
class Mesh;
class SceneObject;
}  // namespace platform

// A small smoke emitter: puffs leave the object's position along its up direction at StartSpeed,
// EmissionRate a second, and grow and fade over their life. Puffs live in world space, so they
// stay behind a moving truck. A fixed pool of puffs is reused.
class SmokeEmitter : public platform::Component {
public:
    float EmissionRate = 0;    // puffs per second
    float StartSpeed = 0;      // m/s
    platform::Color StartColor = platform::Color::White();
    float Lifetime = 0.9f;     // s
    float StartSize = 0.12f;   // m
    float EndSize = 0.55f;
    float StartAlpha = 0.35f;
    int MaxPuffs = 16;

    int LivePuffs() const;

    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    struct Puff {
        platform::Ref<platform::SceneObject> object;
        std::shared_ptr<platform::Material> material;
        platform::Vec3 velocity{0};
        platform::Color color;
        float age = 0;
        bool live = false;
    };
    void Emit();

    std::vector<Puff> _puffs;
    platform::Ref<platform::SceneObject> _holder;
    float _pending = 0;
};
