#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/ScreenCanvas.h"

namespace platform {

class Texture;

// A TrueType font read with stb_truetype. Sizes are pixel heights (ascent to descent). Layout
// uses the font's own metrics at any size; drawing uses glyph pages baked per whole pixel size.
// Characters the font lacks are drawn as '?'.
class UiFont {
public:
    // One baked glyph: its box around the pen on the baseline, in pixels with y up, and where
    // it lies in the page's texture.
    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        UvRect uv;
        bool visible = false;
    };
    // The glyphs of one pixel size in one texture (Alpha8).
    struct Page {
        int pixelSize = 0;
        std::shared_ptr<Texture> texture;
        std::unordered_map<char32_t, Glyph> glyphs;
        const Glyph* Find(char32_t c) const;
    };

    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 160;

    // The game's font (DejaVu Sans); an empty font (nothing drawn, zero sizes) when it is missing.
    static std::shared_ptr<UiFont> Default();
    // nullptr (logged) when the file can't be read or isn't a font.
    static std::shared_ptr<UiFont> Load(const std::string& path);
    static std::shared_ptr<UiFont> FromBytes(std::vector<uint8_t> bytes, const std::string& name);

    UiFont();
    ~UiFont();
    UiFont(const UiFont&) = delete;
    UiFont& operator=(const UiFont&) = delete;

    bool Valid() const { return _valid; }
    float Ascent(float size) const { return _ascent * Scale(size); }
    float Descent(float size) const { return _descent * Scale(size); }  // negative
    float LineHeight(float size) const { return (_ascent - _descent + _lineGap) * Scale(size); }
    float Advance(char32_t c, float size) const;
    bool HasGlyph(char32_t c) const;

    // The baked page for a pixel size (clamped to kMinPixelSize..kMaxPixelSize).
    const Page& PageFor(int pixelSize);
    size_t PageCount() const { return _pages.size(); }

private:
    struct Impl;
    float Scale(float size) const { return size * _unitScale; }
    char32_t Printable(char32_t c) const;
    void Bake(Page& page) const;

    std::unique_ptr<Impl> _impl;
    std::vector<uint8_t> _bytes;
    bool _valid = false;
    float _unitScale = 0;  // font units per pixel of height, inverted
    int _ascent = 0, _descent = 0, _lineGap = 0;
    mutable std::unordered_map<char32_t, int> _advances;
    std::map<int, std::unique_ptr<Page>> _pages;
};

}  // namespace platform
