#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Where a third network's revenue reporting would plug in; it is not part of this game.
class MintegralRoas : public platform::Behaviour {
public:
    MintegralRoas() : platform::Behaviour("MintegralRoas") {}
};

} // namespace fw
