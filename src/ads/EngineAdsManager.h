#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Where the engine vendor's ad network would plug in; it serves nothing.
class EngineAdsManager : public platform::Behaviour {
public:
    EngineAdsManager() : platform::Behaviour("EngineAdsManager") {}
};

} // namespace fw
