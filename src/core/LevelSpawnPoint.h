#pragma once

namespace fw {

class SceneObject;

// Where the objects of one level start: a level index counted from 0, like
// "Level", and the transform whose position and rotation they take.
struct LevelSpawnPoint {
    int levelNumber = 0;
    SceneObject* spawnPoint = nullptr;
};

} // namespace fw
