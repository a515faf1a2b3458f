#pragma once
#include <string>

#include "platform/json/Json.h"

class GameDataProperties;

// Builds the persistent "_GameData_" object from the catalogue's JSON documents: one object per
// vehicle (with its engines, wheels, paints and accessories below it), per trailer and per cargo.
// Damaged or missing documents and records are logged and skipped; the game runs on with what
// could be read.
class CatalogueLoader {
public:
    static constexpr const char* kVehiclesFile = "vehicles.json";
    static constexpr const char* kTrailersFile = "trailers.json";
    static constexpr const char* kCargosFile = "cargos.json";

    // The catalogue folder of the game's assets.
    static std::string DefaultFolder();

    // The live catalogue, or a new one built from the folder's documents.
    static GameDataProperties* FindOrCreate(const std::string& folder = DefaultFolder());

    // Builds a catalogue object from parsed documents ({"vehicles": [...]}, {"trailers": [...]},
    // {"cargos": [...]}), in the persistent scene of the current runtime.
    static GameDataProperties* Build(const platform::JsonValue& vehicles, const platform::JsonValue& trailers,
                                     const platform::JsonValue& cargos);

    // A document of the folder; an empty object (logged) when it can't be read or parsed.
    static platform::JsonValue ReadDocument(const std::string& folder, const char* file);
};
