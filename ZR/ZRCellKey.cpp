/*
 * Builds cell keys from grid positions and parses them back, accepting only the exact spelling the
 * builder produces.
 */
#include "ZR/ZRCellKey.h"

#include <charconv>

std::string ZRCellKey(int32_t x, int32_t y) { return std::to_string(x) + "_" + std::to_string(y); }

namespace {

bool ParseCanonical(std::string_view text, int32_t& out) {
    if (text.empty()) return false;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // Writing the number out again and comparing rejects spellings that from_chars accepts, such
    // as "05".
    if (std::to_string(value) != text) return false;  // no "+5", "05" or "-0"
    out = value;
    return true;
}

}  // namespace

bool ZRParseCellKey(std::string_view key, int32_t& x, int32_t& y) {
    size_t cut = key.find('_');
    if (cut == std::string_view::npos) return false;
    // Parsed into locals so that a bad second part leaves both outputs alone. "1_2_3" fails here,
    // because its second part is "2_3".
    int32_t px = 0, py = 0;
    if (!ParseCanonical(key.substr(0, cut), px) || !ParseCanonical(key.substr(cut + 1), py)) return false;
    x = px;
    y = py;
    return true;
}
