#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

// What sets one truck of the catalogue apart: its size, axles, body and tuning. The engine,
// gears, tank, paint, wheels and accessories come from the catalogue when the truck is dressed.
struct TruckSpec {
    enum class Body { FifthWheel, DropsideBed, BoxBody, Flatbed };

    const char* prefab;
    int32_t vehicleId;
    bool light;
    Body body;
    float mass;             // kg
    float wheelRadius;
    float halfTrack;        // wheel centre from the middle
    float frontAxleZ;
    std::vector<float> rearAxleZ;   // one or two rear axles, all driven
    platform::Vec3 cab;     // width, height, depth
    float cabFrontZ;        // the cab's front face
    float cabFloor;         // height of the cab's floor
    bool highRoof;
    float chassisRearZ;     // end of the frame
    float bodyLength;       // bed, box or deck length behind the cab (0 for a tractor)
    float bodyHeight;       // box height, or side height of a bed
    float finalDrive;
    float reverseRatio;
    float dragArea;         // m²
};

// The nine trucks of the catalogue, by template name.
const std::vector<TruckSpec>& TruckSpecs();
