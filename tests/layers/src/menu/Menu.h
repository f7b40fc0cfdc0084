#pragma once
// A game header that uses the engine below it: the layer check lets it through.
#include "platform/engine/Reaches.h"
#include "not/a/file/of/the/tree.h"
