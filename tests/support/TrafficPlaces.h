#pragma once
#include <cstdint>
#include <string>

struct ZRMap;
class VehicleInputManager;

// Where in the game's map street traffic is busiest: the town street that links the roundabout
// nearest the map's spawn cell to a signalised junction. Parked there, the player keeps the
// roundabout, the junction and the roads into them live and within the traffic pool's reach.
struct TrafficPlace {
    std::string key;        // the street's cell
    int32_t toLights = 0;   // the side of it the junction lies on
};
bool StreetBetweenRoundaboutAndLights(ZRMap& map, TrafficPlace& place);

// Sets the truck down 25 m to the side of its current waypoint's lane in cell `key`, out of the
// traffic's way, and holds it there (its body kinematic). False when the cell is not live or the
// truck has no waypoint yet.
bool ParkBesideTheRoad(VehicleInputManager& truck, const std::string& key);
