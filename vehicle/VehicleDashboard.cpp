/*
 * Drives three needles from the drivetrain each frame and puts the turn signals' materials into
 * the dashboard's renderer. OnStarted records the needle poses that OnFrame later turns from, so
 * the needles must still be at zero when it runs. ShowNeedles also switches the component itself
 * on or off.
 */
#include "vehicle/VehicleDashboard.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"

namespace {
// An absent needle gets the identity rotation, which Turn never applies because it skips a null
// needle.
platform::Quat RestPose(platform::SceneObject* needle) {
    return needle ? needle->GetTransform().LocalRotation() : platform::Quat(1, 0, 0, 0);
}
}  // namespace

void VehicleDashboard::OnStarted() {
    _drivetrain = Object()->GetComponentInParent<platform::VehicleController>();
    _TachRot = RestPose(TachNeedle.Get());
    _SpeedoRot = RestPose(SpeedoNeedle.Get());
    _FuelRot = RestPose(FuelNeedle.Get());
}

void VehicleDashboard::Turn(platform::SceneObject* needle, const platform::Quat& rest, float maxRot, float share) {
    if (!needle) return;
    float degrees = maxRot * platform::Clamp01(share);
    // Starting from the rest pose each time keeps turns from adding up over frames; multiplying on
    // the right makes the turn about the needle's own z axis.
    needle->GetTransform().SetLocalRotation(rest * platform::QuatFromEuler(platform::Vec3(0, 0, degrees)));
}

void VehicleDashboard::OnFrame() {
    platform::VehicleController* controller = _drivetrain.Get();
    if (!controller) return;
    const platform::Drivetrain& d = controller->GetDrivetrain();
    if (TachMax > 0) Turn(TachNeedle.Get(), _TachRot, TachMaxRot, d.Rpm() / TachMax);
    // The factor 3.6 turns m/s into km/h: 25 m/s is 90 km/h, or 0.75 of a 120 km/h scale.
    if (SpeedoMax > 0) Turn(SpeedoNeedle.Get(), _SpeedoRot, SpeedoMaxRot, d.AbsForwardSpeed() * 3.6f / SpeedoMax);
    if (const platform::FuelTank* tank = d.FirstFuelTank(); tank && tank->Capacity() > 0)
        Turn(FuelNeedle.Get(), _FuelRot, FuelMaxRot, tank->Level() / tank->Capacity());
}

void VehicleDashboard::ShowNeedles(bool show) {
    for (auto* needle : {TachNeedle.Get(), SpeedoNeedle.Get(), FuelNeedle.Get()})
        if (needle) needle->SetActive(show);
    SetEnabled(show);
}

void VehicleDashboard::Initialize(std::shared_ptr<platform::Material> left, std::shared_ptr<platform::Material> right) {
    platform::MeshRenderer* r = Renderer ? Renderer.Get() : Object()->GetComponent<platform::MeshRenderer>();
    if (!r) return;
    // The list is a copy, so the new materials take effect only through SetMaterials below.
    std::vector<std::shared_ptr<platform::Material>> materials = r->Materials();
    // A slot the renderer does not have is left alone.
    auto put = [&materials](int slot, std::shared_ptr<platform::Material> m) {
        if (slot >= 0 && slot < static_cast<int>(materials.size())) materials[static_cast<size_t>(slot)] = std::move(m);
    };
    put(LeftTurnSignalSlot, std::move(left));
    put(RightTurnSignalSlot, std::move(right));
    r->SetMaterials(std::move(materials));
}
