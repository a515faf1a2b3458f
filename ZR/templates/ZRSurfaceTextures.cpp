/*
 * Computes a texture for a surface pixel by pixel from seeded, wrapping noise. Paint seeds the
 * noise from the surface, binds it to that surface's colour function and hands this to PaintEach,
 * which calls it once per pixel and stores RGBA bytes. The colour functions keep no state and work
 * in fractions of one tile, so real sizes of bricks, slabs and windows follow from TileMetres, and
 * the two must change together. Marking wears through to Asphalt, while Plaster and Brick let
 * Window claim a pixel before they paint the wall.
 */
#include "ZR/templates/ZRSurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "ZR/templates/ZRTileNoise.h"

using platform::Vec2;
using platform::Vec3;

namespace {

Vec3 Rgb(int r, int g, int b) { return Vec3(r, g, b) / 255.0f; }
Vec3 Mix(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
// Linear ramp from 0 at lo to 1 at hi, flat outside: Band(0.71, 0.62, 0.8) is 0.5. hi must differ
// from lo, or this divides by zero.
float Band(float v, float lo, float hi) { return std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f); }

// Paints every pixel from its texture coordinates: s to the right, t downward, both in [0, 1).
platform::Image PaintEach(int size, const std::function<Vec3(float s, float t)>& paint) {
    platform::Image image;
    image.width = image.height = size;
    image.channels = 4;
    // Widened to size_t before multiplying, so the byte count isn't computed in int.
    image.pixels.resize(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres keeps s and t below 1: at size 256 they run from about
            // 0.002 to 0.998. The clamp must come before the byte casts, since a channel of 1.2
            // would round to 306 and wrap to 50.
            Vec3 c = glm::clamp(paint((x + 0.5f) / size, (y + 0.5f) / size), Vec3(0), Vec3(1));
            uint8_t* p = &image.pixels[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = static_cast<uint8_t>(std::lround(c.x * 255));
            p[1] = static_cast<uint8_t>(std::lround(c.y * 255));
            p[2] = static_cast<uint8_t>(std::lround(c.z * 255));
            p[3] = 255;
        }
    return image;
}

Vec3 Grass(float s, float t, const ZRTileNoise& n, bool trimmed) {
    const float patches = n.Fbm(s, t, 4, 4);
    // At 256 pixels the finer lattice has cells two pixels wide. The weights add up to 1, so the
    // brightness factor below stays between 0.82 and 1.12.
    const float blades = n.Value(s, t, 128, 7) * 0.6f + n.Value(s, t, 64, 8) * 0.4f;
    Vec3 c = trimmed ? Mix(Rgb(62, 94, 42), Rgb(88, 116, 52), patches) : Mix(Rgb(58, 88, 36), Rgb(94, 118, 50), patches);
    c *= 0.82f + 0.3f * blades;
    if (!trimmed) c = Mix(c, Rgb(140, 132, 76), Band(n.Fbm(s, t, 3, 3, 20), 0.62f, 0.8f) * 0.6f);  // dry patches
    return c;
}

Vec3 Asphalt(float s, float t, const ZRTileNoise& n) {
    // Unsmoothed noise on a 256 × 256 grid: one value per pixel at the default size, square blocks
    // in a larger picture.
    const float grain = n.Hash(static_cast<int>(s * 256), static_cast<int>(t * 256), 3);
    const float patches = n.Fbm(s, t, 4, 3, 10);
    Vec3 c = Rgb(62, 62, 66) * (0.85f + 0.3f * patches);
    c *= 0.86f + 0.28f * grain;
    // Hash spreads evenly over [0, 1), so about one grid point in 40 becomes a stone. It replaces
    // the shaded colour, but a crack can still darken it.
    if (grain > 0.975f) c = Rgb(120, 118, 112);  // a light stone of the aggregate
    // Thin dark cracks where two cells of a coarse pattern meet.
    const ZRTileNoise::Cell cell = n.Cellular(s, t, 5, 30);
    // The two distances are nearly equal only along the border between cells. The second, smooth
    // noise limits the cracks to some areas; without it they would outline every cell.
    if (cell.second - cell.nearest < 0.012f && n.Value(s, t, 4, 31) > 0.72f) c *= 0.75f;
    return c;
}

// Road paint along a line: s across the line, t along it. Worn to the asphalt in patches.
Vec3 Marking(float s, float t, const ZRTileNoise& n) {
    // Two lattice cells across and eight along, with four octaves; the six-argument Fbm takes both
    // cell counts before the octaves.
    const float wear = n.Fbm(s, t, 2, 8, 4, 40);
    const float grit = n.Hash(static_cast<int>(s * 64), static_cast<int>(t * 256), 41);
    Vec3 paint = Rgb(230, 230, 220) * (0.92f + 0.08f * grit);
    // Wear of 0.62 is halfway up the ramp and blends 0.5 × 0.85 = 42.5% asphalt in. Even full wear
    // leaves 15% of the paint.
    return Mix(paint, Asphalt(s, t, n), Band(wear, 0.52f, 0.72f) * 0.85f);
}

Vec3 Gravel(float s, float t, const ZRTileNoise& n) {
    const ZRTileNoise::Cell stone = n.Cellular(s, t, 40, 50);
    // Each stone has one tone from its id and darkens away from its point: factor 1.05 at the
    // point, 0.8 at half a cell.
    const Vec3 pebble = Mix(Rgb(112, 106, 96), Rgb(176, 168, 152), stone.id) * (1.05f - 0.5f * stone.nearest);
    // 0 on the border between two stones, where the dark base shows, and 1 once the distances
    // differ by 0.12 cells.
    const float gap = Band(stone.second - stone.nearest, 0.0f, 0.12f);
    return Mix(Rgb(82, 76, 66), pebble, gap) * (0.9f + 0.2f * n.Fbm(s, t, 4, 3, 51));
}

Vec3 Concrete(float s, float t, const ZRTileNoise& n) {
    Vec3 c = Rgb(168, 166, 160) * (0.9f + 0.14f * n.Fbm(s, t, 4, 4, 60));
    c *= 0.94f + 0.1f * n.Hash(static_cast<int>(s * 256), static_cast<int>(t * 256), 61);
    // Distance past the last half-tile line, so joints fall every 3 m of the 6 m tile. Measuring
    // from one side only draws the joint at the tile's edge once when the texture repeats; 0.006
    // covers two pixels at size 256.
    const float joint = std::min(std::fmod(s, 0.5f), std::fmod(t, 0.5f));
    if (joint < 0.006f) c *= 0.7f;
    return c;
}

Vec3 Paving(float s, float t, const ZRTileNoise& n) {
    constexpr int kSlabs = 4;
    // Slab indices and, below, the position within the slab. Hashing the indices gives each slab a
    // single tone; four slabs over 2 m make them half a metre wide.
    const int sx = static_cast<int>(s * kSlabs), sy = static_cast<int>(t * kSlabs);
    const float fx = s * kSlabs - sx, fy = t * kSlabs - sy;
    Vec3 c = Rgb(158, 154, 146) * (0.92f + 0.12f * n.Hash(sx, sy, 70));
    c *= 0.92f + 0.12f * n.Fbm(s, t, 8, 3, 71);
    if (fx < 0.03f || fy < 0.03f) c *= 0.78f;
    return c;
}

Vec3 Dirt(float s, float t, const ZRTileNoise& n) {
    Vec3 c = Mix(Rgb(96, 76, 54), Rgb(134, 112, 82), n.Fbm(s, t, 4, 5, 80));
    const ZRTileNoise::Cell stone = n.Cellular(s, t, 24, 81);
    // About 40% of the cells carry a stone. It is pure stone colour at the point and fades into
    // the dirt at 0.18 cells, so it has no hard rim.
    if (stone.nearest < 0.18f && stone.id > 0.6f) c = Mix(Rgb(150, 142, 128), c, stone.nearest / 0.18f);
    return Mix(c, Rgb(74, 100, 44), Band(n.Fbm(s, t, 6, 3, 82), 0.45f, 0.62f) * 0.8f);  // tufts of grass
}

// A window in a one-storey, one-bay tile: frame, glass with a cross of bars, a sill.
bool Window(float s, float t, Vec3& c) {
    const float x0 = 0.27f, x1 = 0.73f, y0 = 0.2f, y1 = 0.68f;  // t counts from the top of the storey
    // Outside the window c is left untouched and the caller must set it. The margin below is
    // larger because it holds 0.02 of frame and then 0.03 of sill.
    if (s < x0 - 0.03f || s > x1 + 0.03f || t < y0 - 0.03f || t > y1 + 0.05f) return false;
    if (t > y1 + 0.02f) {
        c = Rgb(200, 198, 190);  // sill
        return true;
    }
    // The sill has already returned, so below the glass only the frame's strip gets here. The
    // crossbar at 0.38 lies above the middle of the glass, making the upper panes shorter.
    if (s < x0 || s > x1 || t < y0 || t > y1 || std::abs(s - 0.5f) < 0.012f || std::abs(t - 0.38f) < 0.012f) {
        c = Rgb(246, 246, 240);  // frame and bars
        return true;
    }
    const float sky = 1 - (t - y0) / (y1 - y0);
    // Glass lightens towards the top, and a diagonal ramp on s - t adds a reflection.
    c = Mix(Rgb(38, 48, 62), Rgb(120, 140, 160), sky * 0.6f + 0.25f * Band(s - t, -0.2f, 0.3f));
    return true;
}

Vec3 Plaster(float s, float t, const ZRTileNoise& n) {
    Vec3 c;
    if (Window(s, t, c)) return c;
    c = Rgb(240, 238, 232) * (0.93f + 0.07f * n.Fbm(s, t, 16, 3, 90));
    if (t > 0.96f) c *= 0.8f;  // the band at the floor
    return c;
}

Vec3 Brick(float s, float t, const ZRTileNoise& n) {
    Vec3 c;
    if (Window(s, t, c)) return c;
    // The row count must stay even: row 31 is shifted by half a brick and row 0 is not, so the
    // bond continues across the repeat.
    constexpr int kRows = 32, kPerRow = 14;
    const int row = static_cast<int>(t * kRows);
    const float rs = s * kPerRow + (row % 2) * 0.5f;
    const int col = static_cast<int>(std::floor(rs));
    const float fx = rs - col, fy = t * kRows - row;
    // fx is a fraction of a brick's width and fy of a row's height; on the 3 m tile both limits
    // come to about 1.5 cm.
    if (fx < 0.07f || fy < 0.16f) return Rgb(196, 188, 172);  // mortar
    // The modulo joins the brick cut by the tile's edge. In an odd row s = 0.99 gives rs = 14.36
    // and column 14, which wraps to column 0, the brick at the left edge, and takes its tone.
    const float tone = n.Hash(col % kPerRow, row, 100);
    c = Mix(Rgb(150, 68, 46), Rgb(186, 100, 70), tone);
    return c * (0.9f + 0.15f * n.Fbm(s, t, 32, 2, 101));
}

Vec3 Cladding(float s, float t, const ZRTileNoise& n) {
    // A whole number of waves, 16, makes the ribs meet at the tile's edges.
    const float rib = 0.5f + 0.5f * std::cos(s * 16 * 2 * platform::kPi);
    Vec3 c = Rgb(232, 232, 230) * (0.78f + 0.22f * rib);
    if (std::fmod(t, 0.5f) < 0.01f) c *= 0.75f;  // the seam between panels
    return c * (0.95f + 0.05f * n.Fbm(s, t, 8, 3, 110)) * (1 - 0.12f * Band(t, 0.85f, 1.0f));  // grime at the foot
}

Vec3 Glazing(float s, float t, const ZRTileNoise& n) {
    // Distance to the nearest half-tile line on either side, so the bar at the tile's edge is
    // painted half on each side and joins up when repeated.
    const float mullion = std::min(std::fmod(s, 0.5f), 0.5f - std::fmod(s, 0.5f));
    if (mullion < 0.02f || t > 0.8f) return Rgb(200, 204, 210) * (t > 0.8f && t < 0.82f ? 0.7f : 1.0f);
    const float sky = 1 - t / 0.8f;
    return Mix(Rgb(46, 62, 82), Rgb(150, 176, 200), sky * 0.55f + 0.3f * n.Value(s, t, 2, 120));
}

Vec3 Roof(float s, float t, const ZRTileNoise& n) {
    constexpr int kRows = 12, kPerRow = 10;
    const int row = static_cast<int>(t * kRows);
    const float rs = s * kPerRow + (row % 2) * 0.5f;
    const int col = static_cast<int>(std::floor(rs));
    const float fx = rs - col, fy = t * kRows - row;
    // Columns wrap as in Brick, so a tile cut by the edge keeps one shade; this too needs an even
    // kRows.
    Vec3 c = Rgb(236, 232, 228) * (0.85f + 0.15f * n.Hash(col % kPerRow, row, 130));
    c *= 0.7f + 0.3f * fy;  // the row above shades the top of each tile
    if (fx < 0.05f) c *= 0.7f;
    return c;
}

Vec3 Door(float s, float t, const ZRTileNoise& n) {
    // Many cells across and few down stretch the noise into upright grain.
    const float grain = n.Fbm(s, t, 16, 3, 3, 140);
    Vec3 c = Rgb(236, 228, 216) * (0.85f + 0.2f * grain);
    const bool panel = s > 0.18f && s < 0.82f && ((t > 0.1f && t < 0.45f) || (t > 0.55f && t < 0.92f));
    if (panel) c *= 0.85f;
    if (s > 0.78f && s < 0.84f && t > 0.48f && t < 0.53f) c = Rgb(220, 200, 120);  // the handle
    if (s < 0.04f || s > 0.96f || t < 0.03f) c *= 0.6f;
    return c;
}

Vec3 Bark(float s, float t, const ZRTileNoise& n) {
    const float streaks = n.Fbm(s, t, 8, 2, 4, 150);
    return Rgb(230, 220, 208) * (0.6f + 0.45f * streaks);
}

Vec3 Leaves(float s, float t, const ZRTileNoise& n) {
    const ZRTileNoise::Cell leaf = n.Cellular(s, t, 20, 160);
    const float light = 0.65f + 0.35f * leaf.id;
    // Darkens the borders between leaves, so they read as overlapping.
    const float edge = Band(leaf.second - leaf.nearest, 0.0f, 0.2f);
    return Rgb(236, 240, 230) * (light * (0.55f + 0.45f * edge));
}

}  // namespace

Vec2 ZRSurfaceTextures::TileMetres(ZRSurface surface) {
    switch (surface) {
        case ZRSurface::Grass:
        case ZRSurface::Lawn: return {18, 18};
        case ZRSurface::Asphalt: return {6, 6};
        case ZRSurface::Marking: return {1, 3};  // across: stretched over the line's width
        case ZRSurface::Gravel: return {6, 6};
        case ZRSurface::Concrete: return {6, 6};
        case ZRSurface::Paving: return {2, 2};
        case ZRSurface::Dirt: return {6, 6};
        case ZRSurface::Plaster:
        // Window's proportions assume this size; another size here would stretch the windows with
        // the wall.
        case ZRSurface::Brick: return {3, 3};   // one bay, one storey
        case ZRSurface::Glazing: return {3, 3.5f};
        case ZRSurface::Cladding: return {6, 6};
        case ZRSurface::Roof: return {3, 3};
        case ZRSurface::Door: return {1.2f, 2.2f};  // the door itself
        case ZRSurface::Bark: return {1, 2};
        case ZRSurface::Leaves: return {2, 2};
        case ZRSurface::Plain: break;
    }
    return {1, 1};
}

platform::Image ZRSurfaceTextures::Paint(ZRSurface surface, int size) {
    // The surface's enum value is part of the seed, so each surface gets its own pattern, and
    // renumbering the enum changes the pictures.
    const ZRTileNoise n(0x5EED0000u + static_cast<uint32_t>(surface));
    using P = std::function<Vec3(float, float)>;
    // Every surface that is painted needs a case below: calling an empty std::function throws
    // std::bad_function_call. The lambdas hold n by reference, which works because PaintEach
    // finishes before n goes out of scope.
    P paint;
    switch (surface) {
        case ZRSurface::Plain: return {};
        case ZRSurface::Grass: paint = [&](float s, float t) { return Grass(s, t, n, false); }; break;
        case ZRSurface::Lawn: paint = [&](float s, float t) { return Grass(s, t, n, true); }; break;
        case ZRSurface::Asphalt: paint = [&](float s, float t) { return Asphalt(s, t, n); }; break;
        case ZRSurface::Marking: paint = [&](float s, float t) { return Marking(s, t, n); }; break;
        case ZRSurface::Gravel: paint = [&](float s, float t) { return Gravel(s, t, n); }; break;
        case ZRSurface::Concrete: paint = [&](float s, float t) { return Concrete(s, t, n); }; break;
        case ZRSurface::Paving: paint = [&](float s, float t) { return Paving(s, t, n); }; break;
        case ZRSurface::Dirt: paint = [&](float s, float t) { return Dirt(s, t, n); }; break;
        case ZRSurface::Plaster: paint = [&](float s, float t) { return Plaster(s, t, n); }; break;
        case ZRSurface::Brick: paint = [&](float s, float t) { return Brick(s, t, n); }; break;
        case ZRSurface::Cladding: paint = [&](float s, float t) { return Cladding(s, t, n); }; break;
        case ZRSurface::Glazing: paint = [&](float s, float t) { return Glazing(s, t, n); }; break;
        case ZRSurface::Roof: paint = [&](float s, float t) { return Roof(s, t, n); }; break;
        case ZRSurface::Door: paint = [&](float s, float t) { return Door(s, t, n); }; break;
        case ZRSurface::Bark: paint = [&](float s, float t) { return Bark(s, t, n); }; break;
        case ZRSurface::Leaves: paint = [&](float s, float t) { return Leaves(s, t, n); }; break;
    }
    return PaintEach(size, paint);
}
