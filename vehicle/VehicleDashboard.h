#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class Material;
class MeshRenderer;
class SceneObject;
class VehicleController;
}  // namespace platform

// The cab's instruments: the tachometer, speedometer and fuel needles turn about their local z
// axis from their rest angle by their full-scale turn times the reading's share of full scale
// (0..1), and the dashboard's signal lamps share the turn signals' materials. The truck shows
// the needles, and runs them, only in the cab views.
class VehicleDashboard : public platform::Component {
public:
    platform::Ref<platform::SceneObject> TachNeedle, SpeedoNeedle, FuelNeedle;  // each may be absent
    float TachMax = 6000;   // rpm
    float SpeedoMax = 120;  // km/h
    float TachMaxRot = 0, SpeedoMaxRot = 0, FuelMaxRot = 0;  // degrees at full scale
    // Material slots of the dashboard's renderer that show the signal lamps; negative: none.
    int LeftTurnSignalSlot = -1, RightTurnSignalSlot = -1;
    // The renderer holding those slots; the one on this object when left empty.
    platform::Ref<platform::MeshRenderer> Renderer;

    void ShowNeedles(bool show);
    void Initialize(std::shared_ptr<platform::Material> left, std::shared_ptr<platform::Material> right);

    void OnStarted() override;
    void OnFrame() override;

private:
    static void Turn(platform::SceneObject* needle, const platform::Quat& rest, float maxRot, float share);

    platform::Ref<platform::VehicleController> _drivetrain;
    // The needles' rest poses.
    platform::Quat _TachRot{1, 0, 0, 0}, _SpeedoRot{1, 0, 0, 0}, _FuelRot{1, 0, 0, 0};
};
