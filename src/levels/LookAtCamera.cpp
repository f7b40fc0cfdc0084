#include "levels/LookAtCamera.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Render.h"

namespace fw {

LookAtCamera::LookAtCamera() : platform::Behaviour("LookAtCamera") {
    operation("LookCam", &LookAtCamera::LookCam);
}

void LookAtCamera::start() {
    if (!lookAtCamera) {
        // Looked up once; a main camera that appears later is not picked up.
        lookAtCamera = platform::Camera::main(engine());
        if (!lookAtCamera) {
            log().warning("LookAtCamera on " + object().name() + " found no camera to face");
        }
    }
    if (lookOnlyOnAwake) {
        LookCam();
    }
}

void LookAtCamera::update() {
    if (!lookOnlyOnAwake) {
        LookCam();
    }
}

// Facing again what it already faces would give the same rotation: the sign
// turns only when it moved, the camera's position moved (not its turn alone),
// or it is asked to face another camera.
void LookAtCamera::LookCam() {
    if (!lookAtCamera || !lookAtCamera->isAlive()) {
        return;
    }
    const platform::SceneObject& camera = lookAtCamera->object();
    const platform::Vec3 cameraAt = camera.position();
    if (lookAtCamera == m_facedCamera && &object() == m_facedFrom && bitIdentical(cameraAt, m_facedCameraAt) &&
        object().worldStamp() == m_facedOwnStamp) {
        return;
    }
    object().lookAt(cameraAt);
    m_facedCamera = lookAtCamera;
    m_facedFrom = &object();
    m_facedCameraAt = cameraAt;
    m_facedOwnStamp = object().worldStamp();
}

} // namespace fw
