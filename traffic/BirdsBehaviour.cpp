#include "traffic/BirdsBehaviour.h"

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"

void BirdsBehaviour::OnStarted() {
    platform::Renderer* renderer = platform::Renderer::Current();
    if (!renderer || renderer->QualityLevel() <= 2) {
        SetEnabled(false);
        return;
    }
    // Counted from the spot's start, so spots that stream in later do not all fly at once.
    birdTimer = platform::FrameTime::Now() + platform::Random::Shared().RangeInt(2, 5);
}

void BirdsBehaviour::OnFrame() {
    const double now = platform::FrameTime::Now();
    if (now <= birdTimer) return;
    if (FlockTemplate.build) {
        platform::Transform& t = GetTransform();
        platform::Instantiate(FlockTemplate, *Object()->OwnerScene(), nullptr, t.Position(), t.Rotation());
    }
    birdTimer = now + platform::Random::Shared().RangeInt(5, 20);
}
