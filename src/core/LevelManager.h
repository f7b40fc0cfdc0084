#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// A marker placed in the scenes; it has no fields and does nothing.
class LevelManager : public platform::Behaviour {
public:
    LevelManager() : platform::Behaviour("LevelManager") {}
};

} // namespace fw
