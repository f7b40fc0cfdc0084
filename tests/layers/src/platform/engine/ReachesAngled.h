#pragma once
// An engine header that reaches up into the game through the include path: refused as well.
#include <menu/Menu.h>
