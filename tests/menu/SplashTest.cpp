/*
 * Runs the start-up components in an engine that moves only when a test calls frame, so each
 * result can be tied to an exact frame. For the splash, createSplash registers a scene builder and
 * asks for the load, the next frame builds the scene, and framesToMenu then steps until the splash
 * asks for scene 1. That request is carried out one frame later, which is when menuLoads goes up.
 * The remaining tests put a single component into the scene that is already active and step one or
 * two frames.
 */
#include "menu/DontDestroyOnLoad.h"
#include "menu/FPSLimiter.h"
#include "menu/SceneLoad.h"
#include "menu/SplashManager.h"
#include "platform/engine/Engine.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Widgets.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

namespace fw {
using test::kFrame;

class SplashTest : public test::EngineTest {
protected:
    int menuLoads = 0;
    SplashManager* splash = nullptr;
    platform::Image* image = nullptr;

    void SetUp() override {
        engine.scenes().registerScene(1, "MainMenu", [this](platform::Scene&) { ++menuLoads; });
    }
    void createSplash(float waitTime, bool coolingDown, bool withImage = true) {
        // The builder runs on a later frame, when createSplash has already returned, so the
        // arguments are captured by copy. The splash and image pointers are set only once it has
        // run.
        engine.scenes().registerScene(0, "Splash", [=, this](platform::Scene& s) {
            platform::SceneObject& o = s.createObject("Splash");
            splash = &o.addComponent<SplashManager>();
            splash->waitTime = waitTime;
            splash->coolingDown = coolingDown;
            if (withImage) {
                image = &s.createObject("Progress", &o).addComponent<platform::Image>();
                image->setFillAmount(0.0f);
                splash->cooldown = image;
            }
        });
        engine.scenes().loadScene(0);
    }
    // Frames until scene 1 is asked for, with the fill seen on that frame.
    int framesToMenu(float& fillOnThatFrame, int limit, double frameSeconds = kFrame) {
        // The pending check comes after the frame, so the splash's own load, still waiting when
        // createSplash returns, is not mistaken for the menu's.
        for (int frame = 1; frame <= limit; ++frame) {
            engine.frame(frameSeconds);
            if (engine.scenes().loadPending()) {
                // Without an image there is no fill to read, so the manager's own progress stands
                // in for it.
                fillOnThatFrame = image ? image->fillAmount() : static_cast<float>(splash->progress());
                return frame;
            }
        }
        // Minus one means the limit ran out with no load asked for.
        return -1;
    }
};

TEST_F(SplashTest, TheImageFillsInTenTimesTheWaitAndTheMenuLoadsOnTheFrameItIsFull) {
    createSplash(0.5f, true);
    float fill = 0;
    // 5 s of 1/60 s frames; the splash loads at the start of the first and fills in it already.
    EXPECT_EQ(framesToMenu(fill, 400), 300);
    EXPECT_EQ(fill, 1.0f);
    engine.frame(kFrame);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
}

// 10 x waitTime at any frame rate: the menu is asked for on the first frame
// whose clock reaches 5 s, never a frame later.
TEST_F(SplashTest, TheMenuLoadsOnTheFrameTheWaitIsOverAtAnyFrameRate) {
    struct Case {
        double frameSeconds;
        int frames;
    };
    // Each row multiplies out to 5 s, such as 0.04 x 125. Steps like 0.1 have no exact binary
    // form, so a clock that merely sums them can land just short of 5 and finish a frame late.
    for (const Case& c : {Case{0.05, 100}, Case{0.1, 50}, Case{0.02, 250}, Case{0.04, 125}, Case{0.25, 20}}) {
        SCOPED_TRACE(c.frameSeconds);
        createSplash(0.5f, true);
        // This frame already counts towards the fill, hence the c.frames - 1 below: for 0.25 s
        // frames, 1 here and 19 in framesToMenu.
        engine.frame(c.frameSeconds); // the load; the splash fills from this frame on
        float fill = 0;
        EXPECT_EQ(framesToMenu(fill, 1000, c.frameSeconds), c.frames - 1);
        EXPECT_EQ(fill, 1.0f);
    }
}

TEST_F(SplashTest, NothingFillsWhileNotCoolingDown) {
    createSplash(0.5f, false);
    float fill = 0;
    // 600 frames are 10 s, twice what a wait of 0.5 needs when it is cooling down.
    EXPECT_EQ(framesToMenu(fill, 600), -1);
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(SplashTest, AWaitOfZeroOrAMissingImageStillReachesTheMenu) {
    createSplash(0.0f, true);
    float fill = 0;
    EXPECT_EQ(framesToMenu(fill, 5), 1) << "no wait fills at once instead of never";

    createSplash(0.1f, true, false);
    // The builder leaves image alone when withImage is false, so it would still point into the
    // scene being replaced. Clearing it also makes framesToMenu read progress.
    image = nullptr;
    engine.frame(kFrame); // the reload
    // A wait of 0.1 takes 1 s, or 60 frames; the tolerance of one allows for the reload frame,
    // which fills too.
    EXPECT_NEAR(framesToMenu(fill, 100), 60, 1);
}

TEST(SceneLoadTest, LoadsTheMenuOnItsFirstFrame) {
    test::TestEngine world;
    platform::Engine& engine = world.engine;
    int menuLoads = 0;
    engine.scenes().registerScene(1, "MainMenu", [&](platform::Scene&) { ++menuLoads; });
    engine.scenes().activeScene().createObject("Splash").addComponent<SceneLoad>();
    // The first frame lets the component ask for the menu and the second carries out the load.
    engine.frame(kFrame);
    engine.frame(kFrame);
    EXPECT_EQ(menuLoads, 1);
}

TEST(FPSLimiterTest, SetsTheCheapStartUpQuality) {
    test::TestEngine world;
    platform::Engine& engine = world.engine;
    engine.scenes().activeScene().createObject("Quality").addComponent<FPSLimiter>();
    engine.frame(kFrame);
    auto& q = engine.system<platform::QualitySettings>();
    EXPECT_EQ(q.targetFrameRate, 60);
    EXPECT_EQ(q.vSyncCount, 0);
    EXPECT_EQ(q.shadows, platform::ShadowQuality::Disable);
    EXPECT_EQ(q.shadowDistance, 0.0f);
    EXPECT_EQ(q.globalTextureMipmapLimit, 1);
    EXPECT_EQ(q.antiAliasing, 0);
    EXPECT_EQ(q.anisotropicFiltering, platform::AnisotropicFiltering::Disable);
    EXPECT_EQ(q.lodBias, 0.5f);
    EXPECT_EQ(q.unloadRequests(), 1);
}

TEST(DontDestroyOnLoadTest, ARootSurvivesSceneLoadsAndAChildIsRefused) {
    test::TestEngine world;
    platform::Engine& engine = world.engine;
    engine.scenes().registerScene(1, "MainMenu", [](platform::Scene& s) { s.createObject("Menu"); });
    platform::Scene& first = engine.scenes().activeScene();
    platform::SceneObject& keeper = first.createObject("Keeper");
    keeper.addComponent<DontDestroyOnLoad>();
    platform::SceneObject& child = first.createObject("Child", &keeper);
    // Nested sits two levels below Keeper, so its request is refused with a log line that names
    // it.
    platform::SceneObject& nested = first.createObject("Nested", &child);
    nested.addComponent<DontDestroyOnLoad>();
    // The components get a frame in the first scene before the load that would destroy its objects
    // is asked for.
    engine.frame(kFrame);
    engine.scenes().loadScene(1);
    engine.frame(kFrame);
    EXPECT_TRUE(keeper.isAlive());
    EXPECT_EQ(&keeper.scene(), &engine.scenes().persistentScene());
    EXPECT_TRUE(engine.log().contains("'Nested' is not a root object and cannot be kept across scene loads"));
}

} // namespace fw
