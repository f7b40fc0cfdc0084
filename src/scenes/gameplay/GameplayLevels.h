#pragma once

namespace fw {

struct GameplayRig;

// One builder per level, each in its own file (Level1Scene.cpp ...): it lays
// the level's objects out under rig.levelRoots[N - 1] and wires the shared
// objects its task rows use.
void buildLevel1(GameplayRig& rig);
void buildLevel2(GameplayRig& rig);
void buildLevel3(GameplayRig& rig);
void buildLevel4(GameplayRig& rig);
void buildLevel5(GameplayRig& rig);
void buildLevel6(GameplayRig& rig);
void buildLevel7(GameplayRig& rig);
void buildLevel8(GameplayRig& rig);
void buildLevel9(GameplayRig& rig);
void buildLevel10(GameplayRig& rig);

} // namespace fw
