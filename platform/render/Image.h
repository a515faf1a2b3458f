#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace platform {

// 8-bit pixels with 1 to 4 channels, top row first: the layout of PNG files.
struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
    // Pixel at (x, y) counted from the top-left, as RGBA (grey and grey-alpha expand).
    Rgba8 At(int x, int y) const;

    // PNG encoding and decoding (stb). Decode gives 4 channels unless the file has fewer and
    // keepChannels is set; bad data gives nothing.
    std::vector<uint8_t> EncodePng() const;
    static std::optional<Image> DecodePng(const std::vector<uint8_t>& bytes, bool keepChannels = false);
    bool WritePng(const std::string& path) const;
    static std::optional<Image> ReadPng(const std::string& path, bool keepChannels = false);
    // Size and channels from a PNG file's header alone; false when it holds no PNG header.
    static bool PeekPng(const std::string& path, int& width, int& height, int& channels);
};

}  // namespace platform
