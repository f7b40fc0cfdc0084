#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Keeps its object (a root) alive across scene loads from its first frame on.
class DontDestroyOnLoad : public platform::Behaviour {
public:
    DontDestroyOnLoad() : platform::Behaviour("DontDestroyOnLoad") {}
    void start() override;
};

} // namespace fw
