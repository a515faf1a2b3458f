#pragma once
#include <cstdint>

#include "platform/json/Json.h"

// One pending statistics record of a profile, a typed view over its dictionary. Whole numbers
// are stored multiplied by the stats factor (SaveSettings) so the save doesn't show them plainly.
class Stats {
public:
    explicit Stats(platform::JsonValue dict);

    const platform::JsonValue& Dict() const { return _dict; }

    int32_t Distance() const { return GetScaled("distance"); }
    void SetDistance(int32_t metres) { SetScaled("distance", metres); }
    int32_t Jobs() const { return GetScaled("jobs"); }
    void SetJobs(int32_t jobs) { SetScaled("jobs", jobs); }
    int32_t PlayTime() const { return GetScaled("time"); }
    void SetPlayTime(int32_t seconds) { SetScaled("time", seconds); }
    int32_t VehicleId() const { return GetScaled("vid"); }
    void SetVehicleId(int32_t id) { SetScaled("vid", id); }
    float Fuel() const;
    void SetFuel(float litres);

    // The record with every whole number divided by the factor, as the server is sent it.
    platform::JsonValue StatDict() const;

private:
    int32_t GetScaled(const char* key) const;
    void SetScaled(const char* key, int32_t value);

    platform::JsonValue _dict;
};
