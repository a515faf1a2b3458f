#pragma once
#include <string>

#include "data/TrailerType.h"
#include "platform/render/Color.h"

// The logical content of a trailer template. The trailer's frame: +Z points to the truck, y up,
// the origin on the ground under the middle of the trailer.
struct TrailerTemplate {
    enum class Body { Box, Tank, Tub, Deck, Stakes, LowDeck, Bolsters, TwoDecks };

    std::string name;
    TrailerType type = TrailerType::Freezer;
    Body body = Body::Box;
    float length = 13.6f;
    float bodyHeight = 2.6f;  // above the deck
    int axles = 3;
    float mass = 7000;        // kg, unloaded
    platform::Color color = platform::Color::White();
    // The body material's name: "trailer_" + kind + "_body".
    std::string kindName;
};
