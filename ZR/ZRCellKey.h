#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Cell keys name map cells, live cells and route records: decimal x, "_", decimal y ("-3_12").
std::string ZRCellKey(int32_t x, int32_t y);
// Splits a key at its first "_". False (x and y left unchanged) unless both parts are whole
// 32-bit numbers written the way ZRCellKey writes them, so every key has one spelling.
bool ZRParseCellKey(std::string_view key, int32_t& x, int32_t& y);
