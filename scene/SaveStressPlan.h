#pragma once
#include <cstdint>
#include <set>
#include <vector>

class GameDataProperties;
class LocalPlayer;
class VehicleProperties;

// The player's state at each save of the save-stress run, a pure function of the save's number,
// so a checker that finds save N on disk knows every value that save must hold: N sits in the
// profile's statistics as the distance driven, funds and the fuel level move every step, a job
// is delivered every third save and the trucks owned follow a counter that moves every fifth.
class SaveStressPlan {
public:
    explicit SaveStressPlan(GameDataProperties& gdp);

    int32_t Funds(int32_t n) const { return 1000 + static_cast<int32_t>((static_cast<int64_t>(n) * 37) % 100000); }
    // Exact in binary, below every tank, so the save always records it.
    float FuelLevel(int32_t n) const { return 10.0f + static_cast<float>(n % 1000) * 0.375f; }
    int32_t Fuel(int32_t n) const { return static_cast<int32_t>(FuelLevel(n)); }
    int32_t Jobs(int32_t n) const { return n / 3; }
    std::set<int32_t> Owned(int32_t n) const;

    // The truck whose fuel the run burns: the catalogue's first.
    VehicleProperties* Truck() const;

    // The number of the save the player holds (its distance driven), or -1 without one.
    static int32_t NumberOf(LocalPlayer& player);

    // Sets the player to save n's state; fuel and funds are written through at once, the rest
    // waits for LocalPlayer::Save.
    void Apply(int32_t n, LocalPlayer& player) const;

private:
    GameDataProperties& _gdp;
    std::vector<int32_t> _forSale;  // ids of the trucks sold for funds
};
