#pragma once

#include "core/LevelSpawnPoint.h"
#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Moves a set of objects to the start point of the stored level, once, on the
// first frame of the gameplay scene.
class Spawner : public platform::Behaviour {
public:
    Spawner() : platform::Behaviour("Spawner") {}

    std::vector<platform::SceneObject*> objectToSpawn;
    std::vector<LevelSpawnPoint> spawnPoints;

    void start() override;
};

} // namespace fw
