#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Image.h"

namespace platform {

class GpuResource;

enum class TextureFormat { RGBA8, RGB8, Alpha8 };
enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat };

// A texture: CPU pixels the renderer uploads (RGBA8, RGB8, or Alpha8, which samples as white
// with that alpha, as glyph atlases need), or a render target that cameras draw into.
//
// Pixel rows run from the bottom (row 0) to the top, and uv (0, 0) is the bottom-left corner, for
// both kinds. After changing pixels call Apply() so the renderer uploads them again.
class Texture {
public:
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::RGBA8);
    // From 8-bit RGBA pixels, bottom row first (width × height × 4 bytes).
    static std::shared_ptr<Texture> FromRgba(int width, int height, const uint8_t* pixels);
    // From an image (top row first, as PNG files are); nullptr for an empty image.
    static std::shared_ptr<Texture> FromImage(const Image& image);
    // Reads a PNG file; nullptr (and a log line) when it can't be read.
    static std::shared_ptr<Texture> LoadPng(const std::string& path);
    // A target for a camera: colour plus depth, drawn by the renderer, read back with
    // Renderer::ReadPixels. Holds no CPU pixels.
    static std::shared_ptr<Texture> CreateRenderTarget(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    bool IsRenderTarget() const { return _renderTarget; }
    int BytesPerPixel() const;

    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter) { _filter = filter; ++_version; }
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap) { _wrap = wrap; ++_version; }
    // A mipmapped texture is sampled from its reduced copies where it is seen small (far or
    // slanted surfaces stay smooth instead of shimmering).
    bool Mipmaps() const { return _mipmaps; }
    void SetMipmaps(bool mipmaps) { _mipmaps = mipmaps; ++_version; }

    // CPU pixels (empty for render targets). Edits need Apply().
    std::vector<uint8_t>& Pixels() { return _pixels; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 color);
    void Fill(Rgba8 color);
    // Copies a block of RGBA pixels (bottom row first) into the texture at (x, y); clipped.
    void SetPixels(int x, int y, int width, int height, const uint8_t* rgba);
    void Apply() { ++_version; }
    uint64_t Version() const { return _version; }

    // The texture as an image, top row first (what PNG files hold); render targets give an empty
    // image here (read them through the renderer).
    Image ToImage() const;
    std::vector<uint8_t> EncodePng() const;
    bool WritePng(const std::string& path) const;

    std::shared_ptr<GpuResource>& GpuCopy() const { return _gpu; }

private:
    int _width;
    int _height;
    TextureFormat _format;
    bool _renderTarget = false;
    TextureFilter _filter = TextureFilter::Linear;
    TextureWrap _wrap = TextureWrap::Clamp;
    bool _mipmaps = false;
    std::vector<uint8_t> _pixels;
    uint64_t _version = 1;
    mutable std::shared_ptr<GpuResource> _gpu;
};

}  // namespace platform
