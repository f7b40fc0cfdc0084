#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Copies a template object a number of times, as children of its own object,
// and sends the copies round the outline of a width x length rectangle that has
// one corner at the object and extends along +x and +z.
class SquareOrbitSpawner : public platform::Behaviour {
public:
    static constexpr int kMinObjects = 1, kMaxObjects = 100; // the designer's range

    SquareOrbitSpawner() : platform::Behaviour("SquareOrbitSpawner") {}

    platform::SceneObject* objectToSpawn = nullptr; // the template
    int numberOfObjects = 4;
    float width = 5.0f;
    float length = 5.0f;
    float speed = 1.0f; // world units per second along the outline
    bool rotateClockwise = false;

    std::vector<platform::SceneObject*> orbitObjects;
    std::vector<float> distances; // fraction of the outline, 0 (inclusive) to 1 (exclusive)

    void start() override;
    void update() override;

    // Where fraction f of the outline lies, starting at `corner` and going along +x first.
    static platform::Vec3 pathPosition(const platform::Vec3& corner, float width, float length, float f);
};

} // namespace fw
