#pragma once
#include <functional>
#include <vector>

#include "Canvas.h"

// The studio's other games as the cross-promotion shows them, in the order of the list resource:
// a 128 × 128 icon and an 892 × 420 picture each.
struct GameArt {
    std::function<void(Canvas&)> icon;
    std::function<void(Canvas&)> picture;
};

constexpr int kIconSize = 128;
constexpr int kPictureWidth = 892, kPictureHeight = 420;

std::vector<GameArt> StudioGames();
