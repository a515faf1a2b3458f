#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The short readable description the map is generated from (see world.txt for the format).
struct MapDescription {
    struct Point {
        int32_t x = 0, y = 0;
    };
    struct Road {
        int lanes = 1;
        std::vector<Point> points;
        int line = 0;
        bool winding = false;  // its straight cells bend and swing; diagonal runs become staircases
    };
    struct Town {
        std::string name;
        int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0, spacing = 2;
        int line = 0;
        std::string style = "mixed";  // which houses it builds: mixed, brick, plaster, city, village
    };
    struct Hill {
        int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0, height = 0;
        int line = 0;
    };
    struct Cargo {
        Point at;
        int32_t templateId = 0;
        int32_t yardSide = 0;
        std::string name;
        int32_t regular = 1, availTrailers = 0, receiveTrailers = 0, availCargo = 0, receiveCargo = 0;
        int line = 0;
    };
    struct Marked {
        Point at;
        int32_t side = 0;  // fuel: the forecourt's side
        int line = 0;
    };

    int32_t width = 0, height = 0;
    uint32_t seed = 1;
    int32_t version = 0;
    std::vector<Road> roads;
    std::vector<Town> towns;
    std::vector<Hill> hills;
    std::vector<Cargo> cargo;
    std::vector<Marked> fuel, roundabouts, overpasses, buses;
    std::optional<Marked> spawn;
};

// Parses the description; on a mistake, false with "line N: what" in error.
bool ParseMapDescription(const std::string& text, MapDescription& out, std::string& error);
