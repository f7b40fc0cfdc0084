#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

#include <cstdint>

namespace fw {

namespace platform {
class Camera;
} // namespace platform

// Turns its object to face a camera: once on its first frame, or every frame.
class LookAtCamera : public platform::Behaviour {
public:
    LookAtCamera();

    platform::Camera* lookAtCamera = nullptr; // unset: the scene's main camera
    bool lookOnlyOnAwake = false;

    void start() override;
    void update() override;

    void LookCam();

private:
    // What the last turn faced (the camera and where it stood), from which
    // object (a copy starts afresh), and that object's world stamp after it.
    const platform::Camera* m_facedCamera = nullptr;
    const platform::SceneObject* m_facedFrom = nullptr;
    platform::Vec3 m_facedCameraAt;
    uint64_t m_facedOwnStamp = 0;
};

} // namespace fw
