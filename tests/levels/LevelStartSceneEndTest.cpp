/*
 * Checks how ten level behaviours go from a start scene to play: after a fixed delay each turns on
 * its own list of objects and turns off the start scene. addHandOver fills a behaviour's
 * references by name, and allLevels pairs each behaviour with its due frame and the expected order
 * of switches. The tests activate the level root, step 20 ms frames to just before and then onto
 * the due frame, and read the journal or the objects' state. References have to be set while the
 * root is still inactive, since activation starts the delay.
 */
#include "LevelsScene.h"
#include "levels/Level10StartSceneEnd.h"
#include "levels/Level1StartSceneEnd.h"
#include "levels/Level2StartSceneEnd.h"
#include "levels/Level3StartSceneEnd.h"
#include "levels/Level4StartSceneEnd.h"
#include "levels/Level5StartSceneEnd.h"
#include "levels/Level6StartSceneEnd.h"
#include "levels/Level7StartSceneEnd.h"
#include "levels/Level8StartSceneEnd.h"
#include "levels/Level9StartSceneEnd.h"

#include <gtest/gtest.h>

#include <functional>

namespace fw {
using test::LevelsScene;

namespace {

// Wires a hand-over behaviour on the level root to objects named after its
// fields; the start scene is the only one active.
template <class T>
T& addHandOver(LevelsScene& s, platform::SceneObject& on) {
    T& b = on.addComponent<T>();
    b.Canvas = s("Canvas");
    b.Tractor = s("Tractor");
    b.Camera = s("Camera");
    b.Introduction = s("Introduction");
    // An object that already exists comes back unchanged and the active flag is then ignored, so a
    // test can create startScene beforehand under a parent of its choice.
    b.startScene = s("startScene", true);
    // The optional fields differ between levels. Because b depends on T, naming a missing member
    // makes the requires test false instead of failing to compile, so one template serves every
    // level. A field that none of these tests names stays unset without any message.
    if constexpr (requires { b.wayPoint1; })
        b.wayPoint1 = s("wayPoint1");
    if constexpr (requires { b.wayPoint2; })
        b.wayPoint2 = s("wayPoint2");
    if constexpr (requires { b.PickUp; })
        b.PickUp = s("PickUp");
    if constexpr (requires { b.entrance; })
        b.entrance = s("entrance");
    if constexpr (requires { b.ParkingArea; })
        b.ParkingArea = s("ParkingArea");
    if constexpr (requires { b.parking; })
        b.parking = s("parking");
    if constexpr (requires { b.field; })
        b.field = s("field");
    if constexpr (requires { b.PickTrolly1; })
        b.PickTrolly1 = s("PickTrolly1");
    if constexpr (requires { b.PickTrolly2; })
        b.PickTrolly2 = s("PickTrolly2");
    // Reading the journal also empties it, so nothing recorded during the wiring can mix with the
    // switches a test reads later.
    s.switches();
    return b;
}

struct HandOverCase {
    const char* name;
    // Hides the level's type, so that ten different behaviours fit in one vector and one loop.
    std::function<platform::Behaviour&(LevelsScene&, platform::SceneObject&)> add;
    int frame; // delay / 20 ms
    std::vector<std::string> order;
};

std::vector<std::string> enabled(std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names) {
        out.push_back(std::string(n) + ".onEnable");
    }
    return out;
}

template <class T>
HandOverCase handOver(const char* name, int frame, std::vector<std::string> order) {
    return {name,
            [](LevelsScene& s, platform::SceneObject& on) -> platform::Behaviour& {
                return addHandOver<T>(s, on);
            },
            frame, std::move(order)};
}

// Takes the first list by value, so appending works on a copy and shared lists such as kParked
// stay unchanged.
std::vector<std::string> then(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> kStartOff = {"startScene.onDisable"};
const std::vector<std::string> kParked =
    enabled({"Introduction", "Canvas", "Tractor", "Camera", "wayPoint1", "ParkingArea"});

// The place of startScene.onDisable is part of what is checked: it comes last except in levels 8
// and 9, where field is switched on after it.
std::vector<HandOverCase> allLevels() {
    return {
        handOver<Level1StartSceneEnd>(
            "1", 500,
            then(enabled({"Canvas", "Tractor", "Camera", "wayPoint1", "Introduction", "PickUp"}), kStartOff)),
        handOver<Level2StartSceneEnd>(
            "2", 400,
            then(enabled({"Introduction", "Canvas", "Tractor", "Camera", "entrance", "wayPoint2"}),
                 kStartOff)),
        handOver<Level3StartSceneEnd>(
            "3", 500,
            then(enabled({"Introduction", "Canvas", "Tractor", "Camera", "wayPoint2", "ParkingArea"}),
                 kStartOff)),
        handOver<Level4StartSceneEnd>(
            "4", 600,
            then(enabled({"Canvas", "Tractor", "Camera", "wayPoint1", "Introduction", "parking"}),
                 kStartOff)),
        handOver<Level5StartSceneEnd>(
            "5", 450,
            then(enabled({"Introduction", "Canvas", "Tractor", "Camera", "wayPoint2", "ParkingArea"}),
                 kStartOff)),
        handOver<Level6StartSceneEnd>("6", 450, then(kParked, kStartOff)),
        handOver<Level7StartSceneEnd>("7", 550, then(kParked, kStartOff)),
        handOver<Level8StartSceneEnd>("8", 450, then(then(kParked, kStartOff), enabled({"field"}))),
        handOver<Level9StartSceneEnd>("9", 350, then(then(kParked, kStartOff), enabled({"field"}))),
        handOver<Level10StartSceneEnd>("10", 375,
                                       then(enabled({"Introduction", "Canvas", "Tractor", "Camera",
                                                     "wayPoint1", "PickTrolly1", "PickTrolly2"}),
                                            kStartOff)),
    };
}

} // namespace

TEST(LevelStartSceneEndTest, EachLevelHandsOverAtItsFixedTimeInItsOwnOrder) {
    for (const HandOverCase& c : allLevels()) {
        SCOPED_TRACE(std::string("level ") + c.name);
        // A new scene for each case starts the clock at zero, so the due frame can be used
        // directly as a frame number.
        LevelsScene s;
        c.add(s, s.root);
        s.root.setActive(true); // at t = 0, before the first frame
        // Pins the delay to a single frame: level 10, due at 375 x 20 ms = 7.5 s, must be silent
        // through frame 374 and switch in frame 375.
        s.untilFrame(c.frame - 1);
        EXPECT_TRUE(s.switches().empty());
        EXPECT_TRUE(s.on("startScene"));
        s.frames(1);
        EXPECT_EQ(s.switches(), c.order);
        // 1000 frames are 20 s, longer than the longest delay in the table (600 frames, 12 s), so
        // a repeating timer would show up here.
        s.frames(1000);
        EXPECT_TRUE(s.switches().empty()) << "one hand-over only";
    }
}

TEST(LevelStartSceneEndTest, DeactivationCancelsTheHandOverAndActivationRestartsTheFullDelay) {
    LevelsScene s;
    addHandOver<Level2StartSceneEnd>(s, s.root);
    s.root.setActive(true);
    s.untilFrame(250); // 5 of the 8 s
    s.root.setActive(false);
    s.untilFrame(1000);
    EXPECT_FALSE(s.on("Canvas")) << "a cancelled hand-over never comes";
    s.root.setActive(true); // at t = 20 s: due at 28 s, frame 1400
    // Resuming the 3 s left over from the first activation would give frame 1150. Staying off
    // through 1399 shows that all 400 frames are counted again.
    s.untilFrame(1399);
    EXPECT_FALSE(s.on("Canvas"));
    s.frames(1);
    EXPECT_TRUE(s.on("Canvas"));
    EXPECT_FALSE(s.on("startScene"));
    // Once handed over, leaving and coming back starts the count afresh.
    s.root.setActive(false);
    // The first hand-over switched this off. It has to be on again for the second one to have a
    // visible effect, as Canvas is already on.
    s("startScene")->setActive(true);
    s.root.setActive(true); // at 28 s: due at 36 s, frame 1800
    s.untilFrame(1799);
    EXPECT_TRUE(s.on("startScene"));
    s.frames(1);
    EXPECT_FALSE(s.on("startScene"));
}

TEST(LevelStartSceneEndTest, PausingDelaysTheHandOverByThePauseLength) {
    LevelsScene s;
    addHandOver<Level9StartSceneEnd>(s, s.root);
    s.root.setActive(true);
    s.untilFrame(100);
    s.engine.time().setTimeScale(0.0);
    s.untilFrame(400); // 6 s paused, past the 7 s delay on the real clock
    EXPECT_FALSE(s.on("Canvas"));
    s.engine.time().setTimeScale(1.0);
    // 100 frames counted before the pause and the 300 paused ones did not, so 250 of level 9's 350
    // are left after frame 400, which makes it due at frame 650.
    s.untilFrame(649);
    EXPECT_FALSE(s.on("Canvas"));
    s.frames(1);
    EXPECT_TRUE(s.on("Canvas"));
    EXPECT_TRUE(s.on("field"));
}

TEST(LevelStartSceneEndTest, AHandOverInsideTheStartSceneEndsItselfWithNothingLeftPending) {
    LevelsScene s;
    // Has to come before addHandOver, which would otherwise create startScene without a parent.
    // Under the inactive root the delay can't start until the root is switched on.
    platform::SceneObject* start = s("startScene", true, &s.root);
    auto& b = addHandOver<Level4StartSceneEnd>(s, *start);
    s.root.setActive(true);
    s.untilFrame(600);
    EXPECT_TRUE(s.on("Canvas"));
    // The hand-over switches off the very object its behaviour sits on, so the behaviour ends up
    // inactive, with no call named "daley" still waiting.
    EXPECT_FALSE(b.isActiveAndEnabled());
    EXPECT_FALSE(b.isInvoking("daley"));
    EXPECT_TRUE(s.engine.log().entries().empty());
}

TEST(LevelStartSceneEndTest, EmptyReferencesAreSkipped) {
    LevelsScene s;
    auto& b = addHandOver<Level1StartSceneEnd>(s, s.root);
    // Only the references are cleared; both objects and their recorders stay in the scene. The
    // expected list is level 1's order with these two left out.
    b.Canvas = nullptr;
    b.PickUp = nullptr;
    s.root.setActive(true);
    s.untilFrame(500);
    EXPECT_EQ(s.switches(),
              then(enabled({"Tractor", "Camera", "wayPoint1", "Introduction"}), {"startScene.onDisable"}));
}

} // namespace fw
