#pragma once

#include "platform/engine/Engine.h"

#include <string>

namespace fw::view {

class KeptReadings;

// The HUD texts a front end shows as badges rather than lines: the coin balance
// (a text on an object named for coins) and the level number (one named for
// the level). Empty when the screen shows none.
struct HudValues {
    std::string coins;
    std::string level;
    std::string horn; // the horn button's label: a front end draws the horn as a button of its own
    // Near the end of a field task, the way from the driven vehicle to the
    // nearest part still to be worked ("Left to work: 14 m NE"), else empty.
    std::string leftToWork;
};

HudValues readHudValues(const platform::Engine& engine, KeptReadings& kept);

} // namespace fw::view
