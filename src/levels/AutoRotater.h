#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Turns its object about its own axes, in degrees per second. With `krnahai` set
// and "LevelNo" stored as 1 it starts with a fast spin that winds down to a stop.
class AutoRotater : public platform::Behaviour {
public:
    AutoRotater();

    float xspeed = 0.0f;
    float yspeed = 0.0f;
    float zspeed = 0.0f;
    bool krnahai = false;

    void start() override;
    void update() override;

    void InvokeSpeed1();
    void InvokeSpeed2();
    void InvokeSpeed3();
};

} // namespace fw
