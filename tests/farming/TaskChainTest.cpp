/*
 * Plays two field tasks end to end, working the mud field and sowing, through zones, start
 * sequence, start button and completion check. Each test wires its objects first, then activates
 * the vehicle and presses the throttle; after that, contacts, delays and one button press move the
 * task along. The components meet through shared objects: the tractor shows the starter object,
 * the starter's bar holds the button, and the slider that the work fills is the one the completion
 * check reads. Exact frame counts pin the delays, at 60 frames a second.
 */
#include "FarmingFixture.h"

#include "farming/MudArea.h"
#include "farming/ProgressChecker.h"
#include "farming/SeederCheck.h"
#include "farming/StartGamePlay.h"
#include "farming/StartGamePlaySeeding.h"
#include "farming/TyreTracker.h"
#include "farming/entranceLevel1.h"

namespace fw {

// Whole field tasks as the player meets them, with the start buttons bound the
// way the level canvases bind them and the tractor driven by its throttle.
class TaskChainTest : public test::FarmingFixture {
protected:
    bool shown(const char* name) { return scene.find(name)->activeSelf(); }
    platform::Button& startButton(platform::SceneObject& bar) {
        // The button becomes a child of the bar, which is how the mud test finds it again through
        // child(0).
        return thing("StartButton", true, &bar).addComponent<platform::Button>();
    }
    // Puts a wheel at each corner of the vehicle. Each tracker gets the collider of its own wheel,
    // but they share the one rigid body of the vehicle.
    void addWheels(platform::SceneObject& v) {
        for (platform::Vec3 offset : {platform::Vec3{-1, 0.5f, 1.5f}, platform::Vec3{1, 0.5f, 1.5f},
                                      platform::Vec3{-1, 0.5f, -1.5f}, platform::Vec3{1, 0.5f, -1.5f}}) {
            platform::SceneObject& wheel = scene.createObject("Wheel", &v);
            wheel.setLocalPosition(offset);
            TyreTracker& tyre = wheel.addComponent<TyreTracker>();
            tyre.wheelCollider = &wheel.addComponent<platform::WheelCollider>();
            tyre.tractorRigidbody = &body(v);
        }
    }
};

TEST_F(TaskChainTest, WorkingTheMudFieldFromTheEntranceToTheLevelCompletePanel) {
    // At level 1 the tractor shows its cultivator on activation, which the first check after
    // setActive relies on.
    store.setInt("Level", 1);
    Tractor& t = tractorVehicle();
    platform::SceneObject& v = t.object();
    addWheels(v);
    t.Cltivator = &thing("Cltivator", false);
    t.Cltivator->addComponent<platform::Animator>().setEnabled(false);
    t.Canvas = &thing("Canvas");
    t.waypoint2 = &thing("waypoint2");

    // The task lies along z in the order it is played: this zone at 10, the cultivator zone at 22
    // and the mud field centred at 45. Moving one past another would change the sequence the test
    // waits for.
    platform::SceneObject& entrance = zone("Untagged", {0, 1, 10});
    entranceLevel1& e = entrance.addComponent<entranceLevel1>();
    e.mudGameParking = &thing("mudGameParking", false);
    e.walls = &thing("walls", false);
    e.Area = &thing("Area", false);

    platform::SceneObject& mud = thing("MudField", false);
    mud.setTag("Mud");
    mud.setPosition({0, 0, 45});
    // With its centre at y -0.5 and a height of 1, the box has its top at y 0, level with the
    // ground line. Around z 45 its 20 units span z 35 to 55, clear of the cultivator zone.
    mud.addComponent<platform::BoxCollider>(platform::Vec3{0, -0.5f, 0}, platform::Vec3{20, 1, 20}, false);
    MudArea& area = mud.addComponent<MudArea>();
    area.gridSizeX = area.gridSizeZ = 10;
    area.progressSlider = &slider("Coverage", 1);
    area.Tractors = {&v};

    platform::SceneObject& rig = thing("rccCamera");
    rig.addComponent<platform::VehicleCamera>();
    // The starter waits inactive. The tractor activates it on contact with the cultivator zone,
    // and the bar with the button follows 120 frames later.
    platform::SceneObject& starter = thing("startGameplay", false);
    StartGamePlay& start = starter.addComponent<StartGamePlay>();
    start.Cltivator = t.Cltivator;
    start.Canvas = t.Canvas;
    start.mud = &mud;
    start.Tractor = &v;
    start.Bar = &thing("Bar", false);
    start.rccCamera = &rig;
    startButton(*start.Bar).onClick.bind(start, "StartGame");
    t.startGameplay = &starter;
    zone("Cltivator", {0, 1, 22});

    ProgressChecker& check = thing("Checker").addComponent<ProgressChecker>();
    // This must be the slider the mud area fills; with another one the check would not see the
    // coverage.
    check.progressSlider = area.progressSlider;
    check.controller = &thing("controller");
    check.levelCompleteUI = &thing("LevelComplete", false);
    check.levelCompleteScene = &thing("EndScene", false);
    check.mudOn = &thing("mudOn", false);
    check.Tractor = &v;

    // Activation comes after the wiring because the tractor attaches its tool at this moment and
    // needs the reference to it.
    v.setActive(true);
    EXPECT_TRUE(shown("Cltivator")) << "attached on activation";
    floorIt(v);
    ASSERT_GT(framesUntil([&] { return !entrance.activeSelf(); }), 0);
    EXPECT_TRUE(shown("mudGameParking") && shown("walls") && shown("Area"));
    ASSERT_GT(framesUntil([&] { return shown("startGameplay"); }), 0);
    EXPECT_FALSE(driving(v));
    EXPECT_FALSE(shown("Canvas") || shown("waypoint2"));
    EXPECT_EQ(framesUntil([&] { return shown("Bar"); }), 120);

    platform::Button& button = *scene.find("Bar")->child(0)->getComponent<platform::Button>();
    ASSERT_TRUE(button.press());
    // The press starts a sequence of 150 frames, or 2.5 s, before the tractor is released. The
    // field was inactive until then, so the release must not come before it is shown.
    EXPECT_EQ(framesUntil([&] { return driving(v); }), 150);
    EXPECT_TRUE(shown("MudField") && shown("Canvas"));
    EXPECT_FALSE(shown("startGameplay"));
    EXPECT_EQ(rig.getComponent<platform::VehicleCamera>()->distance, 8.5f);

    // The throttle is not pressed again after the release here, whereas the sowing test has to do
    // so.
    ASSERT_GT(framesUntil([&] { return log().contains("Game Complete!"); }), 0);
    // A lower bound out of 10 * 10 = 100 cells, so a path that covers a few more still passes.
    EXPECT_GE(area.coveredCount, 9);
    EXPECT_TRUE(log().contains("MudArea found and assigned!"));
    EXPECT_FALSE(v.activeSelf());
    EXPECT_TRUE(shown("EndScene") && shown("mudOn"));
    // The end scene runs for 600 frames, 10 s, and is hidden again when the panel takes its place.
    EXPECT_EQ(framesUntil([&] { return shown("LevelComplete"); }), 600);
    EXPECT_FALSE(shown("EndScene"));
}

TEST_F(TaskChainTest, SowingFromTheFieldZoneToThePanelCompletesOnThe800thContact) {
    store.setInt("Level", 5);
    Tractor& t = tractorVehicle();
    platform::SceneObject& v = t.object();
    auto& collector = *v.getComponent<TractorSeedCollector>();
    t.Canvas = &thing("Canvas");
    t.waterwaypoint6 = &thing("waterwaypoint6");
    t.targetObject = &thing("FieldStart");
    // The field start lies 50 units to the side. The drive to the zone at x 0 therefore cannot
    // touch the spots at x 50, and the placement is plain from the position.
    t.targetObject->setPosition({50, 0, 0});
    t.seedSlider = &thing("seedSlider", false);
    platform::Slider& seedSlider = t.seedSlider->addComponent<platform::Slider>();
    // The range goes up to 1400 although this task ends at 800, so completion here cannot come
    // from a full slider.
    seedSlider.setRange(0, 1400);
    collector.seedSlider = &seedSlider;
    t.Seed = &thing("Seed", false);
    t.Seedslvl6 = &thing("Seedslvl6", false);

    platform::SceneObject& starter = thing("startGameplaySeeder", false);
    StartGamePlaySeeding& start = starter.addComponent<StartGamePlaySeeding>();
    start.Canvas = t.Canvas;
    start.Tractor = &v;
    start.Bar = &thing("Bar", false);
    platform::Button& button = startButton(*start.Bar);
    button.onClick.bind(start, "StartGame");
    // One press runs both handlers, and each has its own delay. The test sees the earlier release,
    // after 30 frames.
    button.onClick.bind(t, "SeederStart");
    t.startGameplaySeeder = &starter;
    platform::SceneObject& fieldZone = zone("Seeding", {0, 1, 12});

    SeederCheck& check = thing("SeederCheck").addComponent<SeederCheck>();
    check.progressSlider = &seedSlider;
    check.levelCompletePanel = &thing("LevelComplete", false);
    check.levelCompleteScene = &thing("EndScene", false);
    check.Control = &thing("Control");
    check.Tractor = &v;

    std::vector<platform::SceneObject*> spots;
    for (int i = 0; i < 4; ++i) {
        // The spots stand at z 8, 12, 16 and 20, straight ahead of the field start. Three of them
        // are enough, since 797 + 3 = 800, and the fourth is spare.
        spots.push_back(&seedSpot({50, 0.5f, 8.0f + 4.0f * static_cast<float>(i)}));
    }
    // The field before these last spots has been sown already.
    collector.seedCount = 797;

    v.setActive(true);
    floorIt(v);
    ASSERT_GT(framesUntil([&] { return !fieldZone.activeSelf(); }), 0);
    EXPECT_FALSE(driving(v));
    ASSERT_GT(framesUntil([&] { return shown("startGameplaySeeder"); }), 0);
    test::expectNear(v.position(), {50, 0, 0}, test::kCoarse);
    EXPECT_EQ(framesUntil([&] { return shown("Bar"); }), 120);

    ASSERT_TRUE(button.press());
    EXPECT_TRUE(shown("Seed") && shown("Seedslvl6") && shown("Canvas"));
    EXPECT_EQ(framesUntil([&] { return driving(v); }), 30) << "SeederStart releases first";
    EXPECT_EQ(controller(v).throttleInput, 0.0f) << "the stop cleared the pedal";
    floorIt(v);
    // The second spot brings the count to 797 + 2 = 799. The extra frame below gives the check a
    // chance to run on that count before the third spot makes it 800.
    ASSERT_GT(framesUntil([&] { return collector.seedCount == 799; }), 0);
    frames(1);
    EXPECT_FALSE(log().contains("Level Complete!")) << "799 is not enough";
    EXPECT_TRUE(spots[1]->child(0)->activeSelf());
    ASSERT_GT(framesUntil([&] { return log().contains("Level Complete!"); }), 0);
    EXPECT_EQ(collector.seedCount, 800);
    EXPECT_FALSE(v.activeSelf() || shown("Control"));
    EXPECT_TRUE(shown("EndScene"));
    // The panel comes 480 frames, 8 s, after completion.
    EXPECT_EQ(framesUntil([&] { return shown("LevelComplete"); }), 480);
}

} // namespace fw
