#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Placed in the scenes; it has no fields and does nothing.
class ParingWatering : public Behaviour {
public:
    ParingWatering() : Behaviour("ParingWatering") {}
};

} // namespace fw
