#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class Camera;

// Turns its object to face a camera: once on its first frame, or every frame.
class LookAtCamera : public Behaviour {
public:
    LookAtCamera();

    Camera* lookAtCamera = nullptr; // unset: the scene's main camera
    bool lookOnlyOnAwake = false;

    void start() override;
    void update() override;

    void LookCam();
};

} // namespace fw
