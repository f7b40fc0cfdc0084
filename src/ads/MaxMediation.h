#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Where a second mediation network would plug in; it is not part of this game.
class MaxMediation : public platform::Behaviour {
public:
    MaxMediation() : platform::Behaviour("MaxMediation") {}
};

} // namespace fw
