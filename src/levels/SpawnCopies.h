#pragma once

#include <vector>

namespace fw {

namespace platform {
class Behaviour;
class SceneObject;
} // namespace platform

// `count` copies of `objectToSpawn` as children of the owner's object, the count
// kept inside the designer's range; none, with an error, when there is no template.
std::vector<platform::SceneObject*> spawnCopies(platform::Behaviour& owner,
                                                platform::SceneObject* objectToSpawn, int count, int minCount,
                                                int maxCount);

} // namespace fw
