#pragma once

#include "app/Game.h"

#include <functional>

namespace fw {

// A game a person plays through a front end: made with the given options from
// the splash, with the menus' links opened for real, and played by `frontEnd`
// until it returns the program's exit code. Every failure to keep the player's
// data is said again on stderr once the front end has given the screen back,
// and progress that could not be saved makes a clean exit status 1.
int playInteractively(const GameOptions& options, const std::function<int(Game&)>& frontEnd);

} // namespace fw
