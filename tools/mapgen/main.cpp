// Generates the game's map from its description:
//   mapgen [--description FILE] [--out FILE] [--check] [--overview]
// --check compares the result with the file instead of writing it (exit 1 when they differ);
// --overview prints the map as text (see MapOverview.h).
#include <cstdio>
#include <cstring>
#include <string>

#include "MapDescription.h"
#include "MapGenerator.h"
#include "MapOverview.h"
#include "ZR/ZRMapWriter.h"
#include "platform/files/DataFolder.h"

#ifndef HAULAGE_ASSET_DIR
// Used when the build defines no asset folder; the default paths are then relative to the working
// directory.
#define HAULAGE_ASSET_DIR "assets"
#endif
#ifndef HAULAGE_SOURCE_DIR
#define HAULAGE_SOURCE_DIR "."
#endif

// Exits with 0 on success, 1 when reading, parsing, building, comparing or writing fails, and 2
// for a bad command line.
int main(int argc, char** argv) {
    std::string description = std::string(HAULAGE_ASSET_DIR) + "/maps/world.txt";
    std::string out = std::string(HAULAGE_ASSET_DIR) + "/maps/map.json";
    bool check = false, overview = false;
    for (int i = 1; i < argc; ++i) {
        // An option that is last on the line, without its value, fails this test and falls through
        // to the usage message.
        if (!std::strcmp(argv[i], "--description") && i + 1 < argc) description = argv[++i];
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
        else if (!std::strcmp(argv[i], "--check")) check = true;
        else if (!std::strcmp(argv[i], "--overview")) overview = true;
        else {
            std::fprintf(stderr, "usage: mapgen [--description FILE] [--out FILE] [--check] [--overview]\n");
            return 2;
        }
    }
    std::optional<std::string> text = platform::ReadTextFile(description);
    if (!text) {
        std::fprintf(stderr, "mapgen: can't read %s\n", description.c_str());
        return 1;
    }
    MapDescription d;
    std::string error;
    if (!ParseMapDescription(*text, d, error)) {
        std::fprintf(stderr, "%s: %s\n", description.c_str(), error.c_str());
        return 1;
    }
    // The generator keeps a reference to d, so d has to outlive it.
    MapGenerator generator(d);
    // Build has to succeed before Map and Stats are read, since it fills what they return.
    if (!generator.Build(error)) {
        std::fprintf(stderr, "%s: %s\n", description.c_str(), error.c_str());
        return 1;
    }
    // The text is made once, so --check compares exactly what a normal run would write.
    const std::string json = ZRMapWriter::ToText(generator.Map(), true);
    const MapGenerator::Figures& f = generator.Stats();
    std::printf("%d cells, %d cargo centres, %d fuel stations, %d junctions, %d roundabouts, %d ramps, %d dead ends, "
                "%d assets, %d pedestrian targets\n",
                f.cells, f.cargoCentres, f.fuelStations, f.junctions, f.roundabouts, f.ramps, f.deadEnds, f.assets,
                f.pedestrianTargets);
    // Printed before the comparison, so --overview also works together with --check, even when the
    // file turns out to differ.
    if (overview) std::fputs(MapOverview(generator.Map()).c_str(), stdout);
    if (check) {
        std::optional<std::string> existing = platform::ReadTextFile(out);
        // A file that can't be read counts as different.
        if (!existing || *existing != json) {
            std::fprintf(stderr, "mapgen: %s is not what %s gives\n", out.c_str(), description.c_str());
            return 1;
        }
        return 0;
    }
    // A failed write ends with 1 before the success line is printed.
    if (!platform::WriteFileAtomically(out, json)) return 1;
    std::printf("wrote %s\n", out.c_str());
    return 0;
}
