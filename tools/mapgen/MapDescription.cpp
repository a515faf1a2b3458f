/*
 * Turns the description text into a MapDescription one line at a time: a line is split into words,
 * the first word picks the command, and the rest are checked for count and form. Roads, towns,
 * hills and marked places keep their line number, so that later steps can name it in their own
 * errors. Positions aren't checked against the map's size here. Results are added to the caller's
 * struct, which isn't cleared first, and parsing stops at the first mistake.
 */
#include "MapDescription.h"

#include <charconv>
#include <sstream>

#include "ZR/ZRDirection.h"

namespace {

// Splits a line into words; "quoted text" is one word.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // A # starts a comment, but inside quotes it is kept, since the quoted branch looks only
        // for the closing quote.
        if (i >= line.size() || line[i] == '#') break;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            // Without a closing quote the word runs to the end of the line; i then passes size()
            // and the loop ends.
            if (end == std::string::npos) end = line.size();
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            // A # ends a word even without a space before it: 12#x gives 12.
            size_t end = line.find_first_of(" \t#", i);
            if (end == std::string::npos) end = line.size();
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

bool Int(const std::string& s, int32_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word must be the number: 12a stops early at the a, and a value beyond 32 bits sets
    // ec, so both fail.
    return ec == std::errc() && end == s.data() + s.size();
}

// Returns 0 for an unknown word, which callers test with !Side, so no real side may have the value
// 0.
int32_t Side(const std::string& s) {
    if (s == "north") return ZRNorth;
    if (s == "south") return ZRSouth;
    if (s == "west") return ZRWest;
    if (s == "east") return ZREast;
    return 0;
}

}  // namespace

bool ParseMapDescription(const std::string& text, MapDescription& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        const std::string& cmd = w[0];
        std::vector<int32_t> n;
        // Refills n on each call, so values from an earlier call must be copied out before the
        // next one, as the cargo command does.
        auto ints = [&](size_t from, size_t count) {
            n.clear();
            if (w.size() < from + count) return false;
            for (size_t i = from; i < from + count; ++i) {
                int32_t v = 0;
                if (!Int(w[i], v)) return false;
                n.push_back(v);
            }
            return true;
        };
        if (cmd == "size") {
            if (!ints(1, 2) || w.size() != 3) return fail("size W H");
            out.width = n[0];
            out.height = n[1];
        } else if (cmd == "seed" || cmd == "version") {
            if (!ints(1, 1) || w.size() != 2) return fail(cmd + " N");
            // Read as a signed number, so -1 becomes 4294967295 and a written value above
            // 2147483647 is refused.
            if (cmd == "seed")
                out.seed = static_cast<uint32_t>(n[0]);
            else
                out.version = n[0];
        } else if (cmd == "road" || cmd == "highway") {
            const bool winding = w.size() > 1 && w[1] == "winding";
            const size_t first = winding ? 2 : 1, count = w.size() - first;
            // At least two points, given as whole x y pairs: 1 2 1 9 passes, 1 2 1 fails. A bare
            // "road winding" has count 0 and fails too.
            if (count < 4 || count % 2 != 0 || !ints(first, count)) return fail(cmd + " [winding] x y x y ...");
            MapDescription::Road r;
            r.lanes = cmd == "highway" ? 2 : 1;
            r.line = number;
            r.winding = winding;
            for (size_t i = 0; i < n.size(); i += 2) r.points.push_back({n[i], n[i + 1]});
            out.roads.push_back(r);
        } else if (cmd == "town") {
            if ((w.size() != 7 && w.size() != 8) || !ints(2, 5)) return fail("town NAME x0 y0 x1 y1 spacing [style]");
            out.towns.push_back({w[1], n[0], n[1], n[2], n[3], n[4], number, w.size() == 8 ? w[7] : "mixed"});
            const std::string& style = out.towns.back().style;
            if (style != "mixed" && style != "brick" && style != "plaster" && style != "city" && style != "village")
                return fail("town style \"" + style + "\": mixed, brick, plaster, city or village");
        } else if (cmd == "hill") {
            if (w.size() != 6 || !ints(1, 5)) return fail("hill x0 y0 x1 y1 height");
            out.hills.push_back({n[0], n[1], n[2], n[3], n[4], number});
        } else if (cmd == "cargo") {
            if (w.size() != 11 || !ints(1, 3) || !Side(w[4])) return fail("cargo x y TEMPLATE SIDE \"City: Company\" regular availT recvT availC recvC");
            MapDescription::Cargo c;
            c.at = {n[0], n[1]};
            c.templateId = n[2];
            c.yardSide = Side(w[4]);
            c.name = w[5];
            if (!ints(6, 5)) return fail("cargo: the last five values are numbers");
            c.regular = n[0];
            c.availTrailers = n[1];
            c.receiveTrailers = n[2];
            c.availCargo = n[3];
            c.receiveCargo = n[4];
            c.line = number;
            out.cargo.push_back(c);
        } else if (cmd == "fuel") {
            if (w.size() != 4 || !ints(1, 2) || !Side(w[3])) return fail("fuel x y SIDE");
            out.fuel.push_back({{n[0], n[1]}, Side(w[3]), number});
        } else if (cmd == "roundabout" || cmd == "overpass" || cmd == "spawn" || cmd == "bus") {
            if (w.size() != 3 || !ints(1, 2)) return fail(cmd + " x y");
            MapDescription::Marked m{{n[0], n[1]}, 0, number};
            if (cmd == "roundabout") out.roundabouts.push_back(m);
            else if (cmd == "overpass") out.overpasses.push_back(m);
            else if (cmd == "bus") out.buses.push_back(m);
            else out.spawn = m;
        } else {
            return fail("unknown command \"" + cmd + "\"");
        }
    }
    // The loop is over, so number is the last line read and this message names the end of the
    // text.
    if (out.width <= 0 || out.height <= 0) return fail("no size given");
    return true;
}
