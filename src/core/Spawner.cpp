/*
 * Looks up the stored level index among the spawn points and gives each listed object the position
 * and rotation found there.
 */
#include "core/Spawner.h"

#include "common/StoredKeys.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

#include <string>

namespace fw {

void Spawner::start() {
    const int level = storedIndex(prefs(), keys::Level, keys::kLevelCount, log());
    for (const LevelSpawnPoint& record : spawnPoints) {
        if (record.levelNumber != level) {
            continue;
        }
        if (!record.spawnPoint) {
            log().error("Spawn point for level " + std::to_string(level) +
                        " has no transform; nothing moved");
            // The search ends at the first record for the level, so a later duplicate is not
            // tried.
            return;
        }
        for (platform::SceneObject* object : objectToSpawn) {
            // Empty slots in the designer's list are skipped.
            if (object) {
                object->setPosition(record.spawnPoint->position());
                object->setRotation(record.spawnPoint->rotation());
            }
        }
        return;
    }
    log().warning("No matching spawn point found for level: " + std::to_string(level));
}

} // namespace fw
