#pragma once
#include <vector>

namespace platform {

struct TorquePoint {
    float rpm = 0;
    float torque = 0;  // N m
};

// Engine torque at full throttle over rpm, linear between points (sorted by rpm on set).
class TorqueCurve {
public:
    TorqueCurve() = default;
    explicit TorqueCurve(std::vector<TorquePoint> points, float factor = 1.0f) { SetPoints(std::move(points), factor); }

    // Points with a non-positive rpm or a negative torque are dropped; torque is scaled by factor.
    void SetPoints(std::vector<TorquePoint> points, float factor = 1.0f);
    const std::vector<TorquePoint>& Points() const { return _points; }
    bool Empty() const { return _points.empty(); }

    // Torque at an rpm; 0 outside the curve's rpm range.
    float Evaluate(float rpm) const;
    float MinRpm() const;
    float MaxRpm() const;
    float PeakTorque() const { return _peakTorque; }
    float PeakTorqueRpm() const { return _peakTorqueRpm; }
    float PeakPower() const { return _peakPower; }        // W
    float PeakPowerRpm() const { return _peakPowerRpm; }

private:
    std::vector<TorquePoint> _points;
    float _peakTorque = 0, _peakTorqueRpm = 0, _peakPower = 0, _peakPowerRpm = 0;
};

}  // namespace platform
