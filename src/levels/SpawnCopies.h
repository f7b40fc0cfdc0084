#pragma once

#include <vector>

namespace fw {

class Behaviour;
class SceneObject;

// `count` copies of `objectToSpawn` as children of the owner's object, the count
// kept inside the designer's range; none, with an error, when there is no template.
std::vector<SceneObject*> spawnCopies(Behaviour& owner, SceneObject* objectToSpawn, int count, int minCount,
                                      int maxCount);

} // namespace fw
