#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class Button;

// A lock drawn over a button: while the lock is on screen the button under it
// cannot be pressed; hiding the lock (an unlock) frees it.
class LockCover : public Behaviour {
public:
    LockCover() : Behaviour("LockCover") {}

    Button* covered = nullptr;

    void onEnable() override;
    void onDisable() override;
};

} // namespace fw
