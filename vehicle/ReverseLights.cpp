/*
 * Drives the emissive intensity of one material from the gear of the vehicle on the same object.
 * OnCreated and Initialize both settle the resting glow, and whichever runs last with a material
 * decides it. Each physics step then moves the current glow toward rest plus 1 or back to rest.
 */
#include "vehicle/ReverseLights.h"

#include <algorithm>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/vehicle/VehicleController.h"

void ReverseLights::OnCreated() {
    _controller = Object()->GetComponent<platform::VehicleController>();
    if (ReverseMat && InitialIntensity == 0) {
        startValue = ReverseMat->EmissiveIntensity();
    } else {
        startValue = InitialIntensity;
        if (ReverseMat) ReverseMat->SetEmissiveIntensity(startValue);
    }
    intensityValue = startValue;
}

void ReverseLights::Initialize(std::shared_ptr<platform::Material> material) {
    ReverseMat = std::move(material);
    if (!ReverseMat) return;
    if (InitialIntensity == 0) {
        intensityValue = ReverseMat->EmissiveIntensity();
    } else {
        intensityValue = InitialIntensity;
        ReverseMat->SetEmissiveIntensity(intensityValue);
    }
    // The new lamp's rest is where it now stands, or it would fade below it.
    startValue = intensityValue;
}

void ReverseLights::OnPhysicsStep() {
    platform::VehicleController* controller = _controller.Get();
    if (!ReverseMat || !controller) return;
    const platform::Drivetrain& d = controller->GetDrivetrain();
    // With a fixed step of 0.02 s this is 0.2, so the whole rise of 1 takes five steps.
    const float step = kFadeRate * platform::FrameTime::FixedDelta();
    if (d.Gear() == d.FirstReverseGear()) {
        // A lamp resting at 0.05 stops at 1.05. Leaving here also avoids writing the material on
        // steps where nothing changes.
        if (intensityValue >= startValue + 1) return;
        intensityValue = std::min(intensityValue + step, startValue + 1);
    } else {
        if (intensityValue <= startValue) return;
        intensityValue = std::max(intensityValue - step, startValue);
    }
    ReverseMat->SetEmissiveIntensity(intensityValue);
}
