#pragma once
#include <vector>

#include "platform/core/Prefab.h"
#include "vehicle/templates/TrailerTemplate.h"

// Job trailers as prefabs. The root carries the Trailer (kind, body renderer and its default
// material on slot 1, stand), its rigid body, its axle set and the fifth-wheel joint (off while
// parked); children: "Model" (slot 0 frame and wheels, slot 1 body), "Chassis" and "Body"
// solids, the wheels, "Stand" (the parking legs), "Zone" (the cargo zone trigger, reaching ahead
// of the trailer so a truck backing up enters it) and "Anchor" (the kingpin).
class TrailerPrefabs {
public:
    static constexpr float kDeckHeight = 1.4f;
    static constexpr float kKingpinHeight = 1.2f;
    static constexpr float kWidth = 2.55f;
    static constexpr int kBodySlot = 1;

    static const std::vector<TrailerTemplate>& Templates();
    static platform::Prefab Make(const TrailerTemplate& t);
};
