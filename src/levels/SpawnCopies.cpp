/*
 * Brings the requested count into the given range, logs a warning when that changes it, and
 * instantiates the template that many times with the owner's object as parent.
 */
#include "levels/SpawnCopies.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <string>

namespace fw {

std::vector<platform::SceneObject*> spawnCopies(platform::Behaviour& owner,
                                                platform::SceneObject* objectToSpawn, int count, int minCount,
                                                int maxCount) {
    platform::SceneObject& self = owner.object();
    std::string who = std::string(owner.typeName()) + " on " + self.name();
    if (!objectToSpawn) {
        owner.log().error(who + " has no object to copy");
        return {};
    }
    // Callers must pass a minCount that is not above maxCount and not negative, since n is cast to
    // size_t below. With a range of 1 to 100, a count of 150 makes 100 copies.
    int n = std::clamp(count, minCount, maxCount);
    if (n != count) {
        owner.log().warning(who + ": " + std::to_string(count) + " copies is outside " +
                            std::to_string(minCount) + " to " + std::to_string(maxCount) + "; making " +
                            std::to_string(n));
    }
    std::vector<platform::SceneObject*> copies;
    copies.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        copies.push_back(&self.scene().instantiate(*objectToSpawn, &self));
    }
    return copies;
}

} // namespace fw
