#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/GameplayRig.h"

namespace fw {

// Level 5 is laid out in its own change; until then its root stays empty.
void buildLevel5(GameplayRig&) {}

} // namespace fw
