/*
 * Turns a parsed map description into cell records, in steps that share _grid, a map from position
 * to GridCell. Roads are drawn as lane counts on the four sides of the cells, features and heights
 * are marked, templates are matched, junction signals are settled, and the records are written and
 * filled with assets. Each step reads what earlier ones left in the cells, so the order is fixed.
 * A failing step sets error and ends the build before any record is written. Cells hold pointers
 * and indexes into _d, whose lists must not change meanwhile.
 */
#include "MapGenerator.h"

#include <algorithm>
#include <cmath>

#include "AssetPlacer.h"
#include "Rng.h"
#include "JunctionSignals.h"
#include "TownCentres.h"
#include "ZR/ZRCellKey.h"
#include "ZR/templates/ZRCellTemplates.h"

namespace {

std::string Line(int line) { return "line " + std::to_string(line) + ": "; }
std::string CellName(int32_t x, int32_t y) { return "cell " + ZRCellKey(x, y); }

// The site lies on the side its centre is furthest along, where +x is north and +z is west. A
// centre of x -30, z 10 gives south; equal distances fall to the z test.
int32_t SiteSide(const ZRCellTemplate& t) {
    const platform::Vec3& c = t.siteCentre;
    if (std::abs(c.x) > std::abs(c.z)) return c.x > 0 ? ZRNorth : ZRSouth;
    return c.z > 0 ? ZRWest : ZREast;
}

}  // namespace

// Looks up without inserting, unlike _grid[], so asking about an empty place doesn't create a cell
// with no roads.
MapGenerator::GridCell* MapGenerator::At(int32_t x, int32_t y) {
    auto it = _grid.find({x, y});
    return it == _grid.end() ? nullptr : &it->second;
}

bool MapGenerator::Build(std::string& error) {
    return Rasterise(error) && MarkFeatures(error) && Heights(error) && PickTemplates(error) &&
           ChooseJunctionSignals(_grid, error) && (WriteRecords(), true);
}

bool MapGenerator::Rasterise(std::string& error) {
    std::vector<MapDescription::Road> roads = _d.roads;
    // Town streets: every `spacing` columns and rows of the town's rectangle.
    for (const MapDescription::Town& t : _d.towns) {
        // Streets start at x0 and step by spacing: with x0 2, x1 7 and spacing 2 they run at 2, 4
        // and 6, so the far edge has one only when the spacing lands on it.
        for (int32_t x = t.x0; x <= t.x1; x += t.spacing) roads.push_back({1, {{x, t.y0}, {x, t.y1}}, t.line});
        for (int32_t y = t.y0; y <= t.y1; y += t.spacing) roads.push_back({1, {{t.x0, y}, {t.x1, y}}, t.line});
    }
    for (const MapDescription::Road& r : roads) {
        for (size_t i = 0; i + 1 < r.points.size(); ++i) {
            const MapDescription::Point start = r.points[i], b = r.points[i + 1];
            MapDescription::Point a = start;
            const int64_t spanX = std::abs(b.x - start.x), spanY = std::abs(b.y - start.y);
            while (a.x != b.x || a.y != b.y) {
                // Along the grid; a diagonal run steps across and along by turns, keeping to its line.
                const int64_t doneX = std::abs(a.x - start.x), doneY = std::abs(a.y - start.y);
                // Steps along x while the share of x done is no more than the share of y done,
                // compared by cross-multiplying to avoid division. From (0,0) to (4,2) the path is
                // (1,0), (1,1), (2,1), (3,1), (3,2), (4,2). On a straight run one span is 0 and
                // the first tests settle the axis.
                const bool stepX = a.x != b.x && (a.y == b.y || doneX * spanY <= doneY * spanX);
                int32_t nx = a.x, ny = a.y;
                if (stepX) nx += b.x > a.x ? 1 : -1;
                else ny += b.y > a.y ? 1 : -1;
                // The start is tested too, so a road that begins off the map fails on its first
                // step, before a cell is created for it.
                if (nx < 0 || ny < 0 || nx >= _d.width || ny >= _d.height || a.x < 0 || a.y < 0 || a.x >= _d.width || a.y >= _d.height) {
                    error = Line(r.line) + "the road leaves the map at " + CellName(nx, ny);
                    return false;
                }
                const int32_t side = GetExitDirection(a.x, a.y, nx, ny);
                const int s = ZRSideIndex(side), o = ZRSideIndex(GetOppositeDirection(side));
                GridCell& from = _grid[{a.x, a.y}];
                GridCell& to = _grid[{nx, ny}];
                // One step opens the shared edge in both cells, so the lane counts agree from
                // either side; later steps rely on this when they look across an edge.
                for (auto [cell, idx] : {std::pair{&from, s}, std::pair{&to, o}}) {
                    // 0 means no road yet. Roads may overlap if their lanes are equal, and the
                    // later one's line number replaces the earlier.
                    if (cell->lanes[idx] != 0 && cell->lanes[idx] != r.lanes) {
                        error = Line(r.line) + "lane counts of two roads disagree between " + CellName(a.x, a.y) + " and " +
                                CellName(nx, ny) + " (see line " + std::to_string(cell->lines[idx]) + ")";
                        return false;
                    }
                    cell->lanes[idx] = r.lanes;
                    cell->lines[idx] = r.line;
                    cell->winding |= r.winding;
                }
                a = {nx, ny};
            }
        }
    }
    // Runs after all roads are drawn, so that listed roads crossing the rectangle belong to the
    // town as well as its streets. Where towns overlap, the last one listed wins.
    for (const MapDescription::Town& t : _d.towns)
        for (auto& [key, cell] : _grid)
            if (key.first >= t.x0 && key.first <= t.x1 && key.second >= t.y0 && key.second <= t.y1) cell.town = &t;
    return true;
}

bool MapGenerator::MarkFeatures(std::string& error) {
    auto mark = [&](const MapDescription::Marked& m, Feature f, int index, const char* what) {
        GridCell* c = At(m.at.x, m.at.y);
        if (!c) {
            error = Line(m.line) + what + " at " + CellName(m.at.x, m.at.y) + ", which has no road";
            return false;
        }
        if (c->feature != Feature::None) {
            error = Line(m.line) + CellName(m.at.x, m.at.y) + " already has a feature";
            return false;
        }
        c->feature = f;
        // For cargo and fuel this indexes the matching list in _d; the other features pass -1, so
        // it must not be used for them.
        c->featureIndex = index;
        return true;
    };
    for (size_t i = 0; i < _d.cargo.size(); ++i)
        if (!mark({_d.cargo[i].at, _d.cargo[i].yardSide, _d.cargo[i].line}, Feature::Cargo, static_cast<int>(i), "a cargo centre"))
            return false;
    for (size_t i = 0; i < _d.fuel.size(); ++i)
        if (!mark(_d.fuel[i], Feature::Fuel, static_cast<int>(i), "a fuel station")) return false;
    for (const auto& m : _d.roundabouts)
        if (!mark(m, Feature::Roundabout, -1, "a roundabout")) return false;
    for (const auto& m : _d.overpasses)
        if (!mark(m, Feature::Overpass, -1, "a flyover junction")) return false;
    for (const auto& m : _d.buses)
        if (!mark(m, Feature::Bus, -1, "a bus terminal")) return false;
    if (_d.spawn && !mark(*_d.spawn, Feature::Spawn, -1, "the spawn")) return false;
    return true;
}

bool MapGenerator::Heights(std::string& error) {
    // Where hills overlap, the last one listed sets the altitude; heights aren't added.
    for (const MapDescription::Hill& h : _d.hills)
        for (auto& [key, cell] : _grid)
            if (key.first >= h.x0 && key.first <= h.x1 && key.second >= h.y0 && key.second <= h.y1) cell.altitude = h.height;
    // Where a road climbs onto a hill, the cell below becomes a ramp rising toward it.
    for (auto& [key, cell] : _grid) {
        for (int s = 0; s < 4; ++s) {
            if (!cell.lanes[s]) continue;
            int32_t nx = key.first, ny = key.second;
            ZRStepAcross(kZRSideOrder[s], nx, ny);
            const GridCell* other = At(nx, ny);
            if (!other) continue;
            const int32_t diff = other->altitude - cell.altitude;
            // Only the lower cell of a step becomes a ramp. Seen from the upper cell, a drop is
            // just checked for size, as the lower cell gets its own turn in this loop.
            if (diff == 0 || diff < 0) {
                if (diff < -ZRCellTemplates::kSteepRampRise) {
                    error = Line(cell.lines[s]) + "the step between " + CellName(key.first, key.second) + " and " +
                            CellName(nx, ny) + " is more than one ramp";
                    return false;
                }
                continue;
            }
            const int o = ZRSideIndex(GetOppositeDirection(kZRSideOrder[s]));
            const int open = (cell.lanes[0] > 0) + (cell.lanes[1] > 0) + (cell.lanes[2] > 0) + (cell.lanes[3] > 0);
            const bool rampStep = diff == ZRCellTemplates::kRampRise || diff == ZRCellTemplates::kSteepRampRise;
            // A ramp needs exactly two open sides, opposite each other, and no feature. rampSide
            // is already set if the cell climbs the other way too, so a one-cell dip between two
            // hills is refused.
            if (!rampStep || open != 2 || !cell.lanes[o] || cell.rampSide != 0 || cell.feature != Feature::None) {
                error = Line(cell.lines[s]) + CellName(key.first, key.second) + " climbs to " + CellName(nx, ny) +
                        " but can't be a ramp (it must be a plain straight road one ramp below)";
                return false;
            }
            // The altitude stays that of the foot, so making a ramp creates no new step for its
            // neighbours and the visiting order doesn't change which cells become ramps.
            cell.rampSide = kZRSideOrder[s];
            cell.rampRise = diff;
        }
    }
    return true;
}

bool MapGenerator::PickTemplates(std::string& error) {
    for (auto& [key, cell] : _grid) {
        ZRDirectionSet exits = 0;
        int open = 0, maxLanes = 0;
        for (int s = 0; s < 4; ++s)
            if (cell.lanes[s]) {
                exits |= kZRSideOrder[s];
                ++open;
                maxLanes = std::max(maxLanes, cell.lanes[s]);
            }
        const bool straight = open == 2 && (exits == (ZRNorth | ZRSouth) || exits == (ZRWest | ZREast));
        const ZRRoadStyle style = maxLanes >= 2 ? ZRRoadStyle::Highway : cell.town ? ZRRoadStyle::Town : ZRRoadStyle::Country;

        ZRCellKind kind;
        int32_t site = 0;
        if (open == 1) kind = ZRCellKind::DeadEnd;
        else if (open == 2 && !straight) kind = ZRCellKind::Curve;
        else if (open == 2) {
            // On a straight road each mask leaves one exit, so this compares the two ends: north
            // with south, or west with east.
            const bool change = cell.lanes[ZRSideIndex(exits & (ZRNorth | ZRWest))] != cell.lanes[ZRSideIndex(exits & (ZRSouth | ZREast))];
            kind = change ? ZRCellKind::LaneChange : cell.rampSide ? ZRCellKind::Ramp : ZRCellKind::Straight;
            if (cell.feature == Feature::Cargo) {
                kind = ZRCellKind::CargoCell;
                site = _d.cargo[cell.featureIndex].yardSide;
            } else if (cell.feature == Feature::Fuel) {
                kind = ZRCellKind::FuelStationCell;
                site = _d.fuel[cell.featureIndex].side;
            } else if (cell.feature == Feature::Spawn) {
                kind = ZRCellKind::SpawnCell;
            } else if (cell.feature == Feature::Bus) {
                kind = ZRCellKind::BusTerminal;
            }
        } else if (open == 3) {
            kind = maxLanes == 1 ? ZRCellKind::TJunction
                                 : cell.feature == Feature::Overpass ? ZRCellKind::TJunctionOverpass : ZRCellKind::TJunction4Lane;
        } else {
            kind = cell.feature == Feature::Roundabout ? ZRCellKind::Roundabout : ZRCellKind::Cross;
        }
        // For these kinds a one-lane cell accepts a template of any style, because the style test
        // below is skipped.
        const bool anyStyle = kind == ZRCellKind::DeadEnd || kind == ZRCellKind::Ramp || kind == ZRCellKind::CargoCell ||
                              kind == ZRCellKind::FuelStationCell || kind == ZRCellKind::SpawnCell ||
                              kind == ZRCellKind::Roundabout || kind == ZRCellKind::Cross;
        // A winding road's straight pieces and grades bend, as the cell's own dice say.
        ZRRoadBend bend = ZRRoadBend::None;
        if (cell.winding && cell.feature == Feature::None && style != ZRRoadStyle::Town &&
            (kind == ZRCellKind::Straight || kind == ZRCellKind::Ramp)) {
            // Seeded from the map's seed and the cell's position, so a cell's bend doesn't depend
            // on how many cells were visited before it. x fills the upper 32 bits and y the lower;
            // the unsigned cast of y keeps a sign from spreading into x's half.
            Rng dice(Rng::Mix(_d.seed ^ 0xBE4Du, (static_cast<uint64_t>(static_cast<uint32_t>(key.first)) << 32) |
                                                   static_cast<uint32_t>(key.second)));
            if (dice.Chance(kBendShare)) {
                // Country straights also S-bend, or swing far out of the cell's middle.
                const bool country = kind == ZRCellKind::Straight && style == ZRRoadStyle::Country;
                const ZRRoadBend choices[] = {ZRRoadBend::Left, ZRRoadBend::Right, ZRRoadBend::SLeft, ZRRoadBend::SRight};
                // Country straights draw up to 4, where 0 to 3 index choices and 4 is the swing
                // with its own kind. Highway straights and ramps draw no higher than 1, so they
                // never get an S-bend.
                const int choice = dice.Range(0, country ? 4 : 1);
                if (choice == 4) {
                    kind = ZRCellKind::CustomOrigin;
                } else {
                    bend = choices[choice];
                    if (kind == ZRCellKind::Straight) kind = ZRCellKind::Bend;
                }
            }
        }
        const ZRCellTemplate* pick = nullptr;
        // The first template that passes all the tests wins, so the order of the table matters.
        for (const ZRCellTemplate& t : ZRCellTemplates::All()) {
            if (t.kind != kind || t.exits != exits || t.bend != bend) continue;
            if (kind == ZRCellKind::Ramp && t.rise != static_cast<float>(cell.rampRise)) continue;
            bool lanesMatch = true;
            // Compared side by side, so a road with 2 lanes north and 1 south needs a different
            // template from the reverse.
            for (int s = 0; s < 4; ++s) lanesMatch &= static_cast<int>(t.entries[s].size()) == cell.lanes[s];
            if (!lanesMatch) continue;
            if (!anyStyle && maxLanes == 1 && t.style != style) continue;
            if (kind == ZRCellKind::Ramp && t.riseSide != cell.rampSide) continue;
            if (site && SiteSide(t) != site) continue;
            pick = &t;
            break;
        }
        const int line = *std::max_element(cell.lines, cell.lines + 4);
        if (!pick) {
            error = Line(line) + "no cell template fits " + CellName(key.first, key.second) + " (exits " + std::to_string(exits) +
                    ", lanes N" + std::to_string(cell.lanes[0]) + " S" + std::to_string(cell.lanes[1]) + " W" +
                    std::to_string(cell.lanes[2]) + " E" + std::to_string(cell.lanes[3]) + ")";
            return false;
        }
        if (cell.feature == Feature::Roundabout && kind != ZRCellKind::Roundabout) {
            error = Line(line) + "a roundabout needs four roads at " + CellName(key.first, key.second);
            return false;
        }
        cell.templateId = pick->id;
    }
    return true;
}

void MapGenerator::WriteRecords() {
    // Row by row from the south-east corner: the table order the destination slots follow.
    std::vector<Key> keys;
    for (auto& [key, cell] : _grid) keys.push_back(key);
    // _grid is sorted by x first, so the keys are reordered by y, then x: (1,0) comes before
    // (0,1).
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
    AssetPlacer placer(_d.seed);
    const std::set<Key> townCentres = TownCentres(_grid);
    for (const Key& key : keys) {
        const GridCell& cell = _grid[key];
        // The ids were taken from this same table by the earlier steps, so the result is used
        // without a null test.
        const ZRCellTemplate& t = *ZRCellTemplates::Find(cell.templateId);
        ZRCellData& record = _map.cells.Add(ZRCellKey(key.first, key.second), t.id);
        record.altitude = cell.altitude;
        AssetPlacer::CellContext ctx;
        ctx.x = key.first;
        ctx.y = key.second;
        ctx.tmpl = &t;
        ctx.townName = cell.town ? cell.town->name : std::string();
        ctx.townStyle = cell.town ? cell.town->style : std::string();
        ctx.townCentre = townCentres.count(key) > 0;
        if (cell.feature == Feature::Cargo) ctx.cargo = &_d.cargo[cell.featureIndex];
        // A ramp belongs to the ground at its foot: the rain starts at the top of the climb.
        const bool wet = cell.altitude >= kRainAltitude;
        for (int s = 0; s < 4; ++s) {
            int32_t nx = key.first, ny = key.second;
            ZRStepAcross(kZRSideOrder[s], nx, ny);
            const GridCell* other = cell.lanes[s] ? At(nx, ny) : nullptr;
            // Both ends of a crossing get a mark: the wet cell sets rainStart toward its dry
            // neighbour, and the dry cell sets rainStop toward the wet one. Two wet or two dry
            // neighbours set neither.
            if (other && (other->altitude >= kRainAltitude) != wet) (wet ? ctx.rainStart : ctx.rainStop) |= kZRSideOrder[s];
        }
        placer.Place(ctx, record);

        ++_figures.cells;
        _figures.assets += static_cast<int>(record.assets.size());
        if (record.npctargets) _figures.pedestrianTargets += static_cast<int>(record.npctargets->size());
        // Counted by the kind of the final template, not by the feature marked on the cell; kinds
        // not listed count only as cells.
        switch (t.kind) {
            case ZRCellKind::CargoCell: ++_figures.cargoCentres; break;
            case ZRCellKind::FuelStationCell: ++_figures.fuelStations; break;
            case ZRCellKind::Roundabout: ++_figures.roundabouts; break;
            case ZRCellKind::Ramp: ++_figures.ramps; break;
            case ZRCellKind::DeadEnd: ++_figures.deadEnds; break;
            case ZRCellKind::Cross:
            case ZRCellKind::TJunction:
            case ZRCellKind::TJunction4Lane:
            case ZRCellKind::TJunctionOverpass: ++_figures.junctions; break;
            default: break;
        }
    }
    _map.version = _d.version;
}
