#include "data/QualityLevels.h"

int EngineQualityLevel(BVKQuality quality) {
    switch (quality) {
    case BVKQuality::eLow: return 0;
    case BVKQuality::eHigh: return 3;
    case BVKQuality::eAuto: break;
    }
    return 2;
}
