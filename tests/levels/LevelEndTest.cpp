/*
 * Activates end-of-level objects and checks what they hide. One script keeps a routine that looks
 * at a controller frame by frame, hides it while it is shown and ends as soon as it finds it
 * hidden; its log lines, paired with frame numbers, are the evidence. The other two scripts hide a
 * single object on each activation and keep nothing running.
 */
#include "LevelsScene.h"
#include "levels/LevelComplete.h"
#include "levels/LevelEnd6.h"
#include "levels/levelendscene.h"

#include <gtest/gtest.h>

namespace fw {
using test::LevelsScene;

namespace {
const std::string kActive = "Controller is active...";
const std::string kStopping = "Controller is now inactive. Stopping.";

// The log as "<frame> <text>" lines.
std::vector<std::string> lines(platform::Engine& engine) {
    // The frame number is part of the line, so a comparison checks the timing as well as the text
    // and the order.
    std::vector<std::string> out;
    for (const platform::LogEntry& e : engine.log().entries()) {
        out.push_back(std::to_string(e.frame) + " " + e.text);
    }
    return out;
}
std::string at(int64_t frame, const std::string& text) {
    return std::to_string(frame) + " " + text;
}
} // namespace

class LevelEndSceneTest : public ::testing::Test {
protected:
    // Must stay the first member: the ones below are initialised in order of declaration and are
    // made from it.
    LevelsScene s;
    platform::SceneObject& endScene = s.root;
    platform::SceneObject* hud = s("HUD", true);
    platform::SceneObject* controller = s("Controller", true, hud);
    levelendscene& check = endScene.addComponent<levelendscene>();

    void SetUp() override {
        check.contrller = controller;
        // Ten frames pass before the end scene is shown, so what is logged on activation carries
        // frame 10 and the next step frame 11.
        s.frames(10);
    }
};

TEST_F(LevelEndSceneTest, AShownControllerIsHiddenOnTheFrameOfActivationAndTheCheckEndsOnTheNext) {
    endScene.setActive(true);
    EXPECT_FALSE(controller->activeSelf());
    // The routine is still alive although the controller is already hidden, because it takes
    // another look on the next frame before it ends.
    EXPECT_TRUE(check.isRunning(check.checkRoutine));
    s.frames(1);
    EXPECT_EQ(lines(s.engine), (std::vector<std::string>{at(10, kActive), at(11, kStopping)}));
    EXPECT_FALSE(check.isRunning(check.checkRoutine));
}

TEST_F(LevelEndSceneTest, AControllerShownAgainIsHiddenAgainEveryFrame) {
    endScene.setActive(true);
    s.frames(1);
    s.engine.log().clear();
    // A second showing: something switches the controller back on for two frames.
    endScene.setActive(false);
    controller->setActive(true);
    endScene.setActive(true);
    // Activation at frame 11 has just hidden the controller. Showing it again here and once more
    // after frame 12 gives the routine something to hide at 12 and 13, so it ends at 14.
    controller->setActive(true);
    s.frames(1);
    EXPECT_FALSE(controller->activeSelf());
    controller->setActive(true);
    s.frames(2);
    EXPECT_EQ(lines(s.engine), (std::vector<std::string>{at(11, kActive), at(12, kActive), at(13, kActive),
                                                         at(14, kStopping)}));
}

TEST_F(LevelEndSceneTest, TheControllersOwnFlagDecidesWhateverItsParents) {
    hud->setActive(false);
    endScene.setActive(true);
    EXPECT_FALSE(controller->activeSelf()) << "active by its own flag under a hidden HUD";
    s.engine.log().clear();
    // No frame runs between the two showings, so the second one also logs at frame 10 and ends at
    // once.
    endScene.setActive(false);
    endScene.setActive(true);
    EXPECT_EQ(lines(s.engine), (std::vector<std::string>{at(10, kStopping)}))
        << "already hidden: nothing to do";
    check.contrller = nullptr;
    s.engine.log().clear();
    endScene.setActive(false);
    endScene.setActive(true);
    EXPECT_EQ(lines(s.engine), (std::vector<std::string>{at(10, kStopping)}))
        << "an empty reference counts as hidden";
}

TEST_F(LevelEndSceneTest, HidingTheEndSceneStopsTheCheck) {
    endScene.setActive(true);
    endScene.setActive(false);
    // The routine was stopped before its look at frame 11, so nothing hides the controller again
    // and no stopping line is logged.
    controller->setActive(true);
    s.frames(3);
    EXPECT_TRUE(controller->activeSelf());
    EXPECT_EQ(lines(s.engine), (std::vector<std::string>{at(10, kActive)}));
}

TEST(LevelCompleteTest, TheLevelObjectsAndTheSeedsAreHiddenOnEveryShowing) {
    LevelsScene s;
    auto& complete = s.root.addComponent<LevelComplete>();
    complete.Levels = s("Levels", true);
    auto& end6 = s.root.addComponent<LevelEnd6>();
    end6.seeds = s("seeds", true);
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        s.root.setActive(true);
        EXPECT_FALSE(s.on("Levels"));
        EXPECT_FALSE(s.on("seeds"));
        s.root.setActive(false);
        // Both are put back on so that the second showing has something to hide, and so that the
        // last part can tell ignored references from earlier work.
        s("Levels")->setActive(true);
        s("seeds")->setActive(true);
    }
    complete.Levels = nullptr;
    end6.seeds = nullptr;
    s.root.setActive(true);
    EXPECT_TRUE(s.on("Levels")) << "empty references are ignored";
}

} // namespace fw
