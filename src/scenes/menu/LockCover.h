#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class Button;
} // namespace platform

// A lock drawn over a button: while the lock is on screen the button under it
// cannot be pressed; hiding the lock (an unlock) frees it.
class LockCover : public platform::Behaviour {
public:
    LockCover() : platform::Behaviour("LockCover") {}

    platform::Button* covered = nullptr;

    void onEnable() override;
    void onDisable() override;
};

} // namespace fw
