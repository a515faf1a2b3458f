/*
 * Composes four small scenes, each as an icon and as a wide picture, from flat shapes. Helpers
 * draw the vehicles and cranes at a given place and scale, so both sizes share them. Each scene
 * paints from back to front, since later shapes cover earlier ones, and nothing is random, so a
 * drawing comes out the same each run. StudioGames pairs the painters up for the caller.
 */
#include "Drawings.h"

namespace {

using Rgb = Canvas::Rgb;

const Rgb kSkyTop{120, 178, 230}, kSkyLow{196, 226, 246}, kSeaTop{40, 96, 160}, kSeaLow{18, 52, 104};
const Rgb kYellow{242, 190, 36}, kRed{198, 52, 40}, kBlue{44, 96, 176}, kGreen{58, 142, 70}, kGrey{128, 132, 138};
const Rgb kDark{34, 36, 42}, kWhite{246, 248, 250}, kGlass{150, 200, 232}, kOrange{236, 126, 30};

void Wheel(Canvas& c, float x, float y, float r) {
    c.Circle(x, y, r, kDark);
    c.Circle(x, y, r * 0.45f, kGrey);
}

// --- Harbour Crane Master -------------------------------------------------------------------

void Crane(Canvas& c, float x, float base, float height, float reach, float s) {
    // The mast's foot stands at base and the boom runs to x + reach; s scales the thicknesses and
    // the hanging load, but not height or reach. In the icon the load hangs from y 60 to 76, clear
    // of the boxes that start at 84.
    c.Rect(x, base - height, x + 10 * s, base, kYellow);
    c.Rect(x - 10 * s, base - height, x + reach, base - height + 8 * s, kYellow);
    // The marks start below the boom and stop short of the foot; the icon gets four, at y 34, 52,
    // 70 and 88.
    for (float y = base - height + 14 * s; y < base - 6 * s; y += 18 * s) c.Rect(x + 2 * s, y, x + 8 * s, y + 3 * s, kDark);
    c.Rect(x + reach - 14 * s, base - height + 8 * s, x + reach - 12 * s, base - height + 40 * s, kDark);
    c.Rect(x + reach - 26 * s, base - height + 40 * s, x + reach, base - height + 56 * s, kRed);
}

void CraneIcon(Canvas& c) {
    c.Gradient(0, 96, kSkyTop, kSkyLow);
    c.Gradient(96, 128, kSeaTop, kSeaLow);
    // Covers the sea from row 100 down, which leaves a strip of four rows visible.
    c.Rect(0, 100, 128, 128, kGrey);
    Crane(c, 24, 100, 80, 90, 1);
    c.Rect(48, 84, 78, 100, kBlue);
    c.Rect(80, 84, 110, 100, kGreen);
}

void CranePicture(Canvas& c) {
    c.Gradient(0, 260, kSkyTop, kSkyLow);
    c.Circle(760, 70, 38, Rgb{255, 236, 150});
    c.Gradient(260, 420, kSeaTop, kSeaLow);
    c.Rect(0, 300, 520, 420, kGrey);
    c.Rect(0, 296, 520, 302, kDark);
    Crane(c, 90, 300, 230, 330, 2.2f);
    // The boom ends at 300 + 220 = 520, the quay's edge, where the ship begins.
    Crane(c, 300, 300, 180, 220, 1.8f);
    // The ship alongside, stacked with containers.
    c.Triangle(520, 270, 880, 270, 850, 340, Rgb{150, 40, 36});
    c.Rect(540, 270, 860, 300, Rgb{150, 40, 36});
    const Rgb boxes[] = {kBlue, kGreen, kRed, kYellow, kOrange, kBlue};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            // Boxes are 42 by 30 on steps of 46 and 34, which leaves gaps of 4; the lowest row
            // ends at 266, just above the deck at 270.
            const float x = 560 + col * 46.0f, y = 236 - row * 34.0f;
            // The top row keeps columns 0, 2 and 4 only.
            if (row == 2 && col % 2 == 1) continue;
            c.Rect(x, y, x + 42, y + 30, boxes[(row + col) % 6]);
        }
    c.Rect(120, 262, 190, 296, kRed);
    c.Rect(196, 262, 266, 296, kBlue);
}

// --- Tractor Valley -------------------------------------------------------------------------

void Tractor(Canvas& c, float x, float y, float s) {
    // y is the underside of the body, not the ground: the wheels reach about 24 * s further down,
    // so callers must leave that room.
    c.Rect(x, y - 28 * s, x + 56 * s, y, kRed);
    c.Rect(x + 26 * s, y - 54 * s, x + 54 * s, y - 26 * s, kRed);
    c.Rect(x + 31 * s, y - 49 * s, x + 49 * s, y - 32 * s, kGlass);
    c.Rect(x + 6 * s, y - 40 * s, x + 10 * s, y - 28 * s, kDark);
    Wheel(c, x + 40 * s, y + 2 * s, 22 * s);
    Wheel(c, x + 6 * s, y + 10 * s, 13 * s);
}

void TractorIcon(Canvas& c) {
    c.Gradient(0, 80, kSkyTop, kSkyLow);
    // The sky stops at row 80 and the canvas starts black, so the two hills together have to cover
    // the full width from there to the soil. They overlap around x 70, where both rise above row
    // 80.
    c.Circle(20, 140, 80, kGreen);
    c.Circle(120, 150, 90, Rgb{84, 164, 80});
    c.Rect(0, 100, 128, 128, Rgb{120, 84, 50});
    Tractor(c, 30, 88, 1.1f);
}

void TractorPicture(Canvas& c) {
    c.Gradient(0, 300, kSkyTop, kSkyLow);
    c.Circle(120, 60, 34, Rgb{255, 236, 150});
    c.Circle(150, 520, 360, Rgb{84, 164, 80});
    c.Circle(700, 560, 420, kGreen);
    for (int i = 0; i < 8; ++i) {
        // Bands 8 high on a step of 16 let the hills show between them; the last ends at 412 + 8 =
        // 420, the bottom edge.
        const float y = 300 + i * 16.0f;
        c.Rect(0, y, 892, y + 8, i % 2 ? Rgb{196, 164, 70} : Rgb{150, 110, 60});
    }
    // The barn on the hill.
    c.Rect(640, 170, 760, 250, kRed);
    c.Triangle(630, 172, 770, 172, 700, 120, Rgb{110, 40, 30});
    c.Rect(684, 204, 716, 250, kWhite);
    Tractor(c, 250, 330, 3.2f);
}

// --- Snowplough Rescue ----------------------------------------------------------------------

void Plough(Canvas& c, float x, float y, float s) {
    c.Rect(x, y - 30 * s, x + 70 * s, y, kOrange);
    c.Rect(x + 44 * s, y - 52 * s, x + 70 * s, y - 28 * s, kOrange);
    c.Rect(x + 48 * s, y - 48 * s, x + 66 * s, y - 34 * s, kGlass);
    c.Triangle(x + 70 * s, y - 30 * s, x + 70 * s, y + 6 * s, x + 92 * s, y + 6 * s, kGrey);
    c.Rect(x + 56 * s, y - 58 * s, x + 62 * s, y - 52 * s, kYellow);
    // Wheels come after the body so that they cover its lower edge.
    Wheel(c, x + 16 * s, y + 2 * s, 10 * s);
    Wheel(c, x + 52 * s, y + 2 * s, 10 * s);
}

void SnowIcon(Canvas& c) {
    c.Gradient(0, 128, Rgb{16, 26, 60}, Rgb{50, 70, 120});
    c.Triangle(-10, 100, 50, 24, 110, 100, Rgb{90, 104, 140});
    c.Triangle(30, 44, 50, 24, 70, 44, kWhite);
    c.Rect(0, 96, 128, 128, kWhite);
    Plough(c, 14, 100, 1.1f);
}

void SnowPicture(Canvas& c) {
    c.Gradient(0, 300, Rgb{12, 20, 50}, Rgb{60, 80, 130});
    // The multiplications and remainders scatter the dots but keep them fixed: i = 6 lands at 1038
    // % 892 = 146 and 582 % 180 = 42.
    for (int i = 0; i < 40; ++i) c.Circle(static_cast<float>((i * 173) % 892), static_cast<float>((i * 97) % 180), 1.6f, kWhite);
    // Each row holds the summit's x before the shift of 200 used below, the foot's y and the
    // summit's y.
    const float peaks[][3] = {{-60, 300, 180}, {160, 300, 90}, {430, 300, 140}, {660, 300, 70}, {840, 300, 120}};
    for (const auto& p : peaks) {
        const float half = 220;
        c.Triangle(p[0] - half + 200, p[1], p[0] + 200, p[2], p[0] + half + 200, p[1], Rgb{80, 94, 130});
        // The cap falls in the same proportion as the mountain, so its lower corners lie on the
        // slopes: for the first peak 48 * 120 / 220 is about 26 below the summit.
        c.Triangle(p[0] + 200 - 48, p[2] + 48 * (p[1] - p[2]) / half, p[0] + 200, p[2], p[0] + 200 + 48,
                   p[2] + 48 * (p[1] - p[2]) / half, kWhite);
    }
    c.Rect(0, 300, 892, 420, kWhite);
    c.Rect(0, 340, 892, 380, Rgb{70, 74, 86});
    for (int i = 0; i < 60; ++i) c.Circle(static_cast<float>((i * 211) % 892), 40 + static_cast<float>((i * 61) % 360), 2.4f, kWhite);
    c.Circle(560, 320, 26, Rgb{255, 240, 170});
    Plough(c, 300, 372, 3.0f);
}

// --- City Bus Routes ------------------------------------------------------------------------

void Bus(Canvas& c, float x, float y, float s) {
    c.Rect(x, y - 44 * s, x + 100 * s, y, kYellow);
    // Panes are 14 wide on a step of 18; the fifth ends at 92, where the front pane begins.
    for (int i = 0; i < 5; ++i) c.Rect(x + (6 + i * 18) * s, y - 38 * s, x + (20 + i * 18) * s, y - 24 * s, kGlass);
    c.Rect(x + 92 * s, y - 38 * s, x + 98 * s, y - 6 * s, kGlass);
    c.Rect(x, y - 16 * s, x + 100 * s, y - 12 * s, kDark);
    Wheel(c, x + 20 * s, y, 9 * s);
    Wheel(c, x + 78 * s, y, 9 * s);
}

void BusIcon(Canvas& c) {
    c.Gradient(0, 128, kSkyTop, kSkyLow);
    // Left edge, top and width; the feet go to 100 and the road drawn from 96 hides them.
    const float towers[][3] = {{0, 40, 22}, {24, 20, 28}, {54, 50, 20}, {76, 28, 30}, {108, 44, 20}};
    for (const auto& t : towers) c.Rect(t[0], t[1], t[0] + t[2], 100, Rgb{110, 118, 140});
    c.Rect(0, 96, 128, 128, Rgb{70, 74, 86});
    Bus(c, 10, 104, 1.05f);
}

void BusPicture(Canvas& c) {
    c.Gradient(0, 300, Rgb{250, 190, 130}, kSkyLow);
    const Rgb walls[] = {Rgb{120, 128, 150}, Rgb{150, 120, 110}, Rgb{100, 116, 130}, Rgb{170, 150, 120}};
    for (int i = 0; i < 14; ++i) {
        // The row runs from -10 to 908, past both sides of the picture, and the canvas clips the
        // overhang.
        const float x = i * 66.0f - 10, top = 60 + static_cast<float>((i * 53) % 150);
        c.Rect(x, top, x + 60, 300, walls[i % 4]);
        // A window starting just above 280 ends before 292, so none reaches the road at 296.
        // Across, the offsets 8, 24 and 40 give three to a building.
        for (float wy = top + 14; wy < 280; wy += 26)
            for (float wx = x + 8; wx < x + 52; wx += 16) c.Rect(wx, wy, wx + 8, wy + 12, Rgb{250, 226, 150});
    }
    c.Rect(0, 296, 892, 420, Rgb{70, 74, 86});
    c.Rect(0, 296, 892, 304, kGrey);
    for (float x = 20; x < 892; x += 90) c.Rect(x, 370, x + 50, 376, kWhite);
    Bus(c, 240, 372, 3.6f);
}

}  // namespace

std::vector<GameArt> StudioGames() {
    // The position here is the number that picks the file names, so reordering gives the drawings
    // to other games.
    return {{CraneIcon, CranePicture}, {TractorIcon, TractorPicture}, {SnowIcon, SnowPicture}, {BusIcon, BusPicture}};
}
