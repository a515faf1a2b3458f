#pragma once
#include <cmath>
#include <cstdint>

// Noise for painting textures that repeat without a seam: every function takes texture
// coordinates s, t in [0, 1) and wraps its lattice at the texture's edges. The same seed gives
// the same values on every machine (integer hashing, no library random numbers).
class ZRTileNoise {
public:
    explicit ZRTileNoise(uint32_t seed) : _seed(seed) {}

    // A value in [0, 1) for a lattice point.
    float Hash(int x, int y, int salt = 0) const {
        uint32_t h = _seed ^ 0x9E3779B9u;
        h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
        h = (h << 13) | (h >> 19);
        h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
        h ^= static_cast<uint32_t>(salt) * 0x27D4EB2Fu;
        h ^= h >> 16;
        h *= 0x7FEB352Du;
        h ^= h >> 15;
        h *= 0x846CA68Bu;
        h ^= h >> 16;
        return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
    }

    // Smooth noise in [0, 1] over a lattice of cells × cells across the texture.
    float Value(float s, float t, int cells, int salt = 0) const { return Value(s, t, cells, cells, salt); }
    // The same with cellsX across and cellsY down (streaks along one direction).
    float Value(float s, float t, int cellsX, int cellsY, int salt) const {
        const float x = s * cellsX, y = t * cellsY;
        const int x0 = Floor(x), y0 = Floor(y);
        const float fx = Smooth(x - x0), fy = Smooth(y - y0);
        auto at = [&](int i, int j) { return Hash(Wrap(i, cellsX), Wrap(j, cellsY), salt); };
        const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
        return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
    }

    // Octaves of Value from `cells` upward, each twice as fine and half as strong; in [0, 1].
    float Fbm(float s, float t, int cells, int octaves, int salt = 0) const { return Fbm(s, t, cells, cells, octaves, salt); }
    float Fbm(float s, float t, int cellsX, int cellsY, int octaves, int salt) const {
        float sum = 0, weight = 1, total = 0;
        for (int o = 0; o < octaves; ++o) {
            sum += Value(s, t, cellsX << o, cellsY << o, salt + o) * weight;
            total += weight;
            weight *= 0.5f;
        }
        return sum / total;
    }

    // Cellular noise: one random point per lattice cell; the distance (in cells) to the nearest
    // point and to the second nearest, and the nearest point's own random value.
    struct Cell {
        float nearest = 0, second = 0, id = 0;
    };
    Cell Cellular(float s, float t, int cells, int salt = 0) const {
        const float x = s * cells, y = t * cells;
        const int cx = Floor(x), cy = Floor(y);
        Cell out{1e9f, 1e9f, 0};
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i) {
                const int gx = cx + i, gy = cy + j;
                const int wx = Wrap(gx, cells), wy = Wrap(gy, cells);
                const float px = gx + Hash(wx, wy, salt + 101), py = gy + Hash(wx, wy, salt + 202);
                const float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
                if (d < out.nearest) {
                    out.second = out.nearest;
                    out.nearest = d;
                    out.id = Hash(wx, wy, salt + 303);
                } else if (d < out.second) {
                    out.second = d;
                }
            }
        return out;
    }

private:
    static int Floor(float v) { return static_cast<int>(std::floor(v)); }
    static int Wrap(int i, int n) { return ((i % n) + n) % n; }
    static float Smooth(float f) { return f * f * (3 - 2 * f); }

    uint32_t _seed;
};
