#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Copies a template object a number of times, as children of its own object,
// and keeps the copies circling it on the ground plane.
class OrbitSpawner : public platform::Behaviour {
public:
    static constexpr int kMinObjects = 1, kMaxObjects = 100; // the designer's range

    OrbitSpawner() : platform::Behaviour("OrbitSpawner") {}

    platform::SceneObject* objectToSpawn = nullptr; // the template
    int numberOfObjects = 6;
    float radius = 3.0f;
    float orbitSpeed = 1.0f; // radians per second
    bool rotateClockwise = false;

    std::vector<platform::SceneObject*> orbitObjects;
    std::vector<float> angles; // radians, one per copy, kept within 0..2 pi

    void start() override;
    void update() override;
};

} // namespace fw
