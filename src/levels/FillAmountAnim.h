#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class Image;
} // namespace platform

// Slowly raises the fill amount of an image while `coolingDown` is set: an empty
// image is full after 10 x `waitTime` seconds.
class FillAmountAnim : public platform::Behaviour {
public:
    FillAmountAnim() : platform::Behaviour("FillAmountAnim") {}

    platform::Image* cooldown = nullptr;
    bool coolingDown = false;
    float waitTime = 30.0f;

    void update() override;
};

} // namespace fw
