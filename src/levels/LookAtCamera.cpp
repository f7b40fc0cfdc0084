/*
 * Settles on a camera in start, then turns the object toward it there or in each update, depending
 * on lookOnlyOnAwake.
 */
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

void LookAtCamera::LookCam() {
    // The camera may be destroyed while this pointer is still held.
    if (lookAtCamera && lookAtCamera->isAlive()) {
        object().lookAt(lookAtCamera->object().position());
    }
}

} // namespace fw
