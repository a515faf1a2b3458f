/*
 * Gathers the trailer, load and light-cargo prefabs into one list, filled on the first call to
 * All() and searched by name in Find. LightCargo() dereferences the result of Find directly, so
 * All() must keep containing kLightCargoName.
 */
#include "vehicle/templates/CargoTemplates.h"

#include "vehicle/templates/LoadPrefabs.h"
#include "vehicle/templates/TrailerPrefabs.h"

const std::vector<platform::Prefab>& CargoTemplates::All() {
    static const std::vector<platform::Prefab> all = [] {
        std::vector<platform::Prefab> v;
        for (const TrailerTemplate& t : TrailerPrefabs::Templates()) v.push_back(TrailerPrefabs::Make(t));
        for (platform::Prefab& p : LoadPrefabs::Loads()) v.push_back(std::move(p));
        v.push_back(LoadPrefabs::LightCargo());
        return v;
    }();
    return all;
}

const platform::Prefab* CargoTemplates::Find(std::string_view name) {
    for (const platform::Prefab& p : All())
        if (p.name == name) return &p;
    return nullptr;
}

const platform::Prefab& CargoTemplates::LightCargo() { return *Find(LoadPrefabs::kLightCargoName); }
