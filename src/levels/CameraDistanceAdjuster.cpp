/*
 * At start, compares the device's memory with a limit and, at or below it, shortens the far clip
 * plane of each enabled camera listed.
 */
#include "levels/CameraDistanceAdjuster.h"

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/render/Render.h"

namespace fw {

void CameraDistanceAdjuster::start() {
    if (engine().system<platform::Device>().memoryMB > kLowMemoryMB) {
        return;
    }
    for (platform::Camera* camera : cameras) {
        if (camera && camera->enabled()) {
            camera->farClipPlane = kShortFarClip;
        }
    }
}

} // namespace fw
