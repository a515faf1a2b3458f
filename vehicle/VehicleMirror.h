#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
}

// A rear-view mirror: the glass (this object's renderer) shows what the mirror camera among its
// children draws into their shared texture. While the glass is seen by some camera, the mirror
// camera draws on one frame in UpdateRate only: on the frames whose number, less
// CameraStartSeed, is a multiple of UpdateRate, so mirrors with different seeds take turns. At
// the lowest graphics quality the mirror goes for good.
class VehicleMirror : public platform::Component {
public:
    int32_t UpdateRate = 1;
    int32_t CameraStartSeed = 1;

    platform::Camera* MirrorCamera() const { return _camera.Get(); }
    bool IsVisible() const { return _visible; }

    void OnStarted() override;
    void OnFrame() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    int32_t Rate() const { return UpdateRate > 0 ? UpdateRate : 1; }
    int32_t Seed() const { return CameraStartSeed > 0 ? CameraStartSeed : 1; }
    void EnableCamera(bool on);

    bool _initialized = false;
    uint64_t _nextFrame = 0;
    bool _visible = false;
    platform::Ref<platform::Camera> _camera;
};
