#pragma once
#include <numeric>

#include "vehicle/TruckSpec.h"

// Where a truck's parts go, in the truck's own space: x right, y up, z forward; the origin on
// the ground between the axles.
struct TruckLayout {
    const TruckSpec& s;
    float W() const { return s.cab.x; }
    float H() const { return s.cab.y; }
    float D() const { return s.cab.z; }
    float CabBackZ() const { return s.cabFrontZ - s.cab.z; }
    float FrameTop() const { return s.light ? 0.78f : 1.02f; }
    float RoofY() const { return s.cabFloor + s.cab.y; }
    float BodyFrontZ() const { return CabBackZ() - 0.12f; }
    float BodyRearZ() const { return BodyFrontZ() - s.bodyLength; }
    float MeanRearZ() const {
        return std::accumulate(s.rearAxleZ.begin(), s.rearAxleZ.end(), 0.0f) / static_cast<float>(s.rearAxleZ.size());
    }
    // The rear lamp bar: its height and its back face.
    float LampBarY() const { return FrameTop() - 0.25f; }
    float LampBarZ() const { return s.chassisRearZ + 0.05f; }
    // A mirror's glass centre on each side (side -1 left, 1 right).
    platform::Vec3 MirrorGlass(float side) const {
        return {side * (W() / 2 + 0.42f), s.cabFloor + H() * 0.6f + 0.05f, s.cabFrontZ + 0.2f};
    }
};
