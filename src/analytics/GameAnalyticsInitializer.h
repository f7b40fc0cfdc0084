#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Marks where a second analytics service would start; it has no behaviour.
class GameAnalyticsInitializer : public Behaviour {
public:
    GameAnalyticsInitializer() : Behaviour("GameAnalyticsInitializer") {}
};

} // namespace fw
