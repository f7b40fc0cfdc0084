/*
 * Takes the harvest task from the start zone to the end panel, and tests the component that turns
 * the reel. build() stores the level, wires the harvester and its cutter, then activates the
 * vehicle and runs one frame, so the tests start from a live scene. From there they press the
 * throttle, step frames until a contact shows its effect, and count further frames to pin the
 * delays. One slider ties the parts together: the collector and the end check both hold it, so
 * cutting a spot can end the level.
 */
#include "FarmingFixture.h"

#include "farming/AxisRotator.h"
#include "farming/HarCheck.h"
#include "farming/har.h"
#include "farming/harvester.h"

namespace fw {

// The harvest level: the harvester (tagged "Harvester", with the tractor
// behaviour that turns seed counting on for level index 8), its cutter in
// front, the start zone ahead and a wheat field of seed spots beyond it.
class HarvestTest : public test::FarmingFixture {
protected:
    platform::SceneObject* v = nullptr;
    harvester* h = nullptr;
    TractorSeedCollector* collector = nullptr;
    platform::Slider* harvestSlider = nullptr;
    AxisRotator* reel = nullptr;

    void build(const std::string& tag = "Harvester") {
        // The level has to be stored before the vehicle is activated, because the tractor
        // behaviour decides from it whether seed counting runs.
        store.setInt("Level", 8);
        v = &vehicle(tag);
        collector = &v->addComponent<TractorSeedCollector>();
        v->addComponent<Tractor>();
        h = &v->addComponent<harvester>();
        platform::SceneObject& cutter = scene.createObject("Cutter", v);
        cutter.setLocalPosition({0, 1, 2.5f});
        // The box is one unit deep and centred at z 2.5 on the vehicle, so its front face is at
        // 2.5 + 0.5 = 3.0. The field test uses that reach to work out which spots were cut.
        cutter.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{3, 1, 1}, true);
        cutter.addComponent<har>();
        h->fade = &thing("fade", false);
        h->Canvas = &thing("Canvas");
        h->waterwaypoint = &thing("waterwaypoint");
        h->startGameplayHarvester = &thing("startGameplayHarvester", false);
        h->Ps = &thing("Ps", false);
        h->HavSlider = &thing("HavSlider", false);
        harvestSlider = &h->HavSlider->addComponent<platform::Slider>();
        harvestSlider->setRange(0, 1400);
        collector->seedSlider = harvestSlider;
        h->Havmachine = &thing("Havmachine", false);
        // The animator and the reel start disabled, so a test can see that HavesterStart enables
        // them.
        h->Havmachine->addComponent<platform::Animator>().setEnabled(false);
        h->Havmachinerotation = &thing("Reel", true, h->Havmachine);
        reel = &h->Havmachinerotation->addComponent<AxisRotator>();
        reel->setEnabled(false);
        h->targetObject = &thing("FieldStart");
        h->targetObject->setPosition({0, 0, 100});
        v->setActive(true);
        frames(1);
    }
    bool shown(const char* name) { return scene.find(name)->activeSelf(); }
};

TEST_F(HarvestTest, TheStartZoneStopsAndPlacesTheHarvesterAndGoesOnTheFrameAfterContact) {
    build();
    platform::SceneObject& start = zone("HarvesterStart", {0, 1, 10});
    floorIt(*v);
    // A positive frame count is a precondition: the checks below describe the very frame in which
    // the start screen appeared.
    ASSERT_GT(framesUntil([&] { return shown("startGameplayHarvester"); }), 0);
    EXPECT_TRUE(start.activeSelf()) << "still there in the frame of the contact";
    EXPECT_FALSE(driving(*v));
    test::expectNear(v->position(), {0, 0, 100}, test::kCoarse);
    EXPECT_TRUE(shown("fade") && shown("Ps") && shown("HavSlider"));
    EXPECT_FALSE(shown("Canvas") || shown("waterwaypoint"));
    frames(1);
    EXPECT_FALSE(start.activeSelf());

    // Called by name, as a button binding would do. The release comes 30 frames later, half a
    // second at 60 frames a second, so after 29 the harvester must still be held.
    h->call("HavesterStart");
    EXPECT_TRUE(shown("Canvas") && shown("Havmachine"));
    EXPECT_TRUE(h->Havmachine->getComponent<platform::Animator>()->enabled());
    EXPECT_TRUE(reel->enabled());
    EXPECT_FALSE(driving(*v)) << "not released at the press";
    frames(29);
    EXPECT_FALSE(driving(*v));
    frames(1);
    EXPECT_TRUE(driving(*v));
}

TEST_F(HarvestTest, AVehicleTaggedTractorIsNotStoppedByTheStartZone) {
    // The harvester behaviour is attached here as well, so the outcome depends on the tag and not
    // on which components the vehicle has.
    build("Tractor");
    platform::SceneObject& start = zone("HarvesterStart", {0, 1, 10});
    floorIt(*v);
    frames(180);
    EXPECT_TRUE(driving(*v));
    EXPECT_TRUE(start.activeSelf());
    EXPECT_FALSE(shown("startGameplayHarvester"));
}

TEST_F(HarvestTest, CuttingTheFieldHidesPlantsCountsUpTo1400AndEndsTheLevel) {
    build();
    HarCheck& check = thing("HarCheck").addComponent<HarCheck>();
    check.progressSlider = harvestSlider;
    check.levelCompletePanel = &thing("Panel", false);
    check.levelCompleteScene = &thing("EndScene", false);
    check.Tractor = v;
    check.Field = &thing("WheatField");
    ASSERT_TRUE(collector->enabled()) << "counting is on from the start in the harvest level";
    std::vector<platform::SceneObject*> spots;
    for (int i = 0; i < 12; ++i) {
        platform::SceneObject& spot = seedSpot({0, 0.5f, 8.0f + 2.0f * static_cast<float>(i)});
        spot.child(0)->setActive(true); // the wheat stands
        spots.push_back(&spot);
    }
    // This spot has no plant child and lies at z 40, beyond the last planted one at 8 + 2 * 11 =
    // 30.
    platform::SceneObject& bare = seedSpot({0, 0.5f, 40}, false);
    // Starting ten short of 1400 keeps the run short. At two counts a spot, five spots finish the
    // field: those at z 8, 10, 12, 14 and 16.
    collector->seedCount = 1390;
    floorIt(*v);
    ASSERT_GT(framesUntil([&] { return log().contains("Level Complete!"); }), 0);
    EXPECT_EQ(collector->seedCount, 1400);
    EXPECT_EQ(harvestSlider->value(), 1400.0f);
    EXPECT_FALSE(v->activeSelf());
    EXPECT_FALSE(shown("WheatField"));
    EXPECT_TRUE(shown("EndScene"));
    // The cutter's contacts reach the harvester's own behaviours too, so each
    // spot counts twice: once for the cutter, once for the body behind it.
    float cutterFront = v->position().z + 3.0f;
    int cut = 0;
    for (platform::SceneObject* spot : spots) {
        // A spot is touched once its near side, a quarter unit before its centre, is within the
        // cutter's reach. With the front at 15.9, the spot at 16 is reached (15.75) and the one at
        // 18 is not (17.75).
        bool reached = spot->position().z - 0.25f <= cutterFront;
        EXPECT_EQ(spot->child(0)->activeSelf(), !reached) << "spot at z " << spot->position().z;
        cut += reached ? 1 : 0;
    }
    EXPECT_EQ(cut, 5);
    EXPECT_EQ(bare.childCount(), 0u);
    // The panel follows the end scene within 480 frames, which is 8 s.
    frames(480);
    EXPECT_TRUE(shown("Panel"));
}

TEST_F(HarvestTest, TheReelTurnsAboutItsOwnAxesInScaledTime) {
    struct Case {
        bool x, y, z, forwardY;
        platform::Vec3 afterOneSecond;
    };
    // The turn rate is 50 degrees a second. Reversed about Y that gives -50 after one second,
    // which the Euler angles report as 360 - 50 = 310.
    for (const Case& c :
         {Case{false, true, false, true, {0, 50, 0}}, Case{false, true, false, false, {0, 310, 0}},
          Case{true, false, false, true, {50, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.afterOneSecond.x << " " << c.afterOneSecond.y);
        platform::SceneObject& o = thing("Rotor");
        AxisRotator& r = o.addComponent<AxisRotator>();
        r.rotateX = c.x;
        r.rotateY = c.y;
        r.rotateZ = c.z;
        r.forwardY = c.forwardY;
        // The paused frames must leave the rotation exactly as it was, so the 60 frames after them
        // account for the whole turn.
        engine.time().setTimeScale(0);
        frames(30);
        EXPECT_EQ(o.localRotation(), platform::Quat::identity()) << "paused";
        engine.time().setTimeScale(1);
        frames(60);
        test::expectNear(o.localEulerAngles(), c.afterOneSecond, 0.05f);
        // Removed so that the next case does not start beside a rotor of the same name.
        engine.destroy(o);
    }
}

} // namespace fw
