/*
 * Drives a tractor over seed spots and checks what each contact does: the count goes up, both
 * sliders follow it and the spot's plant appears. In level 5 counting waits for SeederStart, while
 * in level 8 it runs from activation, which is why the tests of the cap and of repeated contacts
 * use level 8 and press no start button. The last test leaves the fixture's tractor aside and
 * builds a small world per case, because level and start button differ each time.
 */
#include "FarmingFixture.h"

namespace fw {

// A tractor driving down a row of seed spots, as on the sowing field.
class SeedSpotTest : public test::FarmingFixture {
protected:
    Tractor* tractor = nullptr;
    platform::SceneObject* v = nullptr;
    TractorSeedCollector* collector = nullptr;
    platform::Slider* seedSlider = nullptr;
    platform::Slider* spraySlider = nullptr;

    void build(int level) {
        store.setInt("Level", level);
        tractor = &tractorVehicle();
        v = &tractor->object();
        collector = v->getComponent<TractorSeedCollector>();
        seedSlider = &slider("seedSlider", 1400);
        spraySlider = &slider("spraySlider", 1400);
        collector->seedSlider = seedSlider;
        collector->spraySlider = spraySlider;
        // The level and the sliders have to be in place before this, since activation is when the
        // tractor decides by level whether seeds are counted.
        v->setActive(true);
        frames(1);
    }
    // Spots 3 m apart straight ahead of the tractor.
    std::vector<platform::SceneObject*> row(int n, float from = 6.0f) {
        std::vector<platform::SceneObject*> spots;
        for (int i = 0; i < n; ++i) {
            spots.push_back(&seedSpot({0, 0.5f, from + 3.0f * static_cast<float>(i)}));
        }
        return spots;
    }
    void driveOver(int seconds) {
        floorIt(*v);
        frames(seconds * 60);
    }
    static bool plantShown(platform::SceneObject* spot) { return spot->child(0)->activeSelf(); }
};

TEST_F(SeedSpotTest, SowingCountsEveryContactShowsEachPlantAndIgnoresOtherTriggers) {
    build(5);
    platform::SceneObject& early = seedSpot({0, 0.5f, 5});
    // The row begins at 30 so that the first three seconds carry the tractor over the early spot
    // at 5 but not into the row; a spot touched before SeederStart would be missing from the total
    // of 6.
    std::vector<platform::SceneObject*> spots = row(5, 30);
    zone("Untagged", {0, 0.5f, 35});
    spots.push_back(&seedSpot({0, 0.5f, 50}, false));
    driveOver(3);
    EXPECT_EQ(collector->seedCount, 0) << "counting starts with the start button";
    EXPECT_FALSE(plantShown(&early));

    tractor->SeederStart();
    frames(60 * 8);
    EXPECT_EQ(collector->seedCount, 6) << "five planted spots and one without a plant";
    EXPECT_EQ(seedSlider->value(), 6.0f);
    EXPECT_EQ(spraySlider->value(), 6.0f);
    // Stops at five because the sixth spot was made without a plant and has no child to look at.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(plantShown(spots[i])) << i;
        EXPECT_EQ(spots[i]->child(0)->localScale(), platform::Vec3::one());
    }
    // The message belongs to growth, not to showing a plant: the spraying test below finds it just
    // where the scale changes.
    EXPECT_FALSE(log().contains("Seed child activated."));
}

TEST_F(SeedSpotTest, TheCountStopsAt1400AndEveryContactThatReachesItSaysSo) {
    build(8);
    // Two below the cap, so the three spots give 1399, 1400 and 1400 again. The second and third
    // contacts both end at the cap, hence two messages.
    collector->seedCount = 1398;
    row(3);
    driveOver(4);
    EXPECT_EQ(collector->seedCount, 1400);
    EXPECT_EQ(seedSlider->value(), 1400.0f);
    EXPECT_EQ(log().count("Seed collection complete!"), 2u);
}

TEST_F(SeedSpotTest, AContactWithASpotAlreadyCountedCountsAgain) {
    build(8);
    platform::SceneObject& spot = seedSpot({0, 0.5f, 3});
    driveOver(2);
    ASSERT_EQ(collector->seedCount, 1);
    // Back up through the spot: the contact begins anew.
    controller(*v).throttleInput = -1;
    // Ten seconds leave time to brake, reverse and cross the spot again. The first contact has to
    // end before a second can begin.
    frames(10 * 60);
    EXPECT_EQ(collector->seedCount, 2);
    EXPECT_TRUE(spot.child(0)->activeSelf());
}

TEST_F(SeedSpotTest, SprayedPlantsGrowOnlyInTheSprayingLevelOnceSprayingStarted) {
    struct Case {
        int level;
        bool spray;
        platform::Vec3 scale;
    };
    // The first case meets both conditions for growth; each of the others drops one of them, and
    // its plant must appear at normal size.
    for (const Case& c : {Case{7, true, {2, 2, 3}}, Case{7, false, platform::Vec3::one()},
                          Case{5, true, platform::Vec3::one()}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " spray " << c.spray);
        test::TestEngine world{test::Physics::With};
        platform::Engine& fresh = world.engine;
        platform::PreferenceStore& freshStore = world.store;
        freshStore.setInt("Level", c.level);
        platform::Scene& s = fresh.scenes().activeScene();
        platform::SceneObject& t = s.createObject("Tractor");
        // Kept inactive while components are added, so that activation finds them all present and
        // the level already stored.
        t.setActive(false);
        t.setTag("Tractor");
        t.addComponent<platform::Rigidbody>();
        t.addComponent<platform::BoxCollider>(platform::Vec3{0, 1, 0}, platform::Vec3{2, 2, 4}, false);
        t.addComponent<platform::VehicleController>().throttleInput = 1;
        t.addComponent<ActivateSeedChild>();
        Tractor& tr = t.addComponent<Tractor>();
        t.setActive(true);
        if (c.spray) {
            tr.SprayStart();
        } else {
            // The seeding start still gets the plant shown, so this case differs from the first in
            // size alone and not in whether a plant appears.
            tr.SeederStart();
        }
        platform::SceneObject& spot = s.createObject("spot");
        spot.setTag("SunFlowerSeed");
        // The tractor's box reaches 2 m ahead of its origin and the spot's near face is at 5.75,
        // so 3.75 m have to be covered within the 180 frames.
        spot.setPosition({0, 0.5f, 6});
        spot.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{0.5f, 1, 0.5f}, true);
        s.createObject("Plant", &spot).setActive(false);
        for (int i = 0; i < 180; ++i) {
            world.frame();
        }
        EXPECT_TRUE(spot.child(0)->activeSelf());
        EXPECT_EQ(spot.child(0)->localScale(), c.scale);
        EXPECT_EQ(fresh.log().contains("Seed child activated."), c.scale != platform::Vec3::one());
    }
}

} // namespace fw
