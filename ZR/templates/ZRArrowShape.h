#pragma once

// The model of a route arrow. Turn and straight arrows are drawn for a driver coming in along
// +Z (right is +X); the ring arrows of a roundabout for one coming in from the south along +X,
// going round anticlockwise to the exit a quarter, half, three quarters or a full turn on.
enum class ZRArrowShape {
    Straight,
    Left,
    Right,
    RingRight,
    RingStraight,
    RingLeft,
    RingBack,
};
