/*
 * Gives a list of cameras to an adjuster on a hidden object, activates it and runs one frame, then
 * reads the cameras' far planes. The outcome depends on the device's memory, which has to be set
 * before that frame, and on whether a camera is enabled.
 */
#include "levels/CameraDistanceAdjuster.h"
#include "platform/device/Device.h"
#include "platform/render/Render.h"
#include "support/PresentationScene.h"

namespace fw {

class CameraDistanceAdjusterTest : public test::PresentationScene {};

TEST_F(CameraDistanceAdjusterTest, DevicesWithUpTo4096MBGetTheShortViewOnTheirEnabledCameras) {
    struct Case {
        int memoryMB;
        float enabledFar;
    };
    // 4096 and 4097 sit on either side of the limit. The expected 1000 is the plane an untouched
    // camera has.
    for (const Case& c :
         {Case{1024, 120.0f}, Case{4096, 120.0f}, Case{4097, 1000.0f}, Case{16384, 1000.0f}}) {
        SCOPED_TRACE(c.memoryMB);
        engine.system<platform::Device>().memoryMB = c.memoryMB;
        auto& onCamera = scene().createObject("Gameplay").addComponent<platform::Camera>();
        auto& offCamera = scene().createObject("Intro").addComponent<platform::Camera>();
        offCamera.setEnabled(false);
        platform::SceneObject& holder = hidden("Adjuster");
        // The empty entry in the middle shows that the list is still worked through to its end.
        holder.addComponent<CameraDistanceAdjuster>().cameras = {&onCamera, nullptr, &offCamera};
        holder.setActive(true);
        engine.frame(test::kFrame);
        EXPECT_EQ(onCamera.farClipPlane, c.enabledFar);
        EXPECT_EQ(offCamera.farClipPlane, 1000.0f) << "a disabled camera keeps its view";
    }
}

TEST_F(CameraDistanceAdjusterTest, ActsOnceOnItsFirstFrame) {
    engine.system<platform::Device>().memoryMB = 2048;
    auto& camera = scene().createObject("Gameplay").addComponent<platform::Camera>();
    platform::SceneObject& holder = hidden("Adjuster");
    holder.addComponent<CameraDistanceAdjuster>().cameras = {&camera};
    holder.setActive(true);
    engine.frame(test::kFrame);
    // 500 is neither 120 nor 1000, so a second adjustment after the object comes back would show.
    camera.farClipPlane = 500.0f;
    holder.setActive(false);
    holder.setActive(true);
    engine.frame(test::kFrame);
    EXPECT_EQ(camera.farClipPlane, 500.0f);
}

} // namespace fw
