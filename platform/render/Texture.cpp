/*
 * Keeps a texture's pixels on the CPU, bottom row first, and converts them to and from images,
 * which are stored top row first. Pixel access goes through GetPixel and SetPixel, which handle
 * the three formats and the bounds. A render target has an empty pixel buffer, and that emptiness
 * is what the accessors test before they touch memory.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cstring>

#include "platform/log/Log.h"

namespace platform {

// Sizes below 1 become 1, so a new CPU texture has at least one pixel.
Texture::Texture(int width, int height, TextureFormat format)
    : _width(std::max(1, width)), _height(std::max(1, height)), _format(format) {
    _pixels.assign(static_cast<size_t>(_width) * _height * BytesPerPixel(), 0);
    if (_format == TextureFormat::RGBA8)
        for (size_t i = 3; i < _pixels.size(); i += 4) _pixels[i] = 255;  // opaque black
}

Texture::~Texture() = default;

int Texture::BytesPerPixel() const {
    switch (_format) {
        case TextureFormat::RGBA8: return 4;
        case TextureFormat::RGB8: return 3;
        case TextureFormat::Alpha8: return 1;
    }
    return 4;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format) {
    return std::make_shared<Texture>(width, height, format);
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, const uint8_t* pixels) {
    auto t = std::make_shared<Texture>(width, height, TextureFormat::RGBA8);
    // When the constructor raised a size below 1, the source doesn't match the buffer; it is then
    // left unread and the texture stays opaque black.
    if (pixels && t->_width == width && t->_height == height)
        std::memcpy(t->_pixels.data(), pixels, t->_pixels.size());
    return t;
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
    if (image.Empty()) return nullptr;
    // Any channel count other than 3 is stored as RGBA8.
    TextureFormat format = image.channels == 3 ? TextureFormat::RGB8 : TextureFormat::RGBA8;
    auto t = std::make_shared<Texture>(image.width, image.height, format);
    int bpp = t->BytesPerPixel();
    for (int y = 0; y < image.height; ++y) {
        // Turns the rows over: in an image 4 rows high, row 0 (the top) goes to texture row 3.
        uint8_t* row = &t->_pixels[static_cast<size_t>(image.height - 1 - y) * image.width * bpp];
        for (int x = 0; x < image.width; ++x) {
            Rgba8 p = image.At(x, y);
            uint8_t* d = row + static_cast<size_t>(x) * bpp;
            d[0] = p.r;
            d[1] = p.g;
            d[2] = p.b;
            if (bpp == 4) d[3] = p.a;
        }
    }
    return t;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path) {
    auto image = Image::ReadPng(path, true);
    if (!image) {
        Log::Warning("Texture: can't read PNG " + path);
        return nullptr;
    }
    return FromImage(*image);
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height) {
    // Made as 1 × 1 and resized afterwards, so no full-size CPU buffer is allocated just to be
    // thrown away.
    auto t = std::make_shared<Texture>(1, 1, TextureFormat::RGBA8);
    t->_width = std::max(1, width);
    t->_height = std::max(1, height);
    t->_renderTarget = true;
    t->_pixels.clear();
    t->_pixels.shrink_to_fit();
    return t;
}

Rgba8 Texture::GetPixel(int x, int y) const {
    // Outside the texture, and for render targets, the answer is transparent black.
    if (_pixels.empty() || x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    int bpp = BytesPerPixel();
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * bpp];
    // Alpha8 reads as white with the stored alpha, the same as it samples when drawn.
    if (bpp == 1) return {255, 255, 255, p[0]};
    return {p[0], p[1], p[2], bpp == 4 ? p[3] : uint8_t(255)};
}

void Texture::SetPixel(int x, int y, Rgba8 c) {
    if (_pixels.empty() || x < 0 || y < 0 || x >= _width || y >= _height) return;
    int bpp = BytesPerPixel();
    uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * bpp];
    if (bpp == 1) {
        // Alpha8 keeps the alpha and drops the colour.
        p[0] = c.a;
        return;
    }
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    if (bpp == 4) p[3] = c.a;
}

void Texture::Fill(Rgba8 c) {
    if (_pixels.empty()) return;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) SetPixel(x, y, c);
}

void Texture::SetPixels(int x, int y, int width, int height, const uint8_t* rgba) {
    if (!rgba || _pixels.empty()) return;
    for (int j = 0; j < height; ++j) {
        int ty = y + j;
        if (ty < 0 || ty >= _height) continue;
        for (int i = 0; i < width; ++i) {
            int tx = x + i;
            if (tx < 0 || tx >= _width) continue;
            // The source index counts from the block's own corner, so clipping doesn't shift the
            // picture: with x = -2, the first two source columns are skipped and the third lands
            // in column 0.
            const uint8_t* s = rgba + (static_cast<size_t>(j) * width + i) * 4;
            SetPixel(tx, ty, {s[0], s[1], s[2], s[3]});
        }
    }
}

Image Texture::ToImage() const {
    Image img;
    if (_pixels.empty()) return img;
    img.width = _width;
    img.height = _height;
    // Alpha8 has no image form of its own here and goes out as white RGBA with its alpha.
    img.channels = _format == TextureFormat::RGB8 ? 3 : 4;
    img.pixels.resize(static_cast<size_t>(_width) * _height * img.channels);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            // Undoes the row order of FromImage, so an image taken in and given back is the same
            // way up.
            Rgba8 p = GetPixel(x, _height - 1 - y);
            uint8_t* d = &img.pixels[(static_cast<size_t>(y) * _width + x) * img.channels];
            d[0] = p.r;
            d[1] = p.g;
            d[2] = p.b;
            if (img.channels == 4) d[3] = p.a;
        }
    return img;
}

std::vector<uint8_t> Texture::EncodePng() const { return ToImage().EncodePng(); }

bool Texture::WritePng(const std::string& path) const {
    // Stops here with a log line, since ToImage would give an empty image.
    if (_pixels.empty()) {
        Log::Error("Texture: a render target has no CPU pixels to write to " + path);
        return false;
    }
    return ToImage().WritePng(path);
}

}  // namespace platform
