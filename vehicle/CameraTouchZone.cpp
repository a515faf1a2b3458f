/*
 * Does the zone arithmetic in whole pixels: a width of 1280 has fifths of 256 and a zone width of
 * 768.
 */
#include "vehicle/CameraTouchZone.h"

bool CameraTouchZone::Contains(platform::Vec2 p, int w, int h) {
    int fifthW = w / 5, fifthH = h / 5;
    return p.x > fifthW && p.x < w - fifthW && p.y > fifthH && p.y < h - fifthH;
}

float CameraTouchZone::Width(int w) { return static_cast<float>(4 * w / 5 - w / 5); }
