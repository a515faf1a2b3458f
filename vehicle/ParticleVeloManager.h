#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class ParticleSystem;
}

// Makes a particle system's look follow how fast its object moves: from standing to about
// 60 km/h the particles fall from light to heavy (gravity 0.2 to 1.5), live from 3 s down to
// 1 s, and come from 100 up to 300 a second, so rain around a moving truck still reaches the
// ground near it.
class ParticleVeloManager : public platform::Component {
public:
    // The system it drives, set by the scene.
    void SetParticleSystem(platform::ParticleSystem* ps);
    platform::ParticleSystem* Particles() const { return _ps.Get(); }

    // The smoothed motion measure.
    float Motion() const { return _prevSpd; }

    void OnStarted() override;
    void OnPhysicsStep() override;
    // The world moved, not the object: no motion to count.
    void OnWorldShifted(const platform::Vec3& offset) override { _pos += offset; }

private:
    platform::Vec3 _pos{0};
    float _prevSpd = 0;
    platform::Ref<platform::ParticleSystem> _ps;
};
