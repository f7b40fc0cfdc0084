#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// A marker placed in the scenes; it has no fields and does nothing.
class LevelManagerFarming : public platform::Behaviour {
public:
    LevelManagerFarming() : platform::Behaviour("LevelManagerFarming") {}
};

} // namespace fw
