// What the window must show, checked by what a player would see rather than by
// golden images: a small yard (ground, a field being worked, a tractor followed
// by the camera) rendered in a real window and read back.
#include "WindowFixture.h"

#ifdef FIELDWORK_WINDOW

#include "farming/MudArea.h"
#include "farming/MudAreaTracker.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Render.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/MobileInput.h"
#include "platform/vehicle/VehicleController.h"

#include <cmath>

namespace fw::test {
namespace {

// Builds a small scene, opens it through the window fixture and lets a few frames run, after which
// each test changes game state or sends keys and mouse events, steps, and reads back pixels, draw
// counts or component values. The Yard pointers are filled in while the scene is built and are how
// the tests reach its objects afterwards. A change is seen only after a step, so the tests
// measure, change, step and measure again. Later fixtures reuse the same yard, one without an
// audio device and one with helpers for the on-screen steering modes.
struct Yard {
    platform::SceneObject* tractor = nullptr;
    MudArea* mud = nullptr;
    platform::SceneObject* panel = nullptr;
    platform::Light* sun = nullptr;
    MudAreaTracker* tracker = nullptr;
};

class WindowRender : public WindowFixture {
protected:
    Yard yard;

    void SetUp() override {
        // The scene is only registered here; build runs through the callback and fills yard, so
        // yard must not be read before open has returned.
        open(
            [this](platform::SceneManager& scenes) {
                scenes.registerScene(0, "Yard", [this](platform::Scene& scene) { build(scene); });
            },
            640, 360);
        // A skip raised inside open returns only from open, so SetUp has to look for it itself
        // before it steps frames.
        if (IsSkipped()) {
            return;
        }
        // Several tests call onScreen or read pixels before any step of their own, so frames must
        // already have been drawn when a test body starts.
        step(3);
    }

    void build(platform::Scene& scene) {
        platform::SceneObject& ground = scene.createObject("Ground");
        ground.addComponent<platform::Renderer>().mesh = "ground";
        // Centre at -0.5 with height 1 puts the top face at y = 0, the height at which the field
        // lies and the tractor stands.
        ground.addComponent<platform::BoxCollider>(platform::Vec3{0, -0.5f, 0}, platform::Vec3{400, 1, 400},
                                                   false);

        platform::SceneObject& field = scene.createObject("Field");
        field.setPosition({0, 0, 12});
        field.addComponent<platform::Renderer>().mesh = "mud";
        // With the field at z = 12 this box spans x from -10 to 10 and z from 2 to 22; the spots
        // the mud test samples lie inside it.
        field.addComponent<platform::BoxCollider>(platform::Vec3{0, -0.5f, 0}, platform::Vec3{20, 1, 20},
                                                  false);
        yard.mud = &field.addComponent<MudArea>();
        yard.mud->gridSizeX = yard.mud->gridSizeZ = 20;

        // A field whose worked ground is a texture over its unit square.
        platform::SceneObject& tracked = scene.createObject("TrackedField");
        tracked.setPosition({-3.5f, 0, -2.5f});
        // Scaled to 3 with a resolution of 4, a texel is 3 / 4 = 0.75 m wide. Around x = -3.5 the
        // square runs from -5 to -2, clear of the tractor's box, whose side is at -1.2. Moving or
        // scaling this object shifts the texels that the tracker test picks by hand.
        tracked.setLocalScale({3, 1, 3});
        tracked.addComponent<platform::Renderer>().mesh = "field";
        yard.tracker = &tracked.addComponent<MudAreaTracker>();
        yard.tracker->resolution = 4;

        platform::SceneObject& tractor = scene.createObject("Tractor");
        tractor.addComponent<platform::Renderer>().mesh = "tractor";
        // Centre 1.25 with height 2.5 rests the box's underside exactly on the ground, so the
        // tractor does not start by dropping or being pushed out.
        tractor.addComponent<platform::BoxCollider>(platform::Vec3{0, 1.25f, 0},
                                                    platform::Vec3{2.4f, 2.5f, 4}, false);
        tractor.addComponent<platform::Rigidbody>();
        tractor.addComponent<platform::VehicleController>();
        yard.tractor = &tractor;

        platform::SceneObject& camera = scene.createObject("Camera");
        camera.setTag("MainCamera");
        camera.addComponent<platform::Camera>();
        auto& follow = camera.addComponent<platform::VehicleCamera>();
        follow.target = &tractor;

        platform::SceneObject& sun = scene.createObject("Sun");
        yard.sun = &sun.addComponent<platform::Light>();

        platform::SceneObject& panel = scene.createObject("GaragePanel");
        platform::SceneObject& buy = scene.createObject("BuyButton", &panel);
        buy.addComponent<platform::Button>();
        scene.createObject("Label", &buy).addComponent<platform::Text>().text = "Buy";
        // Hidden by default so the button does not cover the view in the tests that sample the
        // world; the tests that need it switch it on through yard.panel.
        panel.setActive(false);
        yard.panel = &panel;
    }

    // Where a world point lands in the window, in pixels.
    std::pair<int, int> onScreen(const platform::Vec3& p) const {
        // These are the matrices of the last frame drawn, so a point found here fits the picture
        // only until the camera moves; ask again after driving.
        const window::DrawList& list = session->frontEnd().drawList();
        // Dividing by clip[3] gives -1 to 1 across the view, which is then scaled to the window: x
        // = 0 becomes (0 + 1) * 0.5 * 640 = 320. The point has to lie in front of the camera for
        // the result to mean anything.
        auto clip = (list.projection * list.view).project(p);
        float x = (clip[0] / clip[3] + 1) * 0.5f * static_cast<float>(session->width());
        // Flipped because pixel rows count down from the top: 1 in clip space is row 0, and -1 is
        // the window's full height.
        float y = (1 - (clip[1] / clip[3] + 1) * 0.5f) * static_cast<float>(session->height());
        return {static_cast<int>(x), static_cast<int>(y)};
    }
};

TEST_F(WindowRender, TheDrivenTractorStandsOutFromTheGroundAtTheCentreOfTheView) {
    auto [tx, ty] = onScreen(yard.tractor->position() + platform::Vec3{0, 1.2f, 0});
    // A tenth of 640 allows 64 pixels either side of column 320.
    EXPECT_NEAR(tx, session->width() / 2, session->width() / 10) << "the chase camera keeps it in the middle";
    const std::array<double, 3> tractor = colour(tx, ty, 6);
    const std::array<double, 3> ground = colour(session->width() / 2, session->height() - 12, 6);
    // Summed channel by channel, so two colours of equal brightness but different hue still count
    // as apart.
    const double apart = std::fabs(tractor[0] - ground[0]) + std::fabs(tractor[1] - ground[1]) +
                         std::fabs(tractor[2] - ground[2]);
    EXPECT_GT(apart, 40.0) << "the tractor's colours stand apart from the grass";
    save("yard");
}

TEST_F(WindowRender, AWorkedCellDarkensItsSpotAsSoonAsItIsCovered) {
    const platform::Vec3 spot{-6.5f, 0, 6.5f}; // beside the tractor, in its view
    auto [x, y] = onScreen(spot);
    const double before = brightness(x, y, 3);
    // A wheel's contact covers the cell under it, and its neighbours.
    for (float dx : {-1.0f, 0.0f, 1.0f}) {
        // Nine marks a metre apart, x from -7.5 to -5.5 and z from 5.5 to 7.5, so the sampled
        // pixels lie well within the covered patch and not on its edge.
        for (float dz : {-1.0f, 0.0f, 1.0f}) {
            yard.mud->MarkCovered(spot + platform::Vec3{dx, 0, dz});
        }
    }
    step();
    const double after = brightness(x, y, 3);
    EXPECT_LT(after, before - 15.0) << "before " << before << ", after " << after;
    // An untouched part of the same field keeps its colour.
    auto [fx, fy] = onScreen({-8.5f, 0, 14.5f});
    // This point is 7 m beyond the nearest mark. It is compared with the brightness of the other
    // spot before marking, which relies on untouched mud looking alike in both places; the
    // tolerance of 8 is smaller than the drop of 15 asked for above, so a darkened cell cannot
    // pass as untouched.
    EXPECT_NEAR(brightness(fx, fy, 3), before, 8.0);
}

TEST_F(WindowRender, ATrackersTextureDarkensWhereItWasMarked) {
    // Texels of 0.75 m: one marked, its neighbour toward the tractor not.
    const platform::Vec3 marked{-3.1f, 0, -2.1f};
    auto [x, y] = onScreen(marked);
    const double before = brightness(x, y, 2);
    yard.tracker->MarkPosition(marked);
    step();
    EXPECT_LT(brightness(x, y, 2), before - 15.0);
    // 2.8 m from the corner on both axes, and 2.8 / 0.75 = 3.73 gives texel 3, the diagonal
    // neighbour of the marked one.
    auto [cx, cy] = onScreen({-2.2f, 0, -1.2f});
    EXPECT_NEAR(brightness(cx, cy, 2), before, 8.0) << "a texel away the field is as it was";
}

TEST_F(WindowRender, NightIsDarkerThanDay) {
    const double day = brightness(session->width() / 2, session->height() / 2, session->height() / 2);
    // Uses the engine's render settings if it already has them and adds them otherwise, so the
    // values below land on the one instance found by type.
    auto& render = game->engine().findSystem<platform::RenderSettings>()
                       ? *game->engine().findSystem<platform::RenderSettings>()
                       : game->engine().addSystem<platform::RenderSettings>();
    render.skybox.name = "NightSky";
    render.ambientLight = {0.1f, 0.1f, 0.15f, 1};
    render.fog = true;
    render.fogColor = {0.05f, 0.05f, 0.1f, 1};
    render.fogDensity = 0.02f;
    yard.sun->intensity = 0.35f;
    step();
    const double night = brightness(session->width() / 2, session->height() / 2, session->height() / 2);
    // A ratio rather than a fixed step, so it holds whatever the day's level: a day of 100 needs a
    // night below 60.
    EXPECT_LT(night, day * 0.6) << "day " << day << ", night " << night;
}

// A world that stays the same from frame to frame is kept as a picture and
// copied to the screen after (the renderer draws nothing of the world then):
// the copy shows what drawing the world showed, and a change of light shows
// in the very next frame.
TEST_F(WindowRender, AStillWorldIsCopiedAsItWasDrawnAndAChangeShowsAtOnce) {
    // A sliding window of the last three pictures, oldest first.
    std::vector<std::vector<uint8_t>> last;
    bool copied = false;
    for (int frame = 0; frame < 900 && !copied; ++frame) {
        step();
        last.push_back(pixels());
        if (last.size() > 3) {
            last.erase(last.begin());
        }
        // One draw call is allowed because the interface may still be drawn over the copied world.
        // Three pictures are required so that last[0] is a frame from before the copy. The loop
        // ends at the first frame that meets both, and 900 frames is only the limit for giving up.
        copied = session->renderer().lastDrawCalls() <= 1 && last.size() == 3;
    }
    ASSERT_TRUE(copied) << "the yard at rest keeps its world";
    EXPECT_TRUE(last[2] == last[0]) << "the copy is the picture drawn two frames before, of the same world";

    const double before = brightness(session->width() / 2, session->height() / 2, session->height() / 2);
    yard.sun->intensity = 0.2f;
    step();
    // Checked before brightness is called, since reading the picture draws the frame again and
    // would replace the count.
    EXPECT_GT(session->renderer().lastDrawCalls(), 1) << "a changed world is drawn again";
    const double after = brightness(session->width() / 2, session->height() / 2, session->height() / 2);
    EXPECT_LT(after, before - 5.0) << "before " << before << ", after " << after;
}

// While the interface stands still over a still world too, the whole screen is
// kept and copied (nothing is drawn: each picture read draws the frame again);
// a panel that opens shows in the very next frame, over the kept world.
TEST_F(WindowRender, AStillScreenIsCopiedAndAPanelThatOpensShowsAtOnce) {
    std::vector<uint8_t> drawn, kept;
    for (int frame = 0; frame < 900 && kept.empty(); ++frame) {
        step();
        std::vector<uint8_t> picture = pixels();
        // The count is read after pixels(), so it belongs to the very picture just taken. Every
        // drawn frame overwrites drawn, and the first frame without draw calls fills kept and ends
        // the loop, which makes the two pictures neighbours in time.
        if (session->renderer().lastDrawCalls() > 0) {
            drawn = std::move(picture);
        } else {
            kept = std::move(picture);
        }
    }
    ASSERT_FALSE(kept.empty()) << "the yard at rest keeps its screen";
    EXPECT_TRUE(kept == drawn) << "the copy is the picture last drawn";

    yard.panel->setActive(true);
    step();
    // Exactly one: zero would mean the old screen was copied and the panel missed, more would mean
    // the world was drawn again.
    EXPECT_EQ(session->renderer().lastDrawCalls(), 1) << "the interface drawn again, over the kept world";
    const window::DrawnButton* buy = button("Buy");
    ASSERT_NE(buy, nullptr);
    const int x = static_cast<int>(buy->rect.centreX()), y = static_cast<int>(buy->rect.centreY());
    std::vector<uint8_t> shown = pixels();
    int changed = 0;
    for (int dx = -20; dx <= 20; ++dx) {
        // Four bytes per pixel, rows from the top: for x = 320, y = 180 and dx = 0 the offset is
        // (180 * 640 + 320) * 4 = 462080. Only the first three bytes are compared.
        const size_t at = static_cast<size_t>((y * session->width() + x + dx) * 4);
        changed += shown[at] != kept[at] || shown[at + 1] != kept[at + 1] || shown[at + 2] != kept[at + 2];
    }
    // 41 pixels are looked at along the button's middle row, so more than 20 means at least half
    // of them changed.
    EXPECT_GT(changed, 20) << "the button shows where it says it was drawn";
}

TEST_F(WindowRender, APanelShowsItsButtonLabelsWhereItSaysItDrewThem) {
    yard.panel->setActive(true);
    step();
    const window::DrawnButton* buy = button("Buy");
    ASSERT_NE(buy, nullptr);
    // The label's letters are white on the button's face: the middle row of the
    // button holds white pixels, the button's corner does not.
    std::vector<uint8_t> image = pixels();
    auto white = [&](int x, int y) {
        const uint8_t* p = &image[static_cast<size_t>((y * session->width() + x) * 4)];
        return p[0] > 200 && p[1] > 200 && p[2] > 200;
    };
    int whiteInLabel = 0;
    const int row = static_cast<int>(buy->rect.centreY());
    for (int x = static_cast<int>(buy->rect.x); x < static_cast<int>(buy->rect.x + buy->rect.w); ++x) {
        // Nine rows around the middle are scanned, so the count does not hang on how the letters
        // fall on a single row.
        for (int dy = -4; dy <= 4; ++dy) {
            whiteInLabel += white(x, row + dy);
        }
    }
    EXPECT_GT(whiteInLabel, 10);
    EXPECT_FALSE(white(static_cast<int>(buy->rect.x) + 12, static_cast<int>(buy->rect.y) + 6));
    // Hover lightens the face, as on a phone's pressed-state button.
    // The mouse first away from the button: the display's pointer may rest anywhere.
    mouse(SDL_MOUSEMOTION, 1, 1);
    step();
    // The same point is sampled before and after the hover, near the corner and away from the
    // label, so only a change of the face itself can move the result.
    const double idle = brightness(static_cast<int>(buy->rect.x) + 14, static_cast<int>(buy->rect.y) + 10, 3);
    mouse(SDL_MOUSEMOTION, buy->rect.x + 14, buy->rect.y + 10);
    step();
    EXPECT_GT(brightness(static_cast<int>(buy->rect.x) + 14, static_cast<int>(buy->rect.y) + 10, 3),
              idle + 5);
}

TEST_F(WindowRender, KeysDriveTheTractorAndTheCameraFollows) {
    const platform::Vec3 start = yard.tractor->position();
    key(SDLK_UP, true);
    step(60);
    key(SDLK_UP, false);
    // One more frame lets the key release take effect before the position is taken as the start of
    // the turn.
    step();
    const platform::Vec3 moved = yard.tractor->position();
    EXPECT_GT(moved.z - start.z, 2.0f) << "forward is +Z";
    key(SDLK_RIGHT, true);
    // Steering needs the tractor to be moving, and driving with W here, after the up arrow above,
    // covers both keys.
    key(SDLK_w, true);
    step(60);
    key(SDLK_RIGHT, false);
    key(SDLK_w, false);
    step();
    EXPECT_GT(yard.tractor->position().x, moved.x + 0.5f) << "right turns toward +X";
    // With the keys released, the camera gets 30 frames to catch up with the turn before the
    // tractor's place on screen is checked.
    step(30);
    auto [tx, ty] = onScreen(yard.tractor->position() + platform::Vec3{0, 1.2f, 0});
    EXPECT_NEAR(tx, session->width() / 2, session->width() / 8);
}

class WindowWithoutSound : public WindowRender {
protected:
    void SetUp() override {
        // Must be set before the base SetUp, because the window is opened in there.
        audioDriver = "no-such-audio-driver";
        WindowRender::SetUp();
    }
};

TEST_F(WindowWithoutSound, NoAudioDeviceIsSilenceNotAnError) {
    EXPECT_FALSE(session->sound().open());
    const platform::Vec3 start = yard.tractor->position();
    key(SDLK_UP, true);
    EXPECT_TRUE(step(30));
    key(SDLK_UP, false);
    EXPECT_GT(yard.tractor->position().z, start.z) << "the game plays on";
}

TEST_F(WindowRender, TheEngineNoteFollowsTheDrivenTractorsSpeed) {
    ASSERT_TRUE(session->sound().open()) << "SDL's dummy driver is a device";
    EXPECT_FLOAT_EQ(session->sound().mix().engineSpeed.load(), 0.0f);
    key(SDLK_UP, true);
    step(40);
    const float speed = yard.tractor->getComponent<platform::VehicleController>()->speed();
    EXPECT_GT(speed, 1.0f);
    // Compared while the key is still held and with no step after reading the speed, so both
    // values come from the same frame; another step in between would let them drift apart.
    EXPECT_FLOAT_EQ(session->sound().mix().engineSpeed.load(), speed);
    key(SDLK_UP, false);
}

class WindowSteering : public WindowRender {
protected:
    platform::VehicleController& controller() {
        return *yard.tractor->getComponent<platform::VehicleController>();
    }

    // Switches the on-screen controls, adding the input system if the engine has none. Two frames
    // follow because button() finds only what has been drawn, and the controls of the new mode
    // must be there when the test asks for them.
    void useSteering(platform::MobileInputMode mode) {
        platform::Engine& engine = game->engine();
        auto* input = engine.findSystem<platform::MobileInput>();
        if (!input) {
            input = &engine.addSystem<platform::MobileInput>();
        }
        input->setMode(mode);
        step(2);
    }

    // Moves to the centre before pressing, so the press lands on the control, then drags sideways
    // by dx if it is not zero. The button stays down: the caller has to send the release.
    void holdMouse(const window::Rect& r, float dx = 0) {
        mouse(SDL_MOUSEMOTION, r.centreX(), r.centreY());
        mouse(SDL_MOUSEBUTTONDOWN, r.centreX(), r.centreY());
        if (dx != 0) {
            mouse(SDL_MOUSEMOTION, r.centreX() + dx, r.centreY());
        }
    }
};

TEST_F(WindowSteering, TouchButtonsDriveWhileTheMouseHoldsThem) {
    useSteering(platform::MobileInputMode::TouchScreen);
    ASSERT_NE(button(">"), nullptr);
    ASSERT_EQ(button("wheel"), nullptr);
    // The rectangle is copied, not kept by pointer, because it is used after further frames have
    // been drawn.
    const window::Rect gas = button("G")->rect;
    holdMouse(gas);
    step(30);
    EXPECT_FLOAT_EQ(controller().throttleInput, 1.0f);
    EXPECT_GT(controller().speed(), 1.0f);
    mouse(SDL_MOUSEBUTTONUP, gas.centreX(), gas.centreY());
    step();
    EXPECT_FLOAT_EQ(controller().throttleInput, 0.0f);
    // Held, then dragged off the button: a finger sliding off lets go.
    const window::Rect right = button(">")->rect;
    holdMouse(right);
    step();
    EXPECT_FLOAT_EQ(controller().steerInput, 1.0f);
    // Straight up to 40 pixels above the button's top edge with the mouse button still down, so
    // steering falls to zero from leaving the button and not from a release.
    mouse(SDL_MOUSEMOTION, right.centreX(), right.y - 40);
    step();
    EXPECT_FLOAT_EQ(controller().steerInput, 0.0f);
    mouse(SDL_MOUSEBUTTONUP, right.centreX(), right.y - 40);
}

TEST_F(WindowSteering, TheWheelTurnsAsFarAsItIsDraggedAndSpringsBack) {
    useSteering(platform::MobileInputMode::SteeringWheel);
    const window::Rect wheel = button("wheel")->rect;
    // Measured from the centre, a quarter of the width is half the way to the rim, hence a steer
    // of 0.5.
    holdMouse(wheel, wheel.w * 0.25f);
    step();
    EXPECT_NEAR(controller().steerInput, 0.5f, 0.05f) << "a quarter of the wheel's width is half a turn";
    // 50 pixels beyond the left edge would be more than full lock, so this also shows the value
    // being held at -1.
    mouse(SDL_MOUSEMOTION, wheel.x - 50, wheel.centreY());
    step();
    EXPECT_FLOAT_EQ(controller().steerInput, -1.0f) << "past the rim is full lock";
    mouse(SDL_MOUSEBUTTONUP, wheel.x - 50, wheel.centreY());
    step();
    // After one frame the wheel need only have begun to return; the full way back to zero is given
    // the next 60.
    EXPECT_GT(controller().steerInput, -1.0f);
    step(60);
    EXPECT_FLOAT_EQ(controller().steerInput, 0.0f);
}

TEST_F(WindowSteering, TiltLeansWhileAKeyIsHeldAndLevelsOut) {
    useSteering(platform::MobileInputMode::Gyro);
    key(SDLK_d, true);
    // Six frames catch the tilt on its way up, between 0.05 and 0.5; the steps after it check that
    // it settles exactly on 1, and on 0 once the key is let go.
    step(6);
    const float leaning = controller().steerInput;
    EXPECT_GT(leaning, 0.05f);
    EXPECT_LT(leaning, 0.5f) << "a device tilts, it does not jump";
    step(60);
    EXPECT_FLOAT_EQ(controller().steerInput, 1.0f);
    key(SDLK_d, false);
    step(60);
    EXPECT_FLOAT_EQ(controller().steerInput, 0.0f);
}

} // namespace
} // namespace fw::test

#else

// Takes the suite's name in builds without FIELDWORK_WINDOW, so the test report shows a skip with
// its reason instead of no window tests at all.
TEST(WindowRender, NeedsTheWindowFrontEnd) {
    GTEST_SKIP() << "built without the window front end (SDL2, SDL2_ttf, epoxy, libpng): apt-get install "
                    "libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libepoxy-dev libpng-dev";
}

#endif
