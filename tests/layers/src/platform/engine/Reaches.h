#pragma once
// An engine header that reaches up into the game: the layer check refuses it.
#include "menu/Menu.h"
#include <vector>
