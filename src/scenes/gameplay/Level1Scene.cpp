#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/GameplayRig.h"

namespace fw {

// Level 1 is laid out in its own change; until then its root stays empty.
void buildLevel1(GameplayRig&) {}

} // namespace fw
