/*
 * Throttles a mirror's camera from the visibility callbacks and the frame count: OnBecameVisible
 * asks for a new schedule, and OnFrame works it out and enables the camera just for the frame that
 * is due.
 */
#include "vehicle/VehicleMirror.h"

#include "data/QualityLevels.h"
#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

void VehicleMirror::OnStarted() {
    _camera = Object()->GetComponentInChildren<platform::Camera>(true);
    EnableCamera(false);
}

void VehicleMirror::EnableCamera(bool on) {
    if (platform::Camera* camera = _camera.Get(); camera && camera->Enabled() != on) camera->SetEnabled(on);
}

void VehicleMirror::OnBecameVisible() {
    _visible = true;
    _initialized = false;
}

void VehicleMirror::OnBecameInvisible() {
    _visible = false;
    // Nobody looks at the glass: its camera rests until someone does.
    EnableCamera(false);
}

void VehicleMirror::OnFrame() {
    if (!_visible) return;
    platform::Renderer* renderer = platform::Renderer::Current();
    if (renderer && renderer->QualityLevel() < kMirrorQualityLevel) {
        Object()->SetActive(false);
        return;
    }
    const uint64_t frame = platform::FrameTime::FrameCount();
    const uint64_t rate = static_cast<uint64_t>(Rate());
    if (!_initialized || frame > _nextFrame) {
        // The first frame of this mirror's turn from now on.
        uint64_t phase = static_cast<uint64_t>(Seed()) % rate;
        // Steps to the nearest frame, this one included, with frame % rate == phase; adding rate
        // first keeps the unsigned subtraction from wrapping. With rate 3 and phase 1, frame 11
        // gives 11 + (1 + 3 - 2) % 3 = 13.
        _nextFrame = frame + (phase + rate - frame % rate) % rate;
        _initialized = true;
    }
    bool draw = frame == _nextFrame;
    if (draw) _nextFrame += rate;
    EnableCamera(draw);
}
