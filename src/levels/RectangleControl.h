#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Keeps banner slot 2 on screen while its object is active.
class RectangleControl : public platform::Behaviour {
public:
    static constexpr int kBannerSlot = 2;

    RectangleControl() : platform::Behaviour("RectangleControl") {}

    void onEnable() override;
    void onDisable() override;
};

} // namespace fw
