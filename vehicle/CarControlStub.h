#pragma once

// A plain record of driving inputs; nothing in the game fills or reads it.
struct CarControlStub {
    float steerInput = 0;
    int gearInput = 0;
    float motorInput = 0;
    float brakeInput = 0;
    float brakeMax = 0;
    float steerMax = 0;

    CarControlStub() = default;
};
