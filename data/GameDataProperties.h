#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/TrailerType.h"
#include "platform/core/Component.h"
#include "platform/json/Json.h"

class VehicleProperties;
class TrailerProperties;
class CargoProperties;

// The catalogue root on the persistent "_GameData_" object: indexes the vehicles, trailers and
// cargos below it and reads and writes the catalogue's section of the save.
class GameDataProperties : public platform::Component {
public:
    static constexpr const char* kObjectName = "_GameData_";

    void OnCreated() override;

    void Initialize();

    // None for ids that no vehicle carries, negative ids and ids past the table.
    VehicleProperties* GetVehicle(int32_t id);
    const std::vector<VehicleProperties*>& Vehicles();
    TrailerProperties* GetTrailer(int32_t id);
    const std::vector<TrailerProperties*>& Trailers();
    // The template name of a trailer of that kind (a random variant when it has several);
    // trailers without templates are passed over.
    std::optional<std::string> GetTrailerPrefab(TrailerType type);
    std::optional<std::string> GetTrailerPrefab(int32_t type) { return GetTrailerPrefab(static_cast<TrailerType>(type)); }
    CargoProperties* GetCargo(int32_t id);

    // Puts active options and accessories the player doesn't own back to stock; true when
    // anything changed.
    bool UpdateActiveItems();

    // The save's "GameData" section.
    platform::JsonValue Data();
    void SetData(const platform::JsonValue& data);

private:
    template <class T>
    static T* Lookup(const std::vector<int32_t>& idmap, const std::vector<T*>& items, int32_t id);

    std::unordered_map<int32_t, CargoProperties*> _cargomap;
    std::vector<int32_t> _traileridmap;
    std::vector<TrailerProperties*> _trailers;
    std::vector<int32_t> _vehicleidmap;
    std::vector<VehicleProperties*> _vehicles;
    bool _indexed = false;
};
