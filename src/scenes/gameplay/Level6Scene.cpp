#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/GameplayRig.h"

namespace fw {

// Level 6 is laid out in its own change; until then its root stays empty.
void buildLevel6(GameplayRig&) {}

} // namespace fw
