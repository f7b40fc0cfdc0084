#pragma once

#include "platform/engine/Behaviour.h"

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
};

} // namespace fw
