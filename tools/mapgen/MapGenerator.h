#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "MapDescription.h"
#include "ZR/ZRMap.h"

// Turns a description into the game's map: rasterises the roads onto the grid, picks the cell
// template of every road cell from its sides, lanes, style, height and feature, places assets
// and pedestrian targets, and writes the records.
class MapGenerator {
public:
    enum class Feature { None, Cargo, Fuel, Roundabout, Overpass, Spawn, Bus };
    // Fraction of a winding road's straight cells that bend.
    static constexpr double kBendShare = 0.7;
    // Road cells this high up or higher lie in the rain: the pass and the hills round Hohenfels.
    static constexpr int32_t kRainAltitude = 24;
    struct GridCell {
        int lanes[4] = {0, 0, 0, 0};  // per side, order North, South, West, East
        int lines[4] = {0, 0, 0, 0};  // description line that made each side, for messages
        const MapDescription::Town* town = nullptr;
        int32_t altitude = 0;
        Feature feature = Feature::None;
        int featureIndex = -1;
        int32_t templateId = 0;
        int32_t rampSide = 0;
        int32_t rampRise = 0;
        bool winding = false;  // on a winding road: its straight pieces bend
    };
    struct Figures {
        int cells = 0, cargoCentres = 0, fuelStations = 0, junctions = 0, roundabouts = 0, ramps = 0, deadEnds = 0,
            assets = 0, pedestrianTargets = 0;
    };

    explicit MapGenerator(const MapDescription& description) : _d(description) {}
    // False with a message naming the description line when the network can't be built.
    bool Build(std::string& error);
    const ZRMap& Map() const { return _map; }
    const Figures& Stats() const { return _figures; }

private:
    using Key = std::pair<int32_t, int32_t>;
    bool Rasterise(std::string& error);
    bool MarkFeatures(std::string& error);
    bool Heights(std::string& error);
    bool PickTemplates(std::string& error);
    void WriteRecords();
    GridCell* At(int32_t x, int32_t y);

    const MapDescription& _d;
    std::map<Key, GridCell> _grid;
    ZRMap _map;
    Figures _figures;
};
