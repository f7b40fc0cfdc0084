/*
 * Tests the small scripts that start, steer and finish the field tasks, driving each through a
 * live scene and checking which objects are shown and whether the tractor can drive. Time passes
 * in frames of 1/60 s, so a delay is pinned by checking just before its last frame and right after
 * it. The completion checks share one set of tests, run once for each row of a table with the
 * type, threshold and field handling. The remaining tests each build their own objects and need
 * nothing from one another.
 */
#include "FarmingFixture.h"

#include "farming/Control.h"
#include "farming/HarCheck.h"
#include "farming/Horn.h"
#include "farming/SeederCheck.h"
#include "farming/SprayCheck.h"
#include "farming/SprayChker1.h"
#include "farming/StartGamePlay.h"
#include "farming/StartGamePlaySeeding.h"
#include "farming/Target.h"
#include "farming/ToolAttachEnabler.h"
#include "farming/entranceLevel1.h"
#include "platform/vehicle/MobileInput.h"

namespace fw {

class FieldTaskTest : public test::FarmingFixture {
protected:
    // Looks the object up by name and dereferences the result, so the test must have built an
    // object with that name.
    bool shown(const char* name) { return scene.find(name)->activeSelf(); }
    // Gives an active vehicle for which driving() is false, so that a later release by a start
    // script can be seen.
    platform::SceneObject& stoppedTractor() {
        platform::SceneObject& v = vehicle();
        v.setActive(true);
        stopVehicle(&v);
        return v;
    }
};

TEST_F(FieldTaskTest, CultivationStartShowsTheBarAfterTwoSecondsAndReleasesTheTractorOnTheField) {
    platform::SceneObject& v = stoppedTractor();
    platform::SceneObject& rig = thing("rccCamera");
    // Starts at a distance other than the 8.5 expected after the press, so the change is visible.
    rig.addComponent<platform::VehicleCamera>().distance = 7;
    platform::SceneObject& starter = thing("startGameplay", false);
    StartGamePlay& start = starter.addComponent<StartGamePlay>();
    start.Cltivator = &thing("Cltivator");
    start.Cltivator->addComponent<platform::Animator>().setEnabled(false);
    start.Canvas = &thing("Canvas", false);
    start.mud = &thing("mud", false);
    start.Tractor = &v;
    start.Bar = &thing("Bar", false);
    start.rccCamera = &rig;
    frames(1);
    // The two seconds to the bar run from this activation, not from the frame before it: 119
    // frames show nothing and the 120th shows the bar.
    starter.setActive(true);
    frames(119);
    EXPECT_FALSE(shown("Bar"));
    frames(1);
    EXPECT_TRUE(shown("Bar"));

    // Calls the method by its name in text, so renaming StartGame without keeping that name
    // reachable breaks this test. The animator and the camera change within the call, before
    // another frame runs.
    start.call("StartGame");
    EXPECT_TRUE(start.Cltivator->getComponent<platform::Animator>()->enabled());
    EXPECT_EQ(rig.getComponent<platform::VehicleCamera>()->distance, 8.5f) << "set at the press";
    // The release comes 150 frames, or 2.5 s, after the press. The start object then hides itself.
    frames(149);
    EXPECT_FALSE(driving(v));
    frames(1);
    EXPECT_TRUE(driving(v));
    EXPECT_TRUE(shown("mud") && shown("Canvas"));
    EXPECT_FALSE(starter.activeSelf());
}

TEST_F(FieldTaskTest, SowingStartReleasesTheTractorTwoAndAHalfSecondsAfterEachPress) {
    platform::SceneObject& v = stoppedTractor();
    platform::SceneObject& starter = thing("startGameplaySeeder", false);
    StartGamePlaySeeding& start = starter.addComponent<StartGamePlaySeeding>();
    start.Canvas = &thing("Canvas", false);
    start.Tractor = &v;
    start.Bar = &thing("Bar", false);
    starter.setActive(true);
    frames(120);
    EXPECT_TRUE(shown("Bar"));
    start.StartGame();
    frames(60);
    // Each press keeps its own delay. Counted from the first press, the releases are due at frame
    // 150 and, for this one, at 60 + 150 = 210.
    start.StartGame();
    frames(90);
    EXPECT_TRUE(driving(v));
    EXPECT_FALSE(starter.activeSelf());
    // Stops the tractor again at frame 150, after the first release, so that only the second one,
    // 60 frames later, can explain why it drives.
    stopVehicle(&v);
    frames(60);
    EXPECT_TRUE(driving(v)) << "the second press releases again, from its inactive object";
}

// One row of the table: the name that selects the class in build(), the slider value that must
// complete the task, and whether completion also hides the field.
struct CheckCase {
    const char* type;
    float threshold;
    bool hidesField;
};

class CompletionCheckTest : public FieldTaskTest, public ::testing::WithParamInterface<CheckCase> {
protected:
    SliderCompletionCheck* check = nullptr;
    platform::Slider* progress = nullptr;

    // Builds the check named by the current row with everything it shows or hides. Without a panel
    // only levelCompletePanel is null; the other references are still set, so a test can see that
    // they were left alone.
    void build(bool withPanel = true) {
        std::string type = GetParam().type;
        platform::SceneObject& o = thing("Check");
        if (type == "SeederCheck") {
            check = &o.addComponent<SeederCheck>();
        } else if (type == "SprayCheck") {
            check = &o.addComponent<SprayCheck>();
        } else if (type == "SprayChker1") {
            check = &o.addComponent<SprayChker1>();
        } else {
            // Every name not matched above ends up here, so a new check type needs a branch of its
            // own before it is added to the table.
            check = &o.addComponent<HarCheck>();
        }
        // The range reaches the highest threshold in the table, 1400; a lower maximum would keep
        // that check from ever completing.
        progress = &slider("Slider", 1400);
        check->progressSlider = progress;
        check->levelCompletePanel = withPanel ? &thing("Panel", false) : nullptr;
        check->levelCompleteScene = &thing("EndScene", false);
        check->Control = &thing("Control");
        check->BG = &thing("BG");
        check->Main = &thing("Main");
        check->Tractor = &thing("Tractor");
        platform::SceneObject& field = thing("Field");
        // Only checks derived from FieldCompletionCheck take a field. The object exists in either
        // case, so the tests can ask whether it is shown for every row.
        if (auto* withField = dynamic_cast<FieldCompletionCheck*>(check)) {
            withField->Field = &field;
        }
        frames(1);
    }
};

TEST_P(CompletionCheckTest, ReachingTheThresholdShowsTheEndSceneAndEightSecondsLaterThePanel) {
    const CheckCase& c = GetParam();
    build();
    EXPECT_EQ(check->threshold(), c.threshold);
    // The threshold itself counts as reached: for 800, a value of 799 must do nothing over two
    // frames, and 800 must fire in the next one.
    progress->setValue(c.threshold - 1);
    frames(2);
    EXPECT_FALSE(log().contains("Level Complete!"));
    EXPECT_TRUE(shown("Tractor"));
    progress->setValue(c.threshold);
    frames(1);
    EXPECT_EQ(log().count("Level Complete!"), 1u);
    EXPECT_TRUE(shown("EndScene"));
    for (const char* hidden : {"Control", "BG", "Main", "Tractor"}) {
        EXPECT_FALSE(shown(hidden)) << hidden;
    }
    EXPECT_EQ(shown("Field"), !c.hidesField);
    // Eight seconds are 480 frames; after 479 the end scene still holds the panel back, and the
    // last frame swaps the two.
    frames(479);
    EXPECT_FALSE(shown("Panel"));
    frames(1);
    EXPECT_TRUE(shown("Panel"));
    EXPECT_FALSE(shown("EndScene"));

    // Drops below the threshold and reaches it again, which would fire a second time if the check
    // only compared the value and did not remember having fired.
    progress->setValue(0);
    frames(1);
    progress->setValue(c.threshold);
    frames(1);
    EXPECT_EQ(log().count("Level Complete!"), 1u) << "once per scene load";
}

TEST_P(CompletionCheckTest, WithoutAPanelItOnlyLogsAndDoesNotFireAgain) {
    build(false);
    progress->setValue(1400);
    // 600 frames go past the usual 480 of delay with the slider full throughout, so neither a late
    // ending nor a repeated log line would be missed.
    frames(600);
    EXPECT_EQ(log().count("Level Complete!"), 1u);
    EXPECT_TRUE(shown("Tractor"));
    EXPECT_FALSE(shown("EndScene"));
}

TEST_P(CompletionCheckTest, PausingHoldsThePanelBack) {
    build();
    progress->setValue(1400);
    frames(1);
    engine.time().setTimeScale(0);
    // The delay runs on scaled time: 900 frames at scale 0 would be more than enough in real time
    // but add nothing. The full 480 frames are still needed once the scale is back at 1.
    frames(900);
    EXPECT_FALSE(shown("Panel"));
    engine.time().setTimeScale(1);
    frames(480);
    EXPECT_TRUE(shown("Panel"));
}

// The thresholds are written out as expected values, separate from the classes. The type name also
// becomes part of the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Checks, CompletionCheckTest,
                         ::testing::Values(CheckCase{"SeederCheck", 800, false},
                                           CheckCase{"SprayCheck", 800, true},
                                           CheckCase{"SprayChker1", 400, true},
                                           CheckCase{"HarCheck", 1400, true}),
                         [](const auto& info) { return std::string(info.param.type); });

TEST_F(FieldTaskTest, ATargetLevelsTheTractorsRollAndKeepsItsHeadingAndPitch) {
    platform::SceneObject& v = vehicle();
    v.setEulerAngles({10, 70, 25});
    v.setActive(true);
    platform::SceneObject& t = thing("Target");
    t.setPosition({0, 1, 0});
    t.setEulerAngles({0, 0, 5});
    t.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{2, 2, 2}, true);
    t.addComponent<Target>();
    // Stands in the same trigger as the tractor but has the tag "Harvester", so its roll of 30
    // must stay, while the tractor's goes from 25 to the target's 5.
    platform::SceneObject& other = vehicle("Harvester");
    other.setPosition({0, 0, 0});
    other.setEulerAngles({0, 0, 30});
    other.setActive(true);
    frames(2); // the first physics step
    test::expectNear(v.eulerAngles(), {10, 70, 5}, test::kCoarse);
    EXPECT_NEAR(other.eulerAngles().z, 30, 1e-3) << "only a tractor is levelled";
    EXPECT_EQ(log().count("Tractor rotation updated to target's Z rotation."), 1u);
}

TEST_F(FieldTaskTest, TheSteeringToggleCyclesStoresAndStartsFromTheStoredMethod) {
    // Stored before the component's first frame, in which it reads the saved method and applies
    // it.
    store.setString("Control", "Gyro");
    Control& control = thing("Toggle").addComponent<Control>();
    frames(1);
    EXPECT_EQ(control.currentControlIndex, 2);
    EXPECT_EQ(engine.system<platform::MobileInput>().mode(), platform::MobileInputMode::Gyro);
    control.call("ToggleControl");
    // The index wraps round: Gyro is last at 2, so one step leads to 0, SteeringWheel, and the
    // next to 1, TouchScreen. Each step is also written to the store.
    EXPECT_EQ(control.currentControlIndex, 0);
    EXPECT_EQ(engine.system<platform::MobileInput>().mode(), platform::MobileInputMode::SteeringWheel);
    EXPECT_EQ(store.getString("Control"), "SteeringWheel");
    EXPECT_TRUE(log().contains("Control changed to: SteeringWheel"));
    control.ToggleControl();
    EXPECT_EQ(store.getString("Control"), "TouchScreen");

    // A designer list shorter than the stored method's position, and an empty one.
    store.setString("Control", "Gyro");
    Control& shortList = thing("Short").addComponent<Control>();
    shortList.controlModes = {platform::MobileInputMode::Gyro};
    frames(1);
    EXPECT_TRUE(log().contains("Control: steering index 2 is outside the list"));
    // With a single entry, a step from any index has to end at 0, the only valid position.
    shortList.ToggleControl();
    EXPECT_EQ(shortList.currentControlIndex, 0);
    // With no entries there is nothing to wrap by, and a remainder by the list size would divide
    // by zero, so the toggle must stop with a message.
    shortList.controlModes.clear();
    shortList.ToggleControl();
    EXPECT_TRUE(log().contains("Control: no steering methods to toggle through"));
}

TEST_F(FieldTaskTest, SmallCompanionsHornToolAnimationAndFieldEntrance) {
    Horn& horn = thing("HornButton").addComponent<Horn>();
    horn._hornsound = &thing("HornSound", false);
    // The horn is driven by showing and hiding an object: it is active from pointer down to
    // pointer up.
    horn.call("OnPointerDown");
    EXPECT_TRUE(shown("HornSound"));
    horn.call("OnPointerUp");
    EXPECT_FALSE(shown("HornSound"));

    platform::SceneObject& tool = thing("Tool", false);
    ToolAttachEnabler& enabler = tool.addComponent<ToolAttachEnabler>();
    enabler.set = &thing("ToolModel");
    platform::Animator& animator = enabler.set->addComponent<platform::Animator>();
    animator.setEnabled(false);
    // The tool is activated only after wiring; its model's animator comes on 60 frames, or one
    // second, later.
    tool.setActive(true);
    frames(59);
    EXPECT_FALSE(animator.enabled());
    frames(1);
    EXPECT_TRUE(animator.enabled());

    platform::SceneObject& entrance = zone("Untagged", {0, 1, 10});
    entranceLevel1& e = entrance.addComponent<entranceLevel1>();
    e.mudGameParking = &thing("mudGameParking", false);
    e.walls = &thing("walls", false);
    e.Area = &thing("Area", false);
    platform::SceneObject& v = vehicle();
    v.setActive(true);
    floorIt(v);
    // The zone spans z = 9 to 11 and the vehicle's front starts at z = 2, so it has to drive about
    // 7 m. The entrance hides itself once used, which serves as the sign that it has fired.
    ASSERT_GT(framesUntil([&] { return !entrance.activeSelf(); }), 0);
    EXPECT_TRUE(shown("mudGameParking") && shown("walls") && shown("Area"));
}

} // namespace fw
