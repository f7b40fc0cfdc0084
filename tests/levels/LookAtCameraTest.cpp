#include "levels/LookAtCamera.h"
#include "platform/render/Render.h"
#include "support/PresentationScene.h"

namespace fw {

class LookAtCameraTest : public test::PresentationScene {
protected:
    Camera* mainCamera = nullptr;
    void SetUp() override {
        SceneObject& cam = scene().createObject("MainCamera");
        cam.setTag("MainCamera");
        cam.setPosition({0, 0, 10});
        mainCamera = &cam.addComponent<Camera>();
    }
    SceneObject& billboard(bool onlyOnAwake, Camera* camera = nullptr) {
        SceneObject& o = hidden("Sign");
        auto& look = o.addComponent<LookAtCamera>();
        look.lookOnlyOnAwake = onlyOnAwake;
        look.lookAtCamera = camera;
        o.setActive(true);
        return o;
    }
};

TEST_F(LookAtCameraTest, FollowsTheMainCameraEveryFrame) {
    SceneObject& sign = billboard(false);
    engine.frame(test::kFrame);
    test::expectNear(sign.forward(), {0, 0, 1});
    mainCamera->object().setPosition({10, 0, 0});
    engine.frame(test::kFrame);
    test::expectNear(sign.forward(), {1, 0, 0});
    test::expectNear(sign.up(), {0, 1, 0});
}

TEST_F(LookAtCameraTest, OnlyOnAwakeTurnsOnceAndTheSceneCanTurnItAgain) {
    SceneObject& sign = billboard(true);
    engine.frame(test::kFrame);
    mainCamera->object().setPosition({-10, 0, 0});
    engine.frame(test::kFrame);
    test::expectNear(sign.forward(), {0, 0, 1});
    sign.getComponent<LookAtCamera>()->call("LookCam");
    test::expectNear(sign.forward(), {-1, 0, 0});
}

TEST_F(LookAtCameraTest, ASetCameraIsFacedInsteadOfTheMainOne) {
    SceneObject& other = scene().createObject("Other");
    other.setPosition({0, 0, -10});
    SceneObject& sign = billboard(false, &other.addComponent<Camera>());
    engine.frame(test::kFrame);
    test::expectNear(sign.forward(), {0, 0, -1});
}

TEST_F(LookAtCameraTest, WithNoCameraAnywhereItWarnsAndStaysAsItIs) {
    engine.destroy(mainCamera->object());
    engine.frame(test::kFrame);
    SceneObject& sign = billboard(false);
    engine.frame(test::kFrame);
    EXPECT_TRUE(logged("LookAtCamera on Sign found no camera to face"));
    EXPECT_EQ(sign.rotation(), Quat::identity());
}

} // namespace fw
