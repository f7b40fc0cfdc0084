/*
 * Checks the path from a wheel on the mud to the end of the level: TyreTracker reports points to a
 * MudArea, which counts grid cells and moves a slider, and ProgressChecker watches that slider and
 * swaps the scene objects. The fixture builds these pieces separately, and check() copies the
 * slider and tractor pointers, so it has to come after field() and tractorWithWheels(). Delays are
 * counted in frames of 1/60 s, often one frame short of the limit and then one more. The last test
 * covers MudAreaTracker, which records on a texture instead of a grid.
 */
#include "FarmingFixture.h"

#include "farming/MudArea.h"
#include "farming/MudAreaTracker.h"
#include "farming/ProgressChecker.h"
#include "farming/TyreTracker.h"

#include <cmath>
#include <string>

namespace fw {

// A 20 m x 20 m mud field centred at (0, 0, 30) whose ground top is at y = 0,
// watched by the coverage completion check, and a tractor with tracked wheels.
class CoverageTest : public test::FarmingFixture {
protected:
    // These pointers refer to objects in the scene and own nothing. Each stays null until its
    // builder runs: mud, area and coverage in field(), v in tractorWithWheels(), checker in
    // check().
    platform::SceneObject* mud = nullptr;
    MudArea* area = nullptr;
    platform::Slider* coverage = nullptr;
    ProgressChecker* checker = nullptr;
    platform::SceneObject* v = nullptr;
    std::vector<TyreTracker*> tyres;

    // Grid and slider are set while the object is inactive, so the area starts with them in place.
    // Pass active = false to keep the field out of the scene until the test activates mud itself.
    platform::SceneObject& field(int grid = 100, bool active = true) {
        mud = &scene.createObject("MudField");
        mud->setActive(false);
        mud->setTag("Mud");
        mud->setPosition({0, 0, 30});
        mud->addComponent<platform::BoxCollider>(platform::Vec3{0, -0.5f, 0}, platform::Vec3{20, 1, 20},
                                                 false);
        area = &mud->addComponent<MudArea>();
        // The box is 20 m wide, so 100 cells a side are 0.2 m each and 10 cells a side are 2 m
        // each.
        area->gridSizeX = area->gridSizeZ = grid;
        coverage = &slider("CoverageSlider", 1);
        area->progressSlider = coverage;
        mud->setActive(active);
        return *mud;
    }
    // Takes coverage and v as they are at the call; run earlier, it would hand the checker null
    // pointers. The three objects the check is expected to reveal start inactive, and those it
    // should hide start active, so each change can be seen.
    void check() {
        checker = &thing("Checker").addComponent<ProgressChecker>();
        checker->progressSlider = coverage;
        checker->controller = &thing("controller");
        checker->bg = &thing("bg");
        checker->filler = &thing("filler");
        checker->levelCompleteUI = &thing("levelCompleteUI", false);
        checker->levelCompleteScene = &thing("levelCompleteScene", false);
        checker->mudOn = &thing("mudOn", false);
        checker->Tractor = v;
    }
    // Adds four wheels 0.5 m above the vehicle's origin, then activates the vehicle once they are
    // wired. At the default position the front wheels are at z = 1.5, well short of the mud at z =
    // 20, so coverage then comes only from the test's own MarkCovered calls.
    platform::SceneObject& tractorWithWheels(platform::Vec3 at = {0, 0, 0}) {
        v = &vehicle();
        v->setPosition(at);
        for (platform::Vec3 offset : {platform::Vec3{-1, 0.5f, 1.5f}, platform::Vec3{1, 0.5f, 1.5f},
                                      platform::Vec3{-1, 0.5f, -1.5f}, platform::Vec3{1, 0.5f, -1.5f}}) {
            platform::SceneObject& wheel = scene.createObject("Wheel", v);
            wheel.setLocalPosition(offset);
            TyreTracker& tyre = wheel.addComponent<TyreTracker>();
            tyre.wheelCollider = &wheel.addComponent<platform::WheelCollider>();
            // All four trackers share the vehicle's one body, from which they take the driving
            // speed.
            tyre.tractorRigidbody = &body(*v);
            tyres.push_back(&tyre);
        }
        v->setActive(true);
        return *v;
    }
    // The world position of the centre of cell (x, z) of the default grid.
    static platform::Vec3 cell(int x, int z) { return {-10 + 0.2f * (x + 0.5f), 0, 20 + 0.2f * (z + 0.5f)}; }
    // Marks cells row by row along x, starting from cell (0, 0) on every call: cover(833) ends at
    // i = 832, which is cell (32, 8). A later, larger call repeats the earlier cells and relies on
    // each being counted once. The index arithmetic fits only the default 100 x 100 grid.
    void cover(int cells) {
        for (int i = 0; i < cells; ++i) {
            area->MarkCovered(cell(i % 100, i / 100));
        }
    }
};

TEST_F(CoverageTest, TheSliderFillsAtThe834thCellAndTheCheckEndsTheLevelTenSecondsLater) {
    field();
    tractorWithWheels();
    check();
    frames(1);
    ASSERT_EQ(area->totalCells, 10000);
    // The lowest corner of the box: centre (0, -0.5, 30) less the half size (10, 0.5, 10).
    test::expectNear(area->areaStart, {-10, -1, 20}, test::kCoarse);
    EXPECT_NEAR(area->cellSizeX, 0.2f, 1e-6);

    cover(833);
    // 12 x 833 / 10000 = 0.9996, just under the slider's maximum of 1, so the checker must stay
    // silent in the next frame.
    EXPECT_NEAR(coverage->value(), 0.9996f, 1e-5);
    frames(1);
    EXPECT_FALSE(log().contains("Game Complete!"));
    area->MarkCovered(cell(0, 0));
    EXPECT_EQ(area->coveredCount, 833) << "a covered cell counts once";

    // Repeats the 833 cells already covered and adds one new cell, (33, 8).
    cover(834);
    EXPECT_EQ(coverage->value(), 1.0f) << "12 x 834 / 10000 = 1.0008, kept inside the slider's range";
    frames(1);
    EXPECT_EQ(log().count("Game Complete!"), 1u);
    // The objects are looked up by the names given when they were built; the vehicle is called
    // "Tractor" because vehicle() names it after its tag.
    for (const char* hidden : {"controller", "bg", "filler", "Tractor"}) {
        EXPECT_FALSE(scene.find(hidden)->activeSelf()) << hidden;
    }
    EXPECT_TRUE(scene.find("levelCompleteScene")->activeSelf());
    EXPECT_TRUE(scene.find("mudOn")->activeSelf());
    // Ten seconds are 600 frames, counted from the frame that logged the completion. The panel
    // must still be hidden after 599 and replace the end scene on the next one.
    frames(599);
    EXPECT_FALSE(scene.find("levelCompleteUI")->activeSelf());
    frames(1);
    EXPECT_TRUE(scene.find("levelCompleteUI")->activeSelf());
    EXPECT_FALSE(scene.find("levelCompleteScene")->activeSelf());
    // Adds 66 new cells while the slider is already full, to show that further progress does not
    // start the ending again.
    cover(900);
    frames(1);
    EXPECT_EQ(log().count("Game Complete!"), 1u) << "fires once";
}

TEST_F(CoverageTest, PointsOnTheFarEdgesOrOffTheFieldAreIgnored) {
    field();
    frames(1);
    // The first two points lie exactly on the far edges, the next two 1 cm outside the near edges.
    // The last is so far away that its cell index would not fit in an int, so it has to be
    // rejected before any conversion.
    for (platform::Vec3 p :
         {platform::Vec3{10, 0, 25}, platform::Vec3{0, 0, 40}, platform::Vec3{-10.01f, 0, 25},
          platform::Vec3{0, 0, 19.99f}, platform::Vec3{1e30f, 0, 1e30f}}) {
        area->MarkCovered(p);
    }
    EXPECT_EQ(area->coveredCount, 0);
    area->MarkCovered({-10, 5, 20});
    EXPECT_TRUE(area->isCovered(0, 0)) << "the near edge belongs to the first cell, whatever the height";
    // (9.99 + 10) / 0.2 = 99.95 on x, and (39.99 - 20) / 0.2 gives the same on z, so both round
    // down to index 99.
    area->MarkCovered({9.99f, 0, 39.99f});
    EXPECT_TRUE(area->isCovered(99, 99));
}

// The far edges lie outside the grid for any field size: they are compared
// with the bounds, where a float quotient may round down into the last cell.
TEST_F(CoverageTest, AContactExactlyOnTheFarEdgeIsOutsideForAnyFieldSize) {
    for (float width : {6.7f, 3.3f, 13.1f, 7.9f, 20.0f, 0.7f}) {
        for (int grid : {100, 7, 33}) {
            SCOPED_TRACE(std::to_string(width) + " m, " + std::to_string(grid) + " cells");
            platform::SceneObject& o = scene.createObject("Field");
            // An off-centre position gives bounds that are not round numbers, which brings out
            // rounding errors in the subtraction as well as the division.
            o.setPosition({1.37f, 0, -4.1f});
            auto& box = o.addComponent<platform::BoxCollider>(platform::Vec3{},
                                                              platform::Vec3{width, 1, width}, false);
            auto& mudArea = o.addComponent<MudArea>();
            mudArea.gridSizeX = mudArea.gridSizeZ = grid;
            frames(1);
            const platform::Bounds b = box.worldBounds();
            // Each point touches one far edge and is centred on the other axis, so neither can be
            // rejected on account of the other edge.
            mudArea.MarkCovered({b.max.x, 0, b.center().z});
            mudArea.MarkCovered({b.center().x, 0, b.max.z});
            EXPECT_EQ(mudArea.coveredCount, 0);
            // nextafter gives the closest float below the edge, the hardest point to keep inside
            // the last cell without letting the edge itself in.
            mudArea.MarkCovered({std::nextafter(b.max.x, b.min.x), 0, std::nextafter(b.max.z, b.min.z)});
            EXPECT_TRUE(mudArea.isCovered(grid - 1, grid - 1)) << "just inside is the last cell";
            mudArea.MarkCovered({b.min.x, 0, b.min.z});
            EXPECT_TRUE(mudArea.isCovered(0, 0));
            EXPECT_EQ(mudArea.coveredCount, 2);
            // Leaves only one of these overlapping fields active at a time.
            o.setActive(false);
        }
    }
}

TEST_F(CoverageTest, OnlyFullCoverageMakesTheListedTractorsDynamic) {
    field();
    tractorWithWheels();
    platform::SceneObject& bare = thing("NoBody");
    // A null entry and an object without a body must be passed over, without keeping the tractor
    // behind them from being released.
    area->Tractors = {nullptr, &bare, v};
    body(*v).isKinematic = true;
    frames(1);
    // One cell short of the full grid. The slider has been full since cell 834, so this shows that
    // the release depends on the cell count and not on the slider.
    cover(9999);
    EXPECT_TRUE(body(*v).isKinematic);
    area->MarkCovered(cell(99, 99));
    EXPECT_FALSE(body(*v).isKinematic);
}

TEST_F(CoverageTest, AFieldWithoutWidthOrCellsRecordsNothingAndSaysWhy) {
    field();
    // The size changes after activation but before the first frame, which is when the area must
    // read its bounds for this case to hold. Width 0 makes the cell width 0, and x = 0 then gives
    // 0 / 0.
    mud->getComponent<platform::BoxCollider>()->size = {0, 1, 20};
    frames(1);
    area->MarkCovered({0, 0, 25});
    EXPECT_EQ(area->coveredCount, 0) << "0 / 0 is no cell";

    platform::SceneObject& noCells = thing("NoCells");
    noCells.setActive(false);
    noCells.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{4, 1, 4}, false);
    MudArea& empty = noCells.addComponent<MudArea>();
    // Only x is negative; z keeps its default of 100, which is why the message reads -3 x 100. The
    // box itself has a proper size, so the grid alone is at fault.
    empty.gridSizeX = -3;
    noCells.setActive(true);
    frames(1);
    empty.MarkCovered({0, 0, 0});
    EXPECT_EQ(empty.coveredCount, 0);
    EXPECT_TRUE(log().contains("MudArea: grid of -3 x 100 cells has no cells; no coverage is recorded"));
}

TEST_F(CoverageTest, AWheelSamplesFiveTimesASecondOnlyAboveTheMinimumSpeed) {
    struct Case {
        float speed;
        int covered;
    };
    // The minimum speed itself does not count: 0.5 records nothing and 0.51 records one cell. Each
    // case gets its own engine, so no coverage, timer or log line carries over.
    for (const Case& c : {Case{0.5f, 0}, Case{0.51f, 1}}) {
        SCOPED_TRACE(c.speed);
        test::TestEngine world{test::Physics::With};
        platform::Engine& e = world.engine;
        platform::Scene& sc = e.scenes().activeScene();
        platform::SceneObject& ground = sc.createObject("Mud");
        ground.setActive(false);
        ground.setTag("Mud");
        ground.addComponent<platform::BoxCollider>(platform::Vec3{0, -0.5f, 0}, platform::Vec3{20, 1, 20},
                                                   false);
        MudArea& a = ground.addComponent<MudArea>();
        ground.setActive(true);
        platform::SceneObject& car = sc.createObject("car");
        platform::Rigidbody& rb = car.addComponent<platform::Rigidbody>();
        rb.isKinematic = true; // stands still while reporting its speed
        rb.velocity = {0, 0, c.speed};
        platform::SceneObject& wheel = sc.createObject("wheel", &car);
        wheel.setLocalPosition({0, 0.5f, 0});
        TyreTracker& tyre = wheel.addComponent<TyreTracker>();
        tyre.wheelCollider = &wheel.addComponent<platform::WheelCollider>();
        tyre.tractorRigidbody = &rb;
        world.frame();
        ASSERT_EQ(tyre.mudArea, &a) << "found in the first frame, which takes no sample";
        EXPECT_TRUE(e.log().contains("MudArea found and assigned!"));
        world.frames(11);
        EXPECT_EQ(a.coveredCount, 0) << "11 frames are less than 0.2 s";
        world.frame();
        EXPECT_EQ(a.coveredCount, c.covered);
        // The twelfth frame after the search completes 0.2 s and resets the timer in both cases,
        // so a wheel that is too slow also starts a new interval instead of sampling as soon as it
        // speeds up.
        EXPECT_EQ(tyre.timer, 0.0f);
    }
}

TEST_F(CoverageTest, TyresFindAFieldThatComesLaterAndWarnWhileTheMudHasNoArea) {
    tractorWithWheels({0, 0, 25});
    platform::SceneObject& fake = thing("Fake");
    fake.setTag("Mud");
    frames(3);
    EXPECT_EQ(log().count("The object tagged \"Mud\" has no MudArea"), 12u) << "four wheels, three frames";
    // Takes the object without an area out of the search, so that the wheels can find the real
    // field under the same tag.
    fake.setActive(false);
    field(100, false);
    frames(2);
    // An inactive field is not found, and the wheels keep searching each frame until it is
    // activated.
    EXPECT_EQ(tyres[0]->mudArea, nullptr);
    mud->setActive(true);
    frames(1);
    EXPECT_EQ(tyres[0]->mudArea, area);
    EXPECT_EQ(log().count("MudArea found and assigned!"), 4u);
}

TEST_F(CoverageTest, DrivingTheFieldFillsTheSliderUntilTheLevelEnds) {
    field(10); // 10 x 10 cells of 2 m: the slider fills at 9 cells
    tractorWithWheels({-5, 0, 10});
    check();
    platform::SceneObject& solid = thing("Road");
    solid.setPosition({0, 0, 0});
    solid.addComponent<platform::BoxCollider>(platform::Vec3{0, -0.5f, 0}, platform::Vec3{40, 1, 18}, false);
    floorIt(*v);
    frames(60);
    EXPECT_EQ(area->coveredCount, 0) << "the road is not mud";
    // Returns the number of frames run, which must be positive for the condition to have been met.
    // Several wheels can mark cells before the checker looks at the slider, so the count may pass
    // 9. Eight cells would give only 12 x 8 / 100 = 0.96.
    int n = framesUntil([&] { return log().contains("Game Complete!"); });
    ASSERT_GT(n, 0);
    EXPECT_GE(area->coveredCount, 9);
    EXPECT_EQ(coverage->value(), 1.0f);
    EXPECT_FALSE(v->activeSelf());
    frames(600);
    EXPECT_TRUE(scene.find("levelCompleteUI")->activeSelf());
}

TEST_F(CoverageTest, TheTextureTrackerWhitensEachTexelOnceAndClampsToItsBorder) {
    platform::SceneObject& o = thing("Tracker");
    o.setActive(false);
    o.setPosition({100, 0, 0});
    // With this scale, a world offset of 10 m from the tracker is one local unit, as the traced
    // points below use.
    o.setLocalScale({10, 1, 10});
    MudAreaTracker& tracker = o.addComponent<MudAreaTracker>();
    tracker.debugTexturePreview = &thing("Preview").addComponent<platform::RawImage>();
    tracker.fillSlider = &slider("Fill", 1);
    o.setActive(true);
    frames(1);
    ASSERT_NE(tracker.mudTexture, nullptr);
    EXPECT_EQ(tracker.debugTexturePreview->texture, tracker.mudTexture);
    EXPECT_EQ(tracker.totalPixels, 65536);
    // The first upload is the black starting texture; the two texels whitened below bring the
    // total to three.
    EXPECT_EQ(tracker.mudTexture->uploads(), 1);
    EXPECT_EQ(tracker.pixels[0], (Color32{0, 0, 0, 255}));

    tracker.MarkPosition({100 - 7, 0, 100}); // local (-0.7, 0, 10): texel (0, 255)
    // Texels are stored row by row, 256 to a row, so (x, y) is at x + y * 256. The points marked
    // here lie outside the square and land on its border texels instead of being dropped.
    EXPECT_EQ(tracker.pixels[0 + 255 * 256], (Color32{255, 255, 255, 255}));
    EXPECT_EQ(tracker.mudTexture->pixel(0, 255), (platform::Color{1, 1, 1, 1}));
    tracker.MarkPosition({100 + 30, 0, -100}); // local (3, 0, -10): texel (255, 0)
    EXPECT_EQ(tracker.pixels[255].r, 255);
    tracker.MarkPosition({100 + 30, 0, -100});
    // A NaN coordinate has no nearest border to clamp to, so the call must change nothing.
    tracker.MarkPosition({std::nanf(""), 0, 0});
    EXPECT_EQ(tracker.filledCount, 2);
    EXPECT_EQ(tracker.mudTexture->uploads(), 3) << "uploads only when a texel turns white";
    EXPECT_FLOAT_EQ(tracker.fillSlider->value(), 2.0f / 65536);
}

} // namespace fw
