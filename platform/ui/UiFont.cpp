/*
 * Reads a TrueType font, measures text from its metrics and bakes glyph pages for drawing. Load
 * passes the file's bytes to FromBytes, which sets up the stb_truetype data and the scale that the
 * measuring methods share. PageFor bakes a page the first time a pixel size is asked for and keeps
 * it. Measuring and drawing both turn characters outside kRanges into '?', so widths match what is
 * drawn.
 */
#include "platform/ui/UiFont.h"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"
#include "platform/render/Texture.h"

namespace platform {

struct UiFont::Impl {
    stbtt_fontinfo info{};
};

namespace {
// What a page holds: printable ASCII, Latin-1, and the punctuation game texts use.
struct Range {
    char32_t first, last;
};
constexpr Range kRanges[] = {{0x20, 0x7E}, {0xA0, 0xFF}, {0x2013, 0x2014}, {0x2018, 0x201E},
                             {0x2022, 0x2022}, {0x2026, 0x2026}, {0x20AC, 0x20AC}};
}  // namespace

// Returns null only when the page has no '?' either, as when the font is invalid or packing
// failed.
const UiFont::Glyph* UiFont::Page::Find(char32_t c) const {
    auto it = glyphs.find(c);
    if (it != glyphs.end()) return &it->second;
    it = glyphs.find(U'?');
    return it == glyphs.end() ? nullptr : &it->second;
}

UiFont::UiFont() : _impl(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
UiFont::~UiFont() = default;

std::shared_ptr<UiFont> UiFont::Default() {
    static std::shared_ptr<UiFont> font = [] {
        auto f = Load(kDefaultPath);
        // The fallback is kept like a loaded font, so a failed load is not tried again.
        if (!f) f = std::make_shared<UiFont>();
        return f;
    }();
    return font;
}

std::shared_ptr<UiFont> UiFont::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Font not found: " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(std::move(bytes), path);
}

std::shared_ptr<UiFont> UiFont::FromBytes(std::vector<uint8_t> bytes, const std::string& name) {
    auto font = std::make_shared<UiFont>();
    // The bytes move into the font before stb_truetype sees them: its font info keeps a pointer to
    // this data, so the buffer must live as long as the font and not be changed.
    font->_bytes = std::move(bytes);
    int offset = font->_bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(font->_bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->_impl->info, font->_bytes.data(), offset)) {
        Log::Error("Not a font: " + name);
        return nullptr;
    }
    stbtt_GetFontVMetrics(&font->_impl->info, &font->_ascent, &font->_descent, &font->_lineGap);
    // The height is the divisor for the scale below, so a zero or negative one is refused here.
    if (font->_ascent - font->_descent <= 0) {
        Log::Error("Font without vertical metrics: " + name);
        return nullptr;
    }
    // Descent is negative, so the difference is the full height. With ascent 1900 and descent -500
    // it is 2400 units; at size 24 one unit is 0.01 pixel, and an advance of 1200 units measures
    // 12 pixels.
    font->_unitScale = 1.0f / static_cast<float>(font->_ascent - font->_descent);
    font->_valid = true;
    return font;
}

// Asks the font itself, without the '?' substitution used for measuring and drawing.
bool UiFont::HasGlyph(char32_t c) const { return _valid && stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(c)) != 0; }

char32_t UiFont::Printable(char32_t c) const {
    for (const Range& r : kRanges)
        if (c >= r.first && c <= r.last) return c;
    return U'?';
}

float UiFont::Advance(char32_t c, float size) const {
    if (!_valid) return 0;
    c = Printable(c);
    // The cache holds unscaled font units, so one entry per character serves all sizes.
    auto it = _advances.find(c);
    if (it == _advances.end()) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&_impl->info, static_cast<int>(c), &advance, &bearing);
        it = _advances.emplace(c, advance).first;
    }
    return static_cast<float>(it->second) * Scale(size);
}

const UiFont::Page& UiFont::PageFor(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // Pages are held by pointer, so a returned reference stays good while others are added. A page
    // that failed to bake is kept too and is not baked again on the next request.
    auto& slot = _pages[pixelSize];
    if (!slot) {
        slot = std::make_unique<Page>();
        slot->pixelSize = pixelSize;
        if (_valid) Bake(*slot);
    }
    return *slot;
}

void UiFont::Bake(Page& page) const {
    std::vector<int> codepoints;
    for (const Range& r : kRanges)
        for (char32_t c = r.first; c <= r.last; ++c) codepoints.push_back(static_cast<int>(c));
    // The ranges hold 203 characters. At 20 pixels they need roughly 81,200 pixels of area, so the
    // search below starts with a side of 512, as 256 squared is only 65,536.
    const int count = static_cast<int>(codepoints.size());
    std::vector<stbtt_packedchar> packed(codepoints.size());
    stbtt_pack_range range{};
    // A positive size means the height from ascent to descent, the same measure that Scale uses,
    // so baked glyphs fit the measured layout.
    range.font_size = static_cast<float>(page.pixelSize);
    range.array_of_unicode_codepoints = codepoints.data();
    range.num_chars = count;
    range.chardata_for_range = packed.data();

    // Start from a page about the size the glyphs need and grow until they fit.
    int side = 64;
    while (side * side < count * page.pixelSize * page.pixelSize && side < 4096) side *= 2;
    std::vector<uint8_t> bitmap;
    bool ok = false;
    for (; side <= 4096 && !ok; side *= 2) {
        bitmap.assign(static_cast<size_t>(side) * side, 0);
        stbtt_pack_context ctx;
        // One pixel of padding keeps neighbouring glyphs apart in the texture.
        if (!stbtt_PackBegin(&ctx, bitmap.data(), side, side, 0, 1, nullptr)) break;
        ok = stbtt_PackFontRanges(&ctx, _bytes.data(), 0, &range, 1) != 0;
        stbtt_PackEnd(&ctx);
        // Leaves before the loop doubles side again, because the texture and the coordinates below
        // need the side that was packed.
        if (ok) break;
    }
    if (!ok) {
        Log::Error("Glyph page could not be packed at size " + std::to_string(page.pixelSize));
        return;
    }

    // Our textures hold the bottom row first.
    auto texture = Texture::Create(side, side, TextureFormat::Alpha8);
    auto& pixels = texture->Pixels();
    for (int y = 0; y < side; ++y)
        std::copy_n(bitmap.data() + static_cast<size_t>(y) * side, side,
                    pixels.data() + static_cast<size_t>(side - 1 - y) * side);
    texture->Apply();
    page.texture = texture;

    const float inv = 1.0f / static_cast<float>(side);
    for (int i = 0; i < count; ++i) {
        const stbtt_packedchar& p = packed[static_cast<size_t>(i)];
        Glyph g;
        g.visible = p.x1 > p.x0 && p.y1 > p.y0;
        g.x0 = p.xoff;
        g.x1 = p.xoff2;
        // stb_truetype counts y downwards from the baseline, so the offsets swap and change sign:
        // -15 and 3 become a box from -3 to 15.
        g.y0 = -p.yoff2;
        g.y1 = -p.yoff;
        g.uv.u = p.x0 * inv;
        g.uv.width = (p.x1 - p.x0) * inv;
        // The rows were flipped above, so v is measured from the other end: rows 32 to 64 of a 256
        // page become v 0.75 with height 0.125.
        g.uv.v = 1.0f - p.y1 * inv;
        g.uv.height = (p.y1 - p.y0) * inv;
        page.glyphs.emplace(static_cast<char32_t>(codepoints[static_cast<size_t>(i)]), g);
    }
}

}  // namespace platform
