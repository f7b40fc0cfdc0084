#pragma once

#include "core/LevelSpawnPoint.h"
#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// Moves a set of objects to the start point of the stored level, once, on the
// first frame of the gameplay scene.
class Spawner : public Behaviour {
public:
    Spawner() : Behaviour("Spawner") {}

    std::vector<SceneObject*> objectToSpawn;
    std::vector<LevelSpawnPoint> spawnPoints;

    void start() override;
};

} // namespace fw
