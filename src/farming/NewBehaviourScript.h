#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Placed in the scenes; it has no fields and does nothing.
class NewBehaviourScript : public platform::Behaviour {
public:
    NewBehaviourScript() : platform::Behaviour("NewBehaviourScript") {}
};

} // namespace fw
