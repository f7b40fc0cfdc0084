#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/GameplayRig.h"

namespace fw {

// Level 3 is laid out in its own change; until then its root stays empty.
void buildLevel3(GameplayRig&) {}

} // namespace fw
