#include "levels/SquareOrbitSpawner.h"

#include "levels/SpawnCopies.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace fw {

void SquareOrbitSpawner::start() {
    orbitObjects = spawnCopies(*this, objectToSpawn, numberOfObjects, kMinObjects, kMaxObjects);
    distances.clear();
    const float n = static_cast<float>(orbitObjects.size());
    for (size_t k = 0; k < orbitObjects.size(); ++k) {
        distances.push_back(static_cast<float>(k) / n);
    }
}

platform::Vec3 SquareOrbitSpawner::pathPosition(const platform::Vec3& corner, float w, float l, float f) {
    const float d = 2.0f * (w + l) * f;
    if (d < w) {
        return {corner.x + d, corner.y, corner.z};
    }
    if (d < w + l) {
        return {corner.x + w, corner.y, corner.z + (d - w)};
    }
    if (d < 2.0f * w + l) {
        return {corner.x + w - (d - w - l), corner.y, corner.z + l};
    }
    return {corner.x, corner.y, corner.z + l - (d - 2.0f * w - l)};
}

namespace {
// Into 0 (inclusive) to 1 (exclusive). A tiny negative fraction rounds up to 1
// in float; it belongs just below 1, at the end of the outline.
float wrapFraction(float f) {
    f -= std::floor(f);
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
}
} // namespace

void SquareOrbitSpawner::update() {
    const float perimeter = 2.0f * (width + length);
    // A rectangle without an outline leaves the copies where they are on it.
    const float step = perimeter > 0.0f ? speed * static_cast<float>(time().deltaTime()) / perimeter : 0.0f;
    const platform::Vec3 corner = object().position();
    for (size_t k = 0; k < orbitObjects.size(); ++k) {
        distances[k] = wrapFraction(distances[k] + (rotateClockwise ? -step : step));
        platform::SceneObject* copy = orbitObjects[k];
        if (copy && copy->isAlive()) {
            copy->setPosition(pathPosition(corner, width, length, distances[k]));
        }
    }
}

} // namespace fw
