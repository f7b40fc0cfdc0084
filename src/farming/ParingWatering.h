#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Placed in the scenes; it has no fields and does nothing.
class ParingWatering : public platform::Behaviour {
public:
    ParingWatering() : platform::Behaviour("ParingWatering") {}
};

} // namespace fw
