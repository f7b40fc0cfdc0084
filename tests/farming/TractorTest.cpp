/*
 * Checks what the tractor does on activation and in tagged zones: which tool appears, when it
 * stops, where it is placed, and which objects are shown or hidden after how many frames. build()
 * makes a fully wired tractor for a stored level, and driveInto() takes it into a zone and returns
 * in the contact frame, so later frame counts start from there. Delays are mostly tested in pairs,
 * with the old state one frame early and the new one on the exact frame. Where a task needs its
 * start button, the test calls the tractor's method by name instead.
 */
#include "FarmingFixture.h"

#include "platform/engine/SceneObject.h"

namespace fw {
using test::kFrame;

// A tractor wired as the gameplay scene wires it: every designer reference set,
// the HUD, camera, markers and pick-ups showing, the rest waiting inactive.
class TractorTest : public test::FarmingFixture {
protected:
    Tractor* tractor = nullptr;
    platform::SceneObject* v = nullptr;
    platform::SceneObject* cameraRig = nullptr;

    // Stores the level before the tractor is made and activates it after the last reference is
    // set, since it picks its tool from the level at activation. The closing frame gets the first
    // step over before a test adds a zone. Objects carry the names of their fields, which lets
    // shown() look them up.
    void build(int level, const std::string& tag = "Tractor") {
        store.setInt("Level", level);
        tractor = &tractorVehicle(tag);
        v = &tractor->object();
        Tractor& t = *tractor;
        auto on = [&](const char* name) { return &thing(name, true); };
        auto off = [&](const char* name) { return &thing(name, false); };
        cameraRig = on("rccCamera");
        // A start value of 7 makes the change visible when hitching a trolley sets 16.
        cameraRig->addComponent<platform::VehicleCamera>().distance = 7;
        t.rccCamera = cameraRig;
        t.fade = off("fade");
        t.GameCompleted = off("GameCompleted");
        t.mobilecontrol = on("mobilecontrol");
        t.waypoint1 = on("waypoint1");
        t.waypoint2 = on("waypoint2");
        t.LevelOneCamera = off("LevelOneCamera");
        t.Cltivator = off("Cltivator");
        t.CltivatorPickUp = on("CltivatorPickUp");
        t.startGameplay = off("startGameplay");
        t.Canvas = on("Canvas");
        t.Camera = on("Camera");
        t.WaterTank = off("WaterTank");
        t.WaterTankPickUp = on("WaterTankPickUp");
        t.Level3TankCamera = off("Level3TankCamera");
        t.waterTankUI = off("waterTankUI");
        t.waterwaypoint2 = on("waterwaypoint2");
        t.waterwaypoint6 = on("waterwaypoint6");
        t.waterwaypoint7 = on("waterwaypoint7");
        t.seeder = off("seeder");
        t.LevelFiveCamera = off("LevelFiveCamera");
        t.targetObject = off("targetObject");
        // The three placement targets lie apart, at (40, 0, 40), (-30, 0, 5) and (12, 0, 30), so a
        // position check tells which one was used. The yaw of 90 here also shows that the heading
        // is taken over.
        t.targetObject->setPosition({40, 0, 40});
        t.targetObject->setEulerAngles({0, 90, 0});
        // This object and "Seed" below differ only in case. The first appears when the tractor is
        // placed at the field, the second after SeederStart, so the two names must not be merged.
        t.seed = off("seed");
        t.Ps = off("Ps");
        t.seedSlider = off("seedSlider");
        t.startGameplaySeeder = off("startGameplaySeeder");
        t.Seed = off("Seed");
        t.startGameplaySpray = off("startGameplaySpray");
        t.Ps7 = off("Ps7");
        t.SpraySlider = off("SpraySlider");
        t.Spraywater = off("Spraywater");
        t.Spraymachine = off("Spraymachine");
        t.Level7Camera = off("Level7Camera");
        t.Trolly1 = off("Trolly1");
        t.Trolly2 = off("Trolly2");
        t.Target = off("Target");
        t.Target->setPosition({-30, 0, 5});
        t.HarvesterLevel10 = off("HarvesterLevel10");
        t.EndPointLevel10 = off("EndPointLevel10");
        t.EndScenLevel10 = off("EndScenLevel10");
        t.Harvester = on("Harvester");
        // Starts disabled so that the unloading test can see it being enabled.
        t.Harvester->addComponent<platform::Animator>().setEnabled(false);
        // Unloading shows two entries; one test shortens this list to provoke the report of a
        // missing one.
        t.wheat = {off("wheat0"), off("wheat1")};
        t.wheatPs = off("wheatPs");
        t.Seedslvl6 = off("Seedslvl6");
        t.TractorPositionlvlv4 = off("TractorPositionlvlv4");
        t.TractorPositionlvlv4->setPosition({12, 0, 30});
        v->setActive(true);
        frames(1);
    }
    bool shown(const char* name) { return scene.find(name)->activeSelf(); }
    // Drives at the zone, which lies ahead, and returns in the frame its contact ran
    // (touching, or the zone already removed by its row).
    void driveInto(platform::SceneObject& z) {
        floorIt(*v);
        // Both colliders are fetched before the drive, because the zone may be destroyed on
        // contact.
        auto& physics = engine.system<platform::PhysicsWorld>();
        auto& own = *v->getComponent<platform::BoxCollider>();
        auto& other = *z.getComponent<platform::BoxCollider>();
        // Liveness is asked first, so a destroyed zone is not asked for anything else. A fatal
        // assertion needs a function returning void, and when it fails it leaves only this helper,
        // not the calling test.
        ASSERT_GT(
            framesUntil([&] { return !z.isAlive() || !z.activeSelf() || physics.touching(own, other); }), 0);
    }
};

// What a stored level should leave switched on after activation. The last flag stands for two
// components, the collector and ActivateSeedChild, which have to agree.
struct ActivationCase {
    int level;
    bool tank, cultivator, seedBehaviours;
};
class TractorActivationTest : public TractorTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(TractorActivationTest, AttachesTheLevelsToolAndSwitchesSeedCountingForTheHarvest) {
    const ActivationCase& c = GetParam();
    build(c.level);
    EXPECT_EQ(tractor->WaterTank->activeSelf(), c.tank);
    EXPECT_EQ(tractor->Cltivator->activeSelf(), c.cultivator);
    EXPECT_EQ(v->getComponent<TractorSeedCollector>()->enabled(), c.seedBehaviours);
    EXPECT_EQ(v->getComponent<ActivateSeedChild>()->enabled(), c.seedBehaviours);
    // A level outside the range falls back to 0, so the row for 42 expects no tool and exactly one
    // message. The other rows must log none.
    EXPECT_EQ(log().count("Stored \"Level\" 42 is outside 0..9; using 0"), c.level == 42 ? 1u : 0u);
}
// Level 8, the harvest, is the one row with seed counting on, and it attaches neither tool.
INSTANTIATE_TEST_SUITE_P(Levels, TractorActivationTest,
                         ::testing::Values(ActivationCase{3, true, false, false},
                                           ActivationCase{1, false, true, false},
                                           ActivationCase{0, false, false, false},
                                           ActivationCase{8, false, false, true},
                                           ActivationCase{42, false, false, false}));

// Both counts start at the contact frame. A cameraFrames of 0 means that the hitching camera is
// already on in that frame.
struct HitchCase {
    const char* tag;
    const char* camera;
    int cameraFrames; // after the contact frame
    int panelFrames;
};
class TractorHitchTest : public TractorTest, public ::testing::WithParamInterface<HitchCase> {};

TEST_P(TractorHitchTest, StopsTheTractorCutsToTheHitchingCameraAndShowsThePanelOnTime) {
    const HitchCase& c = GetParam();
    // Level 0 attaches neither tank nor cultivator on activation, so each row starts from a bare
    // tractor.
    build(0);
    platform::SceneObject& z = zone(c.tag, {0, 1, 12});
    driveInto(z);
    EXPECT_FALSE(driving(*v));
    // The tag is wrapped in a std::string so that its text is compared; two char pointers would be
    // compared by address.
    EXPECT_EQ(controller(*v).speed() == 0.0f, std::string(c.tag) != "Pick") << "only Pick keeps the speed";
    EXPECT_FALSE(tractor->Canvas->activeSelf());
    // The gameplay camera is still on in the contact frame just for the rows whose cut comes
    // later.
    EXPECT_EQ(tractor->Camera->activeSelf(), c.cameraFrames > 0);
    // Rows with 0 skip this block, which would otherwise ask for -1 frames. For Tank it runs 179
    // frames and then 1, to land exactly on 180.
    if (c.cameraFrames > 0) {
        frames(c.cameraFrames - 1);
        EXPECT_FALSE(shown(c.camera));
        frames(1);
    }
    EXPECT_TRUE(shown(c.camera));
    EXPECT_FALSE(tractor->Camera->activeSelf());
    // Frames already spent are taken off, so the panel stays measured from the contact. Tank runs
    // 600 - 180 - 1 = 419 frames here and one more below.
    frames(c.panelFrames - c.cameraFrames - 1);
    EXPECT_FALSE(tractor->GameCompleted->activeSelf());
    frames(1);
    EXPECT_TRUE(tractor->GameCompleted->activeSelf());
    EXPECT_TRUE(tractor->Canvas->activeSelf());
    EXPECT_FALSE(driving(*v)) << "the hitching levels never release the tractor";
}
// At 60 frames a second, 600 frames are 10 s, 360 are 6 s and 180 are 3 s. The tag also names the
// test, so a new row needs a unique tag made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Zones, TractorHitchTest,
                         ::testing::Values(HitchCase{"Pick", "LevelOneCamera", 1, 600},
                                           HitchCase{"Tank", "Level3TankCamera", 180, 600},
                                           HitchCase{"Seeder", "LevelFiveCamera", 0, 360},
                                           HitchCase{"SprayMachine", "Level7Camera", 0, 360}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(TractorTest, PickTurnsTheTractorAroundAndSwapsTheGroundCultivatorForTheHitchedOne) {
    build(0);
    platform::SceneObject& z = zone("Pick", {0, 1, 12});
    driveInto(z);
    EXPECT_FALSE(tractor->waypoint1->activeSelf());
    // The turn, the kinematic switch and the swap of the cultivators come one frame after contact,
    // together with the cut to the hitching camera. A kinematic body does not respond to forces,
    // so it keeps the heading it is given.
    frames(1);
    EXPECT_NEAR(v->eulerAngles().y, 180, 1e-3);
    EXPECT_TRUE(body(*v).isKinematic);
    EXPECT_FALSE(tractor->CltivatorPickUp->activeSelf());
    EXPECT_TRUE(tractor->Cltivator->activeSelf());
    EXPECT_TRUE(tractor->fade->activeSelf());
}

TEST_F(TractorTest, TheCultivatorZoneHandsOverToTheStartSequence) {
    // At level 1 the cultivator is attached already, so the zone has nothing to hitch and shows
    // the starter in the contact frame itself.
    build(1);
    platform::SceneObject& z = zone("Cltivator", {0, 1, 12});
    driveInto(z);
    EXPECT_FALSE(driving(*v));
    EXPECT_FALSE(tractor->waypoint2->activeSelf());
    EXPECT_TRUE(tractor->startGameplay->activeSelf());
}

TEST_F(TractorTest, SeedingZoneGoesASecondAfterContactAndTheTractorIsPlacedAtTheFieldAfterTwo) {
    build(5);
    platform::SceneObject& z = zone("Seeding", {0, 1, 12});
    driveInto(z);
    EXPECT_FALSE(tractor->waterwaypoint6->activeSelf());
    // The pairs of 59 + 1 frames land on frame 60 and frame 120 after contact, for the zone and
    // the placement in turn.
    frames(59);
    EXPECT_TRUE(z.activeSelf());
    frames(1);
    EXPECT_FALSE(z.activeSelf());
    frames(59);
    EXPECT_FALSE(tractor->startGameplaySeeder->activeSelf());
    frames(1);
    test::expectNear(v->position(), {40, 0, 40}, test::kCoarse);
    EXPECT_NEAR(v->eulerAngles().y, 90, 1e-3);
    for (const char* name : {"startGameplaySeeder", "seed", "Ps", "seedSlider", "fade"}) {
        EXPECT_TRUE(shown(name)) << name;
    }
    EXPECT_FALSE(v->getComponent<TractorSeedCollector>()->enabled()) << "counting waits for the start button";

    tractor->call("SeederStart");
    EXPECT_TRUE(shown("Canvas") && shown("Seed") && shown("Seedslvl6"));
    // Counting was off until this call, so spots touched on the way to the field could not have
    // counted.
    EXPECT_TRUE(v->getComponent<TractorSeedCollector>()->enabled());
    EXPECT_TRUE(v->getComponent<ActivateSeedChild>()->enabled());
    frames(29);
    EXPECT_FALSE(driving(*v));
    frames(1);
    EXPECT_TRUE(driving(*v)) << "released 0.5 s after the start button";
}

TEST_F(TractorTest, PausingDuringATaskHoldsItsDelaysUntilResumed) {
    build(7);
    platform::SceneObject& z = zone("Spray", {0, 1, 12});
    driveInto(z);
    // Half of the zone's 60 frames pass before the pause. The 600 paused frames are ten times the
    // whole delay, so a wait in unscaled time would run out during them. After resuming, the
    // remaining 30 frames finish it.
    frames(30);
    engine.time().setTimeScale(0);
    frames(600);
    EXPECT_TRUE(z.activeSelf());
    EXPECT_FALSE(tractor->startGameplaySpray->activeSelf());
    engine.time().setTimeScale(1);
    frames(30);
    EXPECT_FALSE(z.activeSelf());
    // Counting only unpaused frames, this is 30 + 30 + 60 = 120 since contact, the same two
    // seconds as at the seeding zone.
    frames(60);
    EXPECT_TRUE(tractor->startGameplaySpray->activeSelf());
    EXPECT_TRUE(shown("Ps7") && shown("SpraySlider"));

    tractor->call("SprayStart");
    EXPECT_TRUE(tractor->IsGrowth);
    EXPECT_TRUE(shown("Spraywater"));
    EXPECT_TRUE(v->getComponent<TractorSeedCollector>()->enabled());
    frames(30);
    EXPECT_TRUE(driving(*v));
}

TEST_F(TractorTest, TheWaterTankZonePlacesTheTractorAtTheFieldAndWateringReleasesIt) {
    build(3);
    platform::SceneObject& z = zone("WaterTank", {0, 1, 12});
    driveInto(z);
    // Here the tractor is placed in the contact frame itself, not two seconds later as in the
    // seeding task.
    test::expectNear(v->position(), {12, 0, 30}, test::kCoarse);
    EXPECT_FALSE(driving(*v));
    EXPECT_FALSE(tractor->waterwaypoint2->activeSelf());
    frames(1);
    // This zone is destroyed, not just deactivated, so from here on the test must not ask it for
    // its active state.
    EXPECT_FALSE(z.isAlive()) << "the zone is destroyed";
    // From contact to the watering screen is 1 + 178 + 1 = 180 frames, or 3 s.
    frames(178);
    EXPECT_FALSE(tractor->waterTankUI->activeSelf());
    frames(1);
    EXPECT_TRUE(tractor->waterTankUI->activeSelf());

    tractor->call("watering");
    // The turn happens within the call, while the release still waits 30 frames.
    EXPECT_NEAR(v->eulerAngles().y, 270, 1e-3);
    EXPECT_TRUE(tractor->Canvas->activeSelf());
    frames(29);
    EXPECT_FALSE(driving(*v));
    frames(1);
    EXPECT_TRUE(driving(*v));
}

TEST_F(TractorTest, HitchingATrolleyPlacesTheTractorWidensTheCameraAndReleasesItHalfASecondLater) {
    build(9);
    platform::SceneObject& z = zone("Trolly2", {0, 1, 12});
    driveInto(z);
    test::expectNear(v->position(), {-30, 0, 5}, test::kCoarse);
    EXPECT_TRUE(shown("Trolly2"));
    EXPECT_FALSE(shown("Trolly1"));
    EXPECT_TRUE(shown("HarvesterLevel10") && shown("EndPointLevel10"));
    // The distance was 7 before the contact, and it changes in the contact frame without waiting
    // for the release.
    EXPECT_EQ(cameraRig->getComponent<platform::VehicleCamera>()->distance, 16.0f);
    EXPECT_TRUE(cameraRig->activeSelf());
    frames(29);
    EXPECT_FALSE(driving(*v));
    frames(1);
    EXPECT_TRUE(driving(*v));
    // Only the end state is pinned: the zone is gone by the time of the release, whichever frame
    // removed it.
    EXPECT_FALSE(z.isAlive());
}

TEST_F(TractorTest, UnloadingAtTheWheatTrolleyShowsTheWheatAfterTwoSecondsAndThePanelAfterEight) {
    build(9);
    platform::SceneObject& z = zone("WheatTrolly", {0, 1, 12});
    driveInto(z);
    EXPECT_FALSE(driving(*v));
    EXPECT_TRUE(shown("EndScenLevel10"));
    EXPECT_TRUE(tractor->Harvester->getComponent<platform::Animator>()->enabled());
    EXPECT_FALSE(shown("mobilecontrol"));
    EXPECT_FALSE(shown("EndPointLevel10"));
    // Measured from contact, the zone goes by frame 60, the wheat appears on frame 60 + 59 + 1 =
    // 120, and the panel on frame 120 + 359 + 1 = 480.
    frames(60);
    EXPECT_FALSE(z.activeSelf());
    frames(59);
    EXPECT_FALSE(shown("wheat0"));
    frames(1);
    EXPECT_TRUE(shown("wheatPs") && shown("wheat0") && shown("wheat1"));
    frames(359);
    EXPECT_FALSE(shown("GameCompleted"));
    frames(1);
    EXPECT_TRUE(shown("GameCompleted"));
}

TEST_F(TractorTest, AVehicleTaggedOtherwiseIgnoresEveryZone) {
    build(0, "Harvester");
    for (const char* tag : {"Pick", "Cltivator", "Tank", "WaterTank", "Seeder", "Seeding", "SprayMachine",
                            "Spray", "Trolly1", "Trolly2", "WheatTrolly"}) {
        // The zones are put where the vehicle stands, so they are touched without any driving.
        zone(tag, {0, 1, 0});
    }
    // The wait outlasts the longest delay tested here, the 600 frames of Pick and Tank, so an
    // effect that came late would show as well.
    frames(700);
    EXPECT_TRUE(driving(*v));
    EXPECT_TRUE(tractor->Canvas->activeSelf());
    EXPECT_FALSE(tractor->GameCompleted->activeSelf());
    EXPECT_FALSE(tractor->startGameplay->activeSelf());
    // One contact for each of the eleven tags proves that the zones were ignored and not just
    // missed.
    EXPECT_EQ(engine.system<platform::PhysicsWorld>().contactCount(), 11u) << "the contacts happened";
}

TEST_F(TractorTest, ShortWheatListsAndUnknownTargetsAreReportedNotFollowed) {
    build(9);
    // With one entry where unloading shows two, the first must still appear and the missing one
    // must end up in the log.
    tractor->wheat.resize(1);
    tractor->call("dewait");
    EXPECT_TRUE(shown("wheat0"));
    EXPECT_TRUE(log().contains("Tractor: wheat list has no entry 1 to show"));

    tractor->call("DeactivateAfterDelay", std::string("Nowhere"));
    EXPECT_TRUE(log().contains("Tractor: no object \"Nowhere\" to deactivate later"));
    // A name that exists is hidden within 60 frames. The unknown name before it only left a
    // message and did not keep this call from working.
    tractor->call("DeactivateAfterDelay", std::string("wheat0"));
    frames(60);
    EXPECT_FALSE(shown("wheat0"));
}

} // namespace fw
