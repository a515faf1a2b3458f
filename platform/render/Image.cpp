/*
 * Reads pixels and moves images to and from PNG through stb, which is built here with its file
 * access turned off. Files are therefore read and written with streams, and the path-based calls
 * wrap the in-memory encode and decode. Failure shows as an empty vector, an empty optional or
 * false.
 */
#include "platform/render/Image.h"

#include <fstream>
#include <iterator>

#include "platform/log/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace platform {

Rgba8 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return {0, 0, 0, 0};
    // Rows are packed without padding: in a 4-wide, 3-channel image, (1, 2) starts at byte (2 * 4
    // + 1) * 3 = 27.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * channels];
    switch (channels) {
        case 1: return {p[0], p[0], p[0], 255};
        case 2: return {p[0], p[0], p[0], p[1]};
        case 3: return {p[0], p[1], p[2], 255};
        default: return {p[0], p[1], p[2], p[3]};
    }
}

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> out;
    // The encoder trusts the dimensions it is given, so a buffer shorter than they imply must be
    // refused first.
    if (Empty() || channels < 1 || channels > 4 ||
        pixels.size() < static_cast<size_t>(width) * height * channels)
        return out;
    // Appends, because the output may arrive in several pieces; it captures nothing so that it
    // converts to the C callback, and the vector travels as the context.
    auto sink = [](void* context, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(context);
        auto* bytes = static_cast<uint8_t*>(data);
        v->insert(v->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(sink, &out, width, height, channels, pixels.data(), width * channels)) out.clear();
    return out;
}

std::optional<Image> Image::DecodePng(const std::vector<uint8_t>& bytes, bool keepChannels) {
    // The decoder takes its length as an int, so larger inputs are refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n,
                                          keepChannels ? 0 : 4);
    if (!data) return std::nullopt;
    Image img;
    img.width = w;
    img.height = h;
    // n reports the file's own channel count even when 4 were requested, so it describes the
    // buffer only with keepChannels.
    img.channels = keepChannels ? n : 4;
    // Copied before the free below, since the decoder allocated the buffer.
    img.pixels.assign(data, data + static_cast<size_t>(w) * h * img.channels);
    stbi_image_free(data);
    return img;
}

bool Image::WritePng(const std::string& path) const {
    // Encoding precedes opening, so a failed encode leaves an existing file untouched.
    std::vector<uint8_t> bytes = EncodePng();
    if (bytes.empty()) {
        Log::Error("PNG: nothing to write to " + path);
        return false;
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    // A failed open also lands here, as writing to an unopened stream fails.
    if (!f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("PNG: can't write " + path);
        return false;
    }
    return true;
}

std::optional<Image> Image::ReadPng(const std::string& path, bool keepChannels) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return DecodePng(bytes, keepChannels);
}

bool Image::PeekPng(const std::string& path, int& width, int& height, int& channels) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    unsigned char header[64];
    f.read(reinterpret_cast<char*>(header), sizeof header);
    // A file under 64 bytes fails the full read, but gcount still tells how many bytes arrived.
    int got = static_cast<int>(f.gcount());
    return got > 0 && stbi_info_from_memory(header, got, &width, &height, &channels) != 0;
}

}  // namespace platform
