#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Marks where a second analytics service would start; it has no behaviour.
class GameAnalyticsInitializer : public platform::Behaviour {
public:
    GameAnalyticsInitializer() : platform::Behaviour("GameAnalyticsInitializer") {}
};

} // namespace fw
