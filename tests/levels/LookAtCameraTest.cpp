/*
 * Checks which way an object with LookAtCamera faces and when it turns. The fixture puts a tagged
 * main camera at (0, 0, 10) and builds signs at the origin, so each expected forward vector is the
 * unit direction from sign to camera. Tests move a camera or the sign, step a frame and read the
 * sign's axes.
 */
#include "levels/LookAtCamera.h"
#include "platform/render/Render.h"
#include "support/PresentationScene.h"

namespace fw {

class LookAtCameraTest : public test::PresentationScene {
protected:
    platform::Camera* mainCamera = nullptr;
    void SetUp() override {
        platform::SceneObject& cam = scene().createObject("MainCamera");
        cam.setTag("MainCamera");
        cam.setPosition({0, 0, 10});
        mainCamera = &cam.addComponent<platform::Camera>();
    }
    // Both fields are set while the sign is still inactive, so they are in place when activation
    // first runs the component. A null camera leaves it to find the main one.
    platform::SceneObject& billboard(bool onlyOnAwake, platform::Camera* camera = nullptr) {
        platform::SceneObject& o = hidden("Sign");
        auto& look = o.addComponent<LookAtCamera>();
        look.lookOnlyOnAwake = onlyOnAwake;
        look.lookAtCamera = camera;
        o.setActive(true);
        return o;
    }
};

TEST_F(LookAtCameraTest, FollowsTheMainCameraEveryFrame) {
    platform::SceneObject& sign = billboard(false);
    engine.frame(test::kFrame);
    test::expectNear(sign.forward(), {0, 0, 1});
    mainCamera->object().setPosition({10, 0, 0});
    engine.frame(test::kFrame);
    test::expectNear(sign.forward(), {1, 0, 0});
    test::expectNear(sign.up(), {0, 1, 0});
}

TEST_F(LookAtCameraTest, OnlyOnAwakeTurnsOnceAndTheSceneCanTurnItAgain) {
    platform::SceneObject& sign = billboard(true);
    engine.frame(test::kFrame);
    mainCamera->object().setPosition({-10, 0, 0});
    engine.frame(test::kFrame);
    test::expectNear(sign.forward(), {0, 0, 1});
    // The camera's move to (-10, 0, 0) left the sign facing +z; only this call by name turns it to
    // -x.
    sign.getComponent<LookAtCamera>()->call("LookCam");
    test::expectNear(sign.forward(), {-1, 0, 0});
}

// The sign keeps its rotation while nothing moves, and turns again when the
// camera moves, when the sign is carried (its parent moves) or when it is
// given another camera to face.
TEST_F(LookAtCameraTest, TurnsAgainWhenTheCameraOrTheSignMovesOrTheCameraChanges) {
    platform::SceneObject& cart = scene().createObject("Cart");
    platform::SceneObject& sign = billboard(false);
    sign.setParent(&cart);
    engine.frame(test::kFrame);
    test::expectNear(sign.forward(), {0, 0, 1});
    // Turning again toward an unmoved camera would give the same forward vector, so the stamp is
    // compared instead.
    const uint64_t still = sign.worldStamp();
    engine.frame(test::kFrame);
    EXPECT_EQ(sign.worldStamp(), still) << "nothing moved: the sign is not turned again";

    mainCamera->object().setPosition({10, 0, 0});
    engine.frame(test::kFrame);
    test::expectNear(sign.forward(), {1, 0, 0});
    // The cart carries the sign to (10, 0, 10) with the camera at (10, 0, 0), so forward becomes
    // -z.
    cart.setPosition({10, 0, 10});
    engine.frame(test::kFrame);
    test::expectNear(sign.forward(), {0, 0, -1});
    platform::SceneObject& other = scene().createObject("Other");
    // Seen from the sign at (10, 0, 10), this camera lies along -x.
    other.setPosition({0, 0, 10});
    sign.getComponent<LookAtCamera>()->lookAtCamera = &other.addComponent<platform::Camera>();
    engine.frame(test::kFrame);
    test::expectNear(sign.forward(), {-1, 0, 0});
}

TEST_F(LookAtCameraTest, ASetCameraIsFacedInsteadOfTheMainOne) {
    platform::SceneObject& other = scene().createObject("Other");
    // Opposite the main camera, so facing the wrong one would give +z.
    other.setPosition({0, 0, -10});
    platform::SceneObject& sign = billboard(false, &other.addComponent<platform::Camera>());
    engine.frame(test::kFrame);
    test::expectNear(sign.forward(), {0, 0, -1});
}

TEST_F(LookAtCameraTest, WithNoCameraAnywhereItWarnsAndStaysAsItIs) {
    engine.destroy(mainCamera->object());
    engine.frame(test::kFrame);
    platform::SceneObject& sign = billboard(false);
    engine.frame(test::kFrame);
    EXPECT_TRUE(logged("LookAtCamera on Sign found no camera to face"));
    EXPECT_EQ(sign.rotation(), platform::Quat::identity());
}

} // namespace fw
