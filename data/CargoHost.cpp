/*
 * Turns a trailer type or a cargo record into a cargo template through the name the catalogue
 * stores. Without a name the answer is none and nothing is logged; a name that matches no template
 * is logged first.
 */
#include "data/CargoHost.h"

#include "data/CargoProperties.h"
#include "data/GameDataProperties.h"
#include "platform/log/Log.h"
#include "vehicle/templates/CargoTemplates.h"

const platform::Prefab* CargoHost::GetTrailerPrefab(int32_t trailerType) {
    GameDataProperties* gamedata = GetGameData();
    if (!gamedata) return nullptr;
    // A trailer with several templates has one drawn on each call, so repeated calls for one type
    // can give different results.
    std::optional<std::string> name = gamedata->GetTrailerPrefab(trailerType);
    if (!name) return nullptr;
    const platform::Prefab* prefab = CargoTemplates::Find(*name);
    if (!prefab) platform::Log::Warning("Cargo: the catalogue names trailer template '" + *name + "', which does not exist");
    return prefab;
}

const platform::Prefab* CargoHost::GetCargoPrefab(const CargoProperties* cargo) {
    if (!cargo || cargo->Prefab.empty()) return nullptr;
    const platform::Prefab* prefab = CargoTemplates::Find(cargo->Prefab);
    if (!prefab) platform::Log::Warning("Cargo: cargo " + std::to_string(cargo->ID) + " names load template '" +
                                        cargo->Prefab + "', which does not exist");
    return prefab;
}
