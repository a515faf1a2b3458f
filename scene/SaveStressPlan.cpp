/*
 * Turns a save number into player state and reads the number back. Apply writes the values worked
 * out from n into the player and the catalogue's trucks, with n itself as the distance that
 * NumberOf later returns.
 */
#include "scene/SaveStressPlan.h"

#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "data/VehicleProperties.h"
#include "platform/store/KeyValueStore.h"

SaveStressPlan::SaveStressPlan(GameDataProperties& gdp) : _gdp(gdp) {
    // At most 16 trucks, each standing for one bit of the counter in Owned; a negative price keeps
    // a truck out.
    for (VehicleProperties* v : gdp.Vehicles())
        if (v->Price >= 0 && _forSale.size() < 16) _forSale.push_back(v->ID);
}

std::set<int32_t> SaveStressPlan::Owned(int32_t n) const {
    std::set<int32_t> owned;
    // For n = 27 the counter is 5, binary 101, so the first and third trucks are owned.
    uint32_t counter = static_cast<uint32_t>(n / 5);
    for (size_t i = 0; i < _forSale.size(); ++i)
        if (counter & (1u << i)) owned.insert(_forSale[i]);
    return owned;
}

VehicleProperties* SaveStressPlan::Truck() const {
    const auto& vehicles = _gdp.Vehicles();
    return vehicles.empty() ? nullptr : vehicles.front();
}

int32_t SaveStressPlan::NumberOf(LocalPlayer& player) {
    std::optional<Stats> stats = player.ActiveProfile().GetNextStats();
    return stats ? stats->Distance() : -1;
}

void SaveStressPlan::Apply(int32_t n, LocalPlayer& player) const {
    // Every physics step: the fuel burnt and its key, as the truck writes it.
    if (VehicleProperties* truck = Truck()) truck->SetFuel(FuelLevel(n));
    if (auto* store = platform::KeyValueStore::Current()) store->SetInt("Fuel", player.Fuel);
    player.SetFunds(Funds(n));
    player.Jobs = Jobs(n);
    std::set<int32_t> owned = Owned(n);
    for (int32_t id : _forSale) {
        // Sets both ways, so a truck owned at an earlier number is given up when its bit clears.
        if (VehicleProperties* v = _gdp.GetVehicle(id)) v->SetOwned(owned.count(id) != 0);
    }
    std::optional<Stats> stats = player.ActiveProfile().GetNextStats();
    if (!stats) stats = player.ActiveProfile().AddStats();
    stats->SetDistance(n);
}
