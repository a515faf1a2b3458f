/*
 * Measures the movement in each physics step, smooths it and maps it to three particle settings.
 * OnStarted records the first position, so the distance from the origin is not taken for movement.
 */
#include "vehicle/ParticleVeloManager.h"

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"

void ParticleVeloManager::SetParticleSystem(platform::ParticleSystem* ps) { _ps = ps; }

void ParticleVeloManager::OnStarted() { _pos = GetTransform().Position(); }

void ParticleVeloManager::OnPhysicsStep() {
    float step = platform::FrameTime::FixedDelta();
    if (step <= 0) return;
    platform::Vec3 pos = GetTransform().Position();
    platform::Vec3 moved = pos - _pos;
    // The raw value is speed squared times the step, averaged with the previous result. A steady
    // 16 m/s at a 0.02 s step settles at 5.12, just past the 5 where the effect is full.
    float s = (glm::dot(moved, moved) / step + _prevSpd) / 2;
    _prevSpd = s;
    _pos = pos;
    platform::ParticleSystem* ps = _ps.Get();
    if (!ps) return;
    float t = platform::Clamp01(s / 5);
    ps->GravityModifier = 0.2f + 1.3f * t;
    ps->StartLifetime = 3 - 2 * t;
    ps->EmissionRate = 100 + 200 * t;
}
