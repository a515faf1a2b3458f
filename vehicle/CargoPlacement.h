#pragma once
#include <cstdint>

#include "platform/math/Math.h"

class CargoHost;
class CargoProperties;
class LightCargo;
class Trailer;

// Job cargo taken from the driving-scene manager's object pool and dressed for its cargo record:
// by the cargo centres that place jobs and by the restore of a job in progress.
namespace CargoPlacement {

// A trailer of the type from the pool, at the pose, carrying the record's load model (from the
// pool, its tag holding the cargo id) and wearing the record's look on its body. None when the
// catalogue has no template for the type, or the template is no trailer (logged, given back).
Trailer* TakeTrailer(CargoHost& host, int32_t trailerType, const CargoProperties* record,
                     const platform::Vec3& position, const platform::Quat& rotation);

// The light cargo from the pool, at the pose, in the record's look. None without a template.
LightCargo* TakeLightCargo(CargoHost& host, const CargoProperties* record, const platform::Vec3& position,
                           const platform::Quat& rotation);

}  // namespace CargoPlacement
