/*
 * Turns unsorted rpm and torque points into a curve that is read by linear interpolation.
 * SetPoints stores the filtered points before it looks for the peaks, because the power search
 * calls Evaluate on them.
 */
#include "platform/vehicle/TorqueCurve.h"

#include <algorithm>

namespace platform {

void TorqueCurve::SetPoints(std::vector<TorquePoint> points, float factor) {
    // The negated tests drop NaN values too.
    std::erase_if(points, [](const TorquePoint& p) { return !(p.rpm > 0) || !(p.torque >= 0); });
    std::stable_sort(points.begin(), points.end(), [](const TorquePoint& a, const TorquePoint& b) { return a.rpm < b.rpm; });
    for (auto& p : points) p.torque *= factor;
    _points = std::move(points);
    _peakTorque = _peakTorqueRpm = _peakPower = _peakPowerRpm = 0;
    // Power peaks can fall between points: sample the segments finely.
    for (size_t i = 0; i < _points.size(); ++i) {
        const TorquePoint& a = _points[i];
        if (a.torque > _peakTorque) {
            _peakTorque = a.torque;
            _peakTorqueRpm = a.rpm;
        }
        // The last point has no successor and is paired with itself, so its own power is still
        // sampled.
        const TorquePoint& b = i + 1 < _points.size() ? _points[i + 1] : a;
        for (int k = 0; k <= 16; ++k) {
            float rpm = a.rpm + (b.rpm - a.rpm) * static_cast<float>(k) / 16.0f;
            float power = Evaluate(rpm) * rpm * 2.0f * 3.14159265f / 60.0f;
            if (power > _peakPower) {
                _peakPower = power;
                _peakPowerRpm = rpm;
            }
        }
    }
}

float TorqueCurve::Evaluate(float rpm) const {
    if (_points.empty() || rpm < _points.front().rpm || rpm > _points.back().rpm) return 0;
    // Finds the first point at or above the rpm; the range check above ensures there is one.
    auto it = std::lower_bound(_points.begin(), _points.end(), rpm,
                               [](const TorquePoint& p, float r) { return p.rpm < r; });
    // At the lowest rpm there is no earlier point to interpolate from.
    if (it == _points.begin()) return it->torque;
    const TorquePoint& b = *it;
    const TorquePoint& a = *(it - 1);
    // Between 300 N m at 2000 rpm and 320 at 4000, 3000 rpm gives t = 0.5 and 310 N m.
    float t = b.rpm > a.rpm ? (rpm - a.rpm) / (b.rpm - a.rpm) : 0.0f;
    return a.torque + (b.torque - a.torque) * t;
}

float TorqueCurve::MinRpm() const { return _points.empty() ? 0 : _points.front().rpm; }
float TorqueCurve::MaxRpm() const { return _points.empty() ? 0 : _points.back().rpm; }

}  // namespace platform
