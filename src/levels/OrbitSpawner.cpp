/*
 * Spawns the copies and spaces them evenly in start, then advances each stored angle every frame
 * and places its copy from it. orbitObjects and angles are parallel, so both must keep the same
 * length and order.
 */
#include "levels/OrbitSpawner.h"

#include "levels/SpawnCopies.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace fw {

void OrbitSpawner::start() {
    orbitObjects = spawnCopies(*this, objectToSpawn, numberOfObjects, kMinObjects, kMaxObjects);
    angles.clear();
    const float n = static_cast<float>(orbitObjects.size());
    for (size_t k = 0; k < orbitObjects.size(); ++k) {
        // Four copies get 0, 90, 180 and 270 degrees, stored as radians; with no copies the
        // division is never reached.
        angles.push_back(360.0f / n * static_cast<float>(k) * platform::kDegToRad);
    }
}

void OrbitSpawner::update() {
    constexpr float kTurn = 2.0f * platform::kPi;
    const float step = orbitSpeed * static_cast<float>(time().deltaTime()) * (rotateClockwise ? -1.0f : 1.0f);
    const platform::Vec3 centre = object().position();
    for (size_t k = 0; k < orbitObjects.size(); ++k) {
        // Wrapping keeps the angle small, so a long session does not lose precision.
        float a = angles[k] + step;
        // floor also lifts negative angles: -0.1 becomes about 6.18.
        a -= kTurn * std::floor(a / kTurn);
        angles[k] = a;
        platform::SceneObject* copy = orbitObjects[k];
        if (copy && copy->isAlive()) {
            copy->setPosition({centre.x + std::cos(a) * radius, centre.y, centre.z + std::sin(a) * radius});
        }
    }
}

} // namespace fw
