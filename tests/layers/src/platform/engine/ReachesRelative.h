#pragma once
// An engine header that reaches up into the game by a relative path: refused as well.
#include "../../menu/Menu.h"
