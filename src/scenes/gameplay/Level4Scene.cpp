#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/GameplayRig.h"

namespace fw {

// Level 4 is laid out in its own change; until then its root stays empty.
void buildLevel4(GameplayRig&) {}

} // namespace fw
