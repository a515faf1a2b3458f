#pragma once
#include <string>
#include <utility>

#include "platform/math/Math.h"

// A destination's place and name, as a plain record. Nothing in the game reads it.
struct Des_game {
    Des_game(platform::Vec2 vs, std::string name) : Vs(vs), _name(std::move(name)) {}
    platform::Vec2 Vs;
    std::string _name;
};
