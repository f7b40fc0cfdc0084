#pragma once

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Where the objects of one level start: a level index counted from 0, like
// "Level", and the transform whose position and rotation they take.
struct LevelSpawnPoint {
    int levelNumber = 0;
    platform::SceneObject* spawnPoint = nullptr;
};

} // namespace fw
