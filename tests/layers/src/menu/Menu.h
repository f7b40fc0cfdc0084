#pragma once
// A game header that uses the engine below it, in every spelling: the layer check lets it through.
#include "platform/engine/Reaches.h"
#include "../platform/engine/ReachesRelative.h"
#include <platform/engine/ReachesAngled.h>
#include "not/a/file/of/the/tree.h"
#include <vector>
