#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/AccessoryType.h"
#include "platform/core/Component.h"
#include "platform/json/Json.h"

class EngineProperties;
class WheelProperties;
class PaintProperties;

// A truck of the catalogue: its tuning and options, and the state the player changes on it
// (active engine, wheel and paint, fitted accessories, fuel level).
class VehicleProperties : public platform::Component {
public:
    int32_t ID = 0;
    std::string Name;
    int32_t UnlockValue = 0;  // deliveries needed before the garage offers it
    int32_t Price = 0;        // negative: not sold, always owned
    bool LightTruck = false;
    std::string Prefab;       // the truck's object template, by name

    // Options of this vehicle, gathered from its object on first use.
    const std::vector<EngineProperties*>& Engines();
    const std::vector<WheelProperties*>& Wheels();
    const std::vector<PaintProperties*>& Paints();
    EngineProperties* GetEngine(int32_t id);
    WheelProperties* GetWheel(int32_t id);
    PaintProperties* GetPaint(int32_t id);
    // The active options. An active id the vehicle lacks falls back to option 0.
    EngineProperties* GetEngine();
    WheelProperties* GetWheel();
    PaintProperties* GetPaint();

    int32_t ActiveEngine() const { return _activeengine; }
    void SetActiveEngine(int32_t id) { _activeengine = id; }
    int32_t ActiveWheel() const { return _activewheel; }
    void SetActiveWheel(int32_t id) { _activewheel = id; }
    int32_t ActivePaint() const { return _activepaint; }
    void SetActivePaint(int32_t id) { _activepaint = id; }

    // Fitted accessory id per slot (AccessoryType number); 0 is none.
    std::array<int32_t, kAccessorySlotCount>& Accessories() { return _accessories; }
    int32_t GetAccessory(AccessoryType t) const;
    void SetAccessory(AccessoryType t, int32_t id);

    // The player's one fuel value; setting keeps the exact level here and whole litres there.
    int32_t Fuel() const;
    void SetFuel(float level);
    float FuelLevel() const { return _fuellevel; }

    int32_t Jobs() const;
    void SetJobs(int32_t jobs);

    // One key serves every vehicle.
    int32_t Mileage();
    void SetMileage(int32_t mileage);

    bool Owned();
    void SetOwned(bool owned);

    // One record of the save's "Vehicles" list.
    platform::JsonValue Data();
    void SetData(const platform::JsonValue& record);

    int32_t DataIdx() const { return _dataIdx; }
    void SetDataIdx(int32_t idx) { _dataIdx = idx; }

private:
    // The active engine's tank, or 0 when the vehicle has no engine at all.
    float ActiveTank();

    int32_t _dataIdx = 0;
    bool _owned = false;
    int32_t _activeengine = 0;
    int32_t _activewheel = 0;
    int32_t _activepaint = 0;
    float _fuellevel = 100;
    int32_t _mileage = 0;
    std::vector<EngineProperties*> _engines;
    std::vector<WheelProperties*> _wheels;
    std::vector<PaintProperties*> _paints;
    std::array<int32_t, kAccessorySlotCount> _accessories{};
    int32_t _jobs = 0;
};
