#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Keeps its scene object (a holder of SDK plug-ins) across scene loads.
class PluginManager : public platform::Behaviour {
public:
    PluginManager() : platform::Behaviour("PluginManager") {}

protected:
    void awake() override;
};

} // namespace fw
