#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class Image;

// Slowly raises the fill amount of an image while `coolingDown` is set: an empty
// image is full after 10 x `waitTime` seconds.
class FillAmountAnim : public Behaviour {
public:
    FillAmountAnim() : Behaviour("FillAmountAnim") {}

    Image* cooldown = nullptr;
    bool coolingDown = false;
    float waitTime = 30.0f;

    void update() override;
};

} // namespace fw
