/*
 * Plays the introductions of ten levels and checks which object is switched at which frame. A
 * script shows its shots in turn for the given delays, restarts an overlay with each, and in some
 * levels switches further objects when a certain shot begins. The scene double records the
 * switches, and each reading starts a new list, so tests discard what the set-up caused before
 * they compare. Its clock advances 0.02 s per frame, which makes 50 frames a second.
 */
#include "LevelsScene.h"
#include "levels/Level1.h"
#include "levels/Level10.h"
#include "levels/Level10StartSceneEnd.h"
#include "levels/Level2.h"
#include "levels/Level3.h"
#include "levels/Level4.h"
#include "levels/Level5.h"
#include "levels/Level6.h"
#include "levels/Level7.h"
#include "levels/Level8.h"
#include "levels/Level9.h"
#include "levels/Level9StartSceneEnd.h"
#include "support/LevelsLogSearch.h"

#include <gtest/gtest.h>

#include <functional>

namespace fw {
using test::LevelsScene;

namespace {

// A level script on `on` with shots "shot0".. lasting `delays` seconds each,
// under the overlay "fade", and its extra references wired by field name.
// Objects the extra steps switch off start active, the others inactive.
template <class T>
T& addScript(LevelsScene& s, platform::SceneObject& on, int shots, std::vector<float> delays) {
    T& b = on.addComponent<T>();
    for (int i = 0; i < shots; ++i) {
        b.CutSequence.push_back(s("shot" + std::to_string(i)));
    }
    b.delays = std::move(delays);
    b.fade = s("fade");
    // The requires test is settled at compile time for each script type, so a block is compiled
    // only for scripts that have its first field. Such a script must then have the block's other
    // fields too. A first field that is renamed in a script does not break the build: the block
    // drops out and its references stay empty.
    if constexpr (requires { b.scene1; }) {
        b.scene1 = s("scene1", true);
        b.scene2 = s("scene2");
        b.Water = s("Water", true);
        b.PickUp = s("PickUp");
    }
    if constexpr (requires { b.Shield; }) {
        b.Shield = s("Shield", true);
        b.Seed1 = s("Seed1");
        b.Seed2 = s("Seed2");
        b.Sawaraj1 = s("Sawaraj1");
        b.Sawaraj2 = s("Sawaraj2");
    }
    if constexpr (requires { b.Kisan1; }) {
        b.Kisan1 = s("Kisan1", true);
        b.Kisan2 = s("Kisan2");
    }
    if constexpr (requires { b.Field1; }) {
        b.Field1 = s("Field1", true);
        b.Field2 = s("Field2");
    }
    if constexpr (requires { b.Harvester; })
        b.Harvester = s("Harvester", true);
    // Harvestor here and Harvester above are different fields of different scripts, level 10 and
    // level 9, so the spellings must not be merged.
    if constexpr (requires { b.Tractor1; }) {
        b.Tractor1 = s("Tractor1", true);
        b.Tractor2 = s("Tractor2");
        b.Harvestor = s("Harvestor", true);
        b.Tractor3 = s("Tractor3");
    }
    // Discards the switches recorded while the objects were made, so a test starts with an empty
    // list.
    s.switches();
    return b;
}

using AddScript = std::function<void(LevelsScene&, int shots, std::vector<float> delays)>;
// Hides the script's type behind one function signature, so that different levels fit in one table
// and can be run by the same loop.
template <class T>
AddScript script() {
    return
        [](LevelsScene& s, int shots, std::vector<float> delays) { addScript<T>(s, s.root, shots, delays); };
}

} // namespace

TEST(LevelScriptsTest, EveryLevelPlaysItsShotsUnderTheOverlayAtTheirExactFrames) {
    const std::pair<const char*, AddScript> levels[] = {
        {"1", script<Level1>()}, {"2", script<Level2>()},  {"3", script<Level3>()}, {"4", script<Level4>()},
        {"5", script<Level5>()}, {"6", script<Level6>()},  {"7", script<Level7>()}, {"8", script<Level8>()},
        {"9", script<Level9>()}, {"10", script<Level10>()}};
    for (const auto& [name, add] : levels) {
        SCOPED_TRACE(std::string("level ") + name);
        // A new scene per level starts the frame count at 0 again, on which the frame numbers
        // below depend.
        LevelsScene s;
        add(s, 3, {1.0f, 0.5f, 0.25f});
        s.root.setActive(true);
        s.frames(1); // first frame (t = 0.02): shot 0 and the overlay come up
        EXPECT_EQ(s.switches(), (std::vector<std::string>{"shot0.onEnable", "fade.onEnable"}));
        // Shot 0 starts at frame 1 and lasts 50 frames, so it is still on at frame 50 and gives
        // way at 51. Shot 1 takes 25 frames, to 76.
        s.untilFrame(50);
        EXPECT_TRUE(s.on("shot0"));
        s.frames(1); // t = 1.02
        const std::vector<std::string> firstChange = {"shot0.onDisable", "fade.onDisable", "shot1.onEnable",
                                                      "fade.onEnable"};
        const std::vector<std::string> seen = s.switches();
        // Guards the iterator arithmetic below. Just four entries are compared because levels 6
        // and 10 switch further objects at shot 1.
        ASSERT_GE(seen.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4), firstChange)
            << "no frame without a shot; the overlay restarts";
        s.untilFrame(75);
        EXPECT_TRUE(s.on("shot1"));
        s.frames(1); // t = 1.52
        EXPECT_TRUE(s.on("shot2"));
        EXPECT_FALSE(s.on("shot1"));
        // 0.25 s is twelve and a half frames, so shot 2 ends on the thirteenth frame after 76,
        // which is 89.
        s.untilFrame(88);
        EXPECT_TRUE(s.on("shot2"));
        s.frames(1); // t = 1.77: the last shot ends and nothing follows
        EXPECT_FALSE(s.on("shot2"));
        EXPECT_FALSE(s.on("fade"));
        s.switches();
        s.frames(300);
        EXPECT_TRUE(s.switches().empty());
    }
}

TEST(LevelScriptsTest, ExtraStepsSwitchTheirObjectsAtTheirShotsAndAreNotUndone) {
    struct Case {
        const char* name;
        AddScript add;
        std::vector<std::vector<std::string>> afterShot; // switches of extras at shots 0..3
    };
    const Case cases[] = {
        {"3",
         script<Level3>(),
         {{}, {}, {"scene1.onDisable", "scene2.onEnable"}, {"PickUp.onEnable", "Water.onDisable"}}},
        {"6",
         script<Level6>(),
         {{},
          {"Shield.onDisable", "Sawaraj1.onEnable", "Seed1.onEnable"},
          {"Sawaraj1.onDisable", "Seed1.onDisable", "Sawaraj2.onEnable", "Seed2.onEnable"},
          {}}},
        {"7", script<Level7>(), {{}, {}, {"Kisan1.onDisable", "Kisan2.onEnable"}, {}}},
        {"8", script<Level8>(), {{}, {}, {"Field1.onDisable", "Field2.onEnable"}, {}}},
        {"9", script<Level9>(), {{}, {}, {"Field1.onDisable", "Field2.onEnable", "Harvester.onDisable"}, {}}},
        {"10",
         script<Level10>(),
         {{},
          {"Tractor1.onDisable", "Harvestor.onDisable", "Tractor2.onEnable"},
          {"Tractor2.onDisable", "Tractor3.onEnable"},
          {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("level ") + c.name);
        LevelsScene s;
        c.add(s, 4, {1, 1, 1, 1});
        s.root.setActive(true);
        for (int shot = 0; shot < 4; ++shot) {
            // With delays of 1 s the shots begin at frames 1, 51, 101 and 151. Reading the
            // switches there yields what happened since the shot before, so a step that came too
            // early or too late lands in the wrong row.
            s.untilFrame(1 + 50 * shot);
            std::vector<std::string> extras;
            for (const std::string& line : s.switches()) {
                // The filter is case-sensitive and goes by prefix, so an extra object must not
                // have a name that begins with shot or fade.
                if (!line.starts_with("shot") && !line.starts_with("fade")) {
                    extras.push_back(line);
                }
            }
            EXPECT_EQ(extras, c.afterShot[static_cast<size_t>(shot)]) << "shot " << shot;
        }
    }
}

TEST(LevelScriptsTest, AnExtraStepBeyondTheLastShotNeverRuns) {
    LevelsScene s;
    // Two shots have the numbers 0 and 1, so the step of shot 1 runs, while the one that shows
    // Tractor3 belongs to shot 2. What shot 1 switched stays that way after the end.
    addScript<Level10>(s, s.root, 2, {1, 1});
    s.root.setActive(true);
    s.frames(300);
    EXPECT_TRUE(s.on("Tractor2"));
    EXPECT_FALSE(s.on("Tractor3"));
}

TEST(LevelScriptsTest, AnEmptyIntroductionLeavesTheOverlayAloneAndTheHandOverStillComes) {
    LevelsScene s;
    addScript<Level10>(s, s.root, 0, {});
    auto& end = s.root.addComponent<Level10StartSceneEnd>();
    end.Canvas = s("Canvas");
    end.startScene = s("startScene", true);
    s.switches();
    s.root.setActive(true);
    // The hand-over comes 7.5 s after activation, which is frame 375. The list holds no fade
    // entry, and no shots with no delays is not reported as a mismatch.
    s.untilFrame(375);
    EXPECT_EQ(s.switches(), (std::vector<std::string>{"Canvas.onEnable", "startScene.onDisable"}));
    EXPECT_TRUE(s.engine.log().entries().empty());
}

TEST(LevelScriptsTest, ShortDelaysAreReportedAndEndTheIntroductionAtTheFirstShotWithoutATime) {
    LevelsScene s;
    // Shot 0 runs from frame 1 to 51 and shot 1 to 101. Shot 2 is the first without a delay, so
    // the script reports and stops there instead of reading past the end of the list.
    addScript<Level3>(s, s.root, 4, {1, 1});
    s.root.setActive(true);
    s.frames(500);
    EXPECT_FALSE(s.on("shot1"));
    EXPECT_FALSE(s.on("shot2")) << "shot 2 has no time and is never shown";
    EXPECT_TRUE(s.on("scene1")) << "so its extra step never runs";
    EXPECT_EQ(test::logCountContaining(s.engine.log(), "Level3: delays has 2 entries for 4 shots"), 1u);
    EXPECT_EQ(s.engine.log().entries().at(0).level, platform::LogLevel::Error);
    EXPECT_EQ(s.engine.log().entries().at(0).frame, 101) << "reported when shot 1 ends";
}

TEST(LevelScriptsTest, PausingDelaysTheNextShotAndTheHandOverByExactlyThePause) {
    LevelsScene s;
    addScript<Level10>(s, s.root, 3, {3, 3, 3});
    auto& end = s.root.addComponent<Level10StartSceneEnd>();
    end.Canvas = s("Canvas");
    end.startScene = s("startScene", true);
    s.root.setActive(true);
    s.untilFrame(50);
    s.engine.time().setTimeScale(0.0);
    s.untilFrame(150); // a 2 s pause during shot 0
    s.engine.time().setTimeScale(1.0);
    // The pause lasts 100 frames, from 50 to 150, and moves what follows by as much. Shot 2 then
    // runs from frame 401 to 551, which puts the hand-over at 475 inside it.
    s.untilFrame(250); // shot 1 was due at frame 151, now at 251
    EXPECT_TRUE(s.on("shot0"));
    s.frames(1);
    EXPECT_TRUE(s.on("shot1"));
    s.untilFrame(474); // the hand-over was due at frame 375, now at 475
    EXPECT_FALSE(s.on("Canvas"));
    s.frames(1);
    EXPECT_TRUE(s.on("Canvas"));
    EXPECT_TRUE(s.on("shot2")) << "the hand-over came during a shot";
}

TEST(LevelScriptsTest, AScriptInsideTheStartSceneStopsAtTheHandOverAndOneOutsideItPlaysOn) {
    for (bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "inside" : "outside");
        LevelsScene s;
        platform::SceneObject* start = s("startScene", true, &s.root);
        // The script's place decides its fate: hiding the start scene stops a routine on that
        // object, while one on the root stays active.
        addScript<Level9>(s, inside ? *start : s.root, 3, {4, 4, 4});
        s.root.addComponent<Level9StartSceneEnd>().startScene = start;
        s.root.setActive(true);
        // Shot 1 runs from frame 201 to 401, so the hand-over at 350 falls inside it.
        s.untilFrame(350); // hand-over at 7 s, during shot 1
        EXPECT_FALSE(s.on("startScene"));
        EXPECT_TRUE(s.on("shot1")) << "the shot on screen keeps its state";
        s.untilFrame(1000);
        // This holds for both places for different reasons: the stopped script did not reach shot
        // 2, and the other one showed it from frame 401 to 601.
        EXPECT_FALSE(s.on("shot2"));
        EXPECT_EQ(s.on("shot1"), inside) << "a stopped introduction never moves on";
        EXPECT_EQ(s.on("Field2"), !inside) << "shot 2 and its extra step come only when the script plays on";
    }
}

TEST(LevelScriptsTest, TheIntroductionPlaysOncePerLoadEvenWhenTheRootComesBack) {
    LevelsScene s;
    addScript<Level1>(s, s.root, 2, {1, 1});
    s.root.setActive(true);
    s.untilFrame(20);
    // Frame 20 lies inside shot 0. Hiding the root stops the routine, and showing it again does
    // not start a new one.
    s.root.setActive(false);
    s.untilFrame(200);
    s.root.setActive(true);
    // Drops the switches caused by the root coming back, so the last check covers just the 200
    // frames that follow, four times the length of a shot.
    s.switches();
    s.untilFrame(400);
    EXPECT_TRUE(s.on("shot0")) << "stopped for good, the shot keeps its state";
    EXPECT_FALSE(s.on("shot1"));
    EXPECT_TRUE(s.switches().empty());
}

} // namespace fw
