#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace fw::platform {

namespace {
using test::kFrame;

// Writes "<own name> enter <other name>" for each trigger hook it receives.
struct ContactLog : Behaviour {
    // Points at a list owned by the test, which has to be declared before the engine so that it
    // outlives the behaviour.
    std::vector<std::string>* out;
    explicit ContactLog(std::vector<std::string>& o) : Behaviour("ContactLog"), out(&o) {}
    void onTriggerEnter(Collider& other) override {
        out->push_back(object().name() + " enter " + other.object().name());
    }
    void onTriggerExit(Collider& other) override {
        out->push_back(object().name() + " exit " + other.object().name());
    }
};

// Takes the other side of each contact it enters out of the world.
struct TakesOtherOut : Behaviour {
    TakesOtherOut() : Behaviour("TakesOtherOut") {}
    void onTriggerEnter(Collider& other) override { other.object().setActive(false); }
};
} // namespace

// Gives its tests a tractor with a body, a solid box 4 m long and a contact log, in an engine that
// has physics.
class PhysicsTest : public ::testing::Test {
protected:
    std::vector<std::string> contacts;
    // The physics world has to be there before SetUp adds the first collider to an active object.
    test::TestEngine world{test::Physics::With};
    Engine& engine = world.engine;
    Scene& scene = engine.scenes().activeScene();
    SceneObject& tractor = scene.createObject("tractor");
    Rigidbody& body = tractor.addComponent<Rigidbody>();

    void SetUp() override {
        tractor.addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 4}, false);
        tractor.addComponent<ContactLog>(contacts);
    }
    // Makes a trigger box with its own log, so a contact with the tractor is written twice, once
    // from each side.
    SceneObject& zone(const char* name, Vec3 at, Vec3 size = {2, 2, 2}) {
        SceneObject& z = scene.createObject(name);
        z.setPosition(at);
        z.addComponent<BoxCollider>(Vec3{}, size, true);
        z.addComponent<ContactLog>(contacts);
        return z;
    }
    void frames(int n) { world.frames(n); }
};

TEST_F(PhysicsTest, ADrivingBodyEntersAndLeavesATriggerAndBothSidesHearOfIt) {
    zone("pick", {0, 0, 10});
    // The tractor's front starts at z 2 and the zone at z 9, a gap of 7 m. At 5 m/s the first 60
    // frames cover about 5 m, and 120 frames about 10 m.
    body.velocity = {0, 0, 5};
    frames(60); // front reaches the zone after ~1.6 s
    EXPECT_TRUE(contacts.empty());
    frames(60);
    EXPECT_EQ(contacts, (std::vector<std::string>{"tractor enter pick", "pick enter tractor"}));
    // The rear starts at z -2 and is clear of the zone's far side at z 11 after 13 m; 240 frames
    // cover about 20 m.
    frames(120);
    ASSERT_EQ(contacts.size(), 4u);
    EXPECT_EQ(contacts[2], "tractor exit pick");
}

TEST_F(PhysicsTest, DeactivationEndsAContactSilentlyAndReactivationBeginsItAnew) {
    SceneObject& z = zone("pick", {0, 0, 0});
    frames(2);
    ASSERT_EQ(contacts.size(), 2u);
    z.setActive(false);
    frames(2);
    EXPECT_EQ(contacts.size(), 2u) << "no exit for a zone that left";
    z.setActive(true);
    // The tractor never moved, so the two new entries come from the zone's return alone.
    frames(2);
    EXPECT_EQ(contacts.size(), 4u);
}

// A side taken out by the hook of the one told first hears nothing of the
// contact, and neither does the body of a child collider told of it.
TEST_F(PhysicsTest, ASideTakenOutDuringDeliveryIsToldNothingMore) {
    tractor.addComponent<TakesOtherOut>();
    SceneObject& z = zone("pick", {0, 0, 0});
    frames(2);
    EXPECT_EQ(contacts, (std::vector<std::string>{"tractor enter pick"}));
    EXPECT_FALSE(z.activeSelf());
    EXPECT_EQ(engine.system<PhysicsWorld>().contactCount(), 0u);

    contacts.clear();
    tractor.getComponent<TakesOtherOut>()->setEnabled(false);
    SceneObject& hitch = scene.createObject("hitch", &tractor);
    hitch.setLocalPosition({0, 0, 5});
    hitch.addComponent<BoxCollider>(Vec3{}, Vec3{1, 1, 1}, true);
    hitch.addComponent<TakesOtherOut>();
    SceneObject& far = zone("far", {0, 0, 5}, {1, 1, 1});
    frames(2);
    EXPECT_FALSE(far.activeSelf());
    EXPECT_TRUE(contacts.empty()) << "the tractor hears no contact of its hitch with a zone that left";
}

// A moving collider as large as a train's sound zone keeps the static ones
// around it between steps; one added, moved or taken away meanwhile, and the
// zone's slot taken by another collider, count at once.
TEST_F(PhysicsTest, ALargeMoverMeetsStaticCollidersAddedMovedAndRemovedAroundIt) {
    tractor.getComponent<BoxCollider>()->size = {60, 6, 40};
    body.velocity = {0.5f, 0, 0};
    frames(2);
    SceneObject& near = zone("near", {20, 0, 0});
    frames(2);
    EXPECT_EQ(contacts, (std::vector<std::string>{"tractor enter near", "near enter tractor"}));
    SceneObject& far = zone("far", {40, 0, 0}); // beyond the zone, inside what it keeps around it
    frames(2);
    EXPECT_EQ(contacts.size(), 2u);
    far.getComponent<BoxCollider>()->setEnabled(false);
    far.setPosition({25, 0, 5});
    far.getComponent<BoxCollider>()->setEnabled(true);
    frames(2);
    ASSERT_EQ(contacts.size(), 4u);
    EXPECT_EQ(contacts[2], "tractor enter far");
    near.setActive(false);
    frames(2);
    EXPECT_EQ(contacts.size(), 4u) << "no exit for a zone that left";
    tractor.getComponent<BoxCollider>()->setEnabled(false);
    SceneObject& other = scene.createObject("other");
    other.addComponent<Rigidbody>();
    other.setPosition({200, 0, 0});
    other.addComponent<BoxCollider>(Vec3{}, Vec3{60, 6, 40}, false);
    other.addComponent<ContactLog>(contacts);
    frames(2);
    EXPECT_EQ(contacts.size(), 4u) << "another in the zone's slot, far from it";
}

TEST_F(PhysicsTest, ABodysOwnTriggersAndDisabledBehavioursHearNothing) {
    SceneObject& hitch = scene.createObject("hitch", &tractor);
    hitch.addComponent<BoxCollider>(Vec3{}, Vec3{1, 1, 1}, true);
    SceneObject& z = zone("seed", {0, 0, 0});
    // Only the logs are disabled. The colliders stay on and overlap, so the silence comes from the
    // hooks not being called.
    z.getComponent<ContactLog>()->setEnabled(false);
    tractor.getComponent<ContactLog>()->setEnabled(false);
    frames(3);
    EXPECT_TRUE(contacts.empty());
}

// Every contact entry and exit of a field of seed spots, a large static field
// trigger, a tractor and a 260 m train sound trigger passing over them all.
std::vector<std::string> contactsOfAFieldAndATrain(bool useGrid) {
    std::vector<std::string> log;
    test::TestEngine world{test::Physics::With};
    Engine& engine = world.engine;
    Scene& scene = engine.scenes().activeScene();
    // Chosen before the first collider exists, so the whole run uses one way of searching.
    engine.system<PhysicsWorld>().setUseGrid(useGrid);
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 40; ++j) {
            SceneObject& s = scene.createObject("s" + std::to_string(i) + "," + std::to_string(j));
            // The 1600 spots lie 1.5 m apart from -30 to 28.5 on both axes.
            s.setPosition({i * 1.5f - 30, 0, j * 1.5f - 30});
            s.addComponent<BoxCollider>(Vec3{}, Vec3{0.5f, 0.5f, 0.5f}, true);
            s.addComponent<ContactLog>(log);
        }
    }
    SceneObject& field = scene.createObject("field");
    field.setPosition({10, 0, 0});
    field.addComponent<BoxCollider>(Vec3{}, Vec3{40, 1, 50}, true);
    field.addComponent<ContactLog>(log);
    SceneObject& tractor = scene.createObject("tractor");
    tractor.setPosition({-20, 0, -20});
    // In 20 s the tractor goes from (-20, -20) to about (40, 20). Spot s10,10 at (-15, -15) is in
    // its way: when the tractor's x is -15 its z is about -16.7, and its box reaches 2 m further.
    tractor.addComponent<Rigidbody>().velocity = {3, 0, 2};
    tractor.addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 4}, false);
    tractor.addComponent<ContactLog>(log);
    SceneObject& train = scene.createObject("train");
    train.setPosition({-200, 0, 0});
    // 1000 steps of 0.02 s at 20 m/s take the train from x -200 to about x 200, right across the
    // field.
    train.addComponent<Rigidbody>().velocity = {20, 0, 0};
    train.addComponent<ContactLog>(log);
    SceneObject& sound = scene.createObject("sound", &train);
    sound.setLocalEulerAngles({0, 30, 0});
    // The box is on a child without a body of its own. It moves with the train, and both the child
    // and the train's body are told of its contacts.
    sound.addComponent<BoxCollider>(Vec3{}, Vec3{260, 6, 60}, true);
    sound.addComponent<ContactLog>(log);
    world.frameUs = test::kStepFrameUs; // one physics step a frame
    for (int i = 0; i < 1000; ++i) {
        world.frame();
    }
    return log;
}

TEST(PhysicsBroadPhase, TheGridFindsWhatBruteForceFindsWhateverTheSizes) {
    std::vector<std::string> withGrid = contactsOfAFieldAndATrain(true);
    std::vector<std::string> bruteForce = contactsOfAFieldAndATrain(false);
    EXPECT_EQ(withGrid, bruteForce);
    // Each passes over the others once: a contact lost and found again while it
    // lasts would be heard as an exit and an entry more.
    std::vector<std::string> sorted = withGrid;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_GT(withGrid.size(), 1000u);
    auto heard = [&](const std::string& line) {
        return std::find(withGrid.begin(), withGrid.end(), line) != withGrid.end();
    };
    EXPECT_TRUE(heard("tractor enter s10,10"));
    EXPECT_TRUE(heard("tractor exit s10,10"));
    EXPECT_TRUE(heard("sound enter field"));
    EXPECT_TRUE(heard("sound exit s0,0"));
    EXPECT_TRUE(heard("train enter tractor")) << "the body hears of its child's contacts";
}

// A box spans the cells from the floor of its low edge to that of its high
// one, far-off and broken edges held at the outermost cells: on and around
// whole cells, on both sides of zero, and where floats are whole numbers.
TEST(CellSpan, CountsCellsAsTheFloorsOfTheEdgesSay) {
    constexpr float kLimit = 1 << 28;
    auto cellOf = [&](float v, float cellSize) {
        const float cell = std::floor(v / cellSize);
        if (!(cell > -kLimit)) {
            return -static_cast<int64_t>(kLimit);
        }
        return cell < kLimit ? static_cast<int64_t>(cell) : static_cast<int64_t>(kLimit);
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> edges{0.0f,   -0.0f,      1.9999999f, 2.0f,    2.0000002f, -1e-30f, -2.0f, -2.0000002f,
                                   -3.5f,  7.25f,      -7.25f,     1e-45f,  -1e-45f,    3e7f,    -3e7f, 33554431.0f,
                                   -33554433.0f, 5.3687e8f, -5.3687e8f, 1e30f, -1e30f, inf,     -inf,  nan};
    for (float cellSize : {0.5f, 2.0f, 16.0f, 64.0f, 3.0f}) {
        for (float lo : edges) {
            for (float hi : edges) {
                const Bounds box{{lo, 0, 0}, {hi, 0, 0}};
                const int64_t expected = (cellOf(hi, cellSize) - cellOf(lo, cellSize) + 1) *
                                         (cellOf(0, cellSize) - cellOf(0, cellSize) + 1);
                EXPECT_EQ(detail::CellIndex::span(box, cellSize), expected)
                    << "cells of " << cellSize << " m from " << lo << " to " << hi;
            }
        }
    }
}

// The ground-plane test answers exactly as transforming the point into the
// box's space does, on and around every edge, whatever the box's place, turn
// and scale, and still after the box or its parent moves or the box is resized;
// its top stays the top of its world bounds.
TEST(BoxContainment, AnswersAsTheExactTestDoesOnAndAroundEveryEdge) {
    test::TestEngine world{test::Physics::With};
    Scene& scene = world.engine.scenes().activeScene();
    SceneObject& yard = scene.createObject("yard");
    SceneObject& holder = scene.createObject("holder", &yard);
    // Thin and off centre, so a mistake in the centre offset or in swapping the two axes changes
    // the answers.
    auto& box = holder.addComponent<BoxCollider>(Vec3{0.3f, 0, -0.2f}, Vec3{6, 1, 0.2f}, false);
    // The reference answer: the point goes into the holder's space and is measured from the box
    // centre. Height is ignored, and a point exactly on an edge counts as inside.
    auto exact = [&](const Vec3& p) {
        Vec3 local = holder.inverseTransformPoint(p) - box.center;
        return std::fabs(local.x) <= box.size.x * 0.5f && std::fabs(local.z) <= box.size.z * 0.5f;
    };
    struct Case {
        std::string what;
        std::function<void()> change;
    };
    // The changes are not undone between cases. The scaled parent, for example, still holds when
    // the box is tilted, mirrored and flattened.
    const std::vector<Case> cases = {
        {"upright at the origin", [] {}},
        {"turned",
         [&] {
             holder.setLocalEulerAngles({0, 30, 0});
         }},
        {"turned a quarter",
         [&] {
             holder.setLocalEulerAngles({0, 90, 0});
         }},
        {"far from the origin",
         [&] {
             // Near 4000 neighbouring floats are about 0.00024 apart, so rounding at the edges is
             // much coarser than near the origin.
             yard.setPosition({4000.3f, 2, -2500.7f});
         }},
        {"under a turned, scaled parent",
         [&] {
             // Moves only the parent; the box has to notice a change it was not told of directly.
             yard.setPosition({12, 0, -7});
             yard.setLocalEulerAngles({0, -65, 0});
             yard.setLocalScale({1.5f, 1, 0.75f});
         }},
        {"tilted, so it reaches along its own up",
         [&] {
             holder.setLocalEulerAngles({20, 30, 10});
         }},
        {"mirrored",
         [&] {
             holder.setLocalScale({-1, 1, 2});
         }},
        {"flattened to nothing along x",
         [&] {
             // A scale of zero has no true inverse, yet the quick test must still agree with the
             // reference.
             holder.setLocalScale({0, 1, 1});
         }},
        {"resized",
         [&] {
             holder.setLocalScale({1, 1, 1});
             holder.setLocalEulerAngles({0, 15, 0});
             // Size and centre are plain fields written directly, with no call that could announce
             // the change.
             box.size = {0.4f, 1, 9};
             box.center = {-1, 0, 2};
         }},
    };
    int inside = 0, tried = 0;
    for (const Case& c : cases) {
        box.containsXZ(Vec3{}); // asked before each change, so a stale answer would show
        c.change();
        const Bounds b = box.worldBounds();
        const Vec3 middle = b.center();
        EXPECT_EQ(box.topAt(middle), b.max.y) << c.what;
        // From the middle to an edge of the bounds is 0.5 of their size, so 0.6 goes past it. The
        // extra 0.2 keeps the points spread out even for a very thin box.
        const float reach = std::max(b.size().x, b.size().z) * 0.6f + 0.2f;
        for (int i = -60; i <= 60; ++i) {
            for (int j = -60; j <= 60; ++j) {
                // Some points stand above the box, where only an upright one ends.
                const float height = (i + j) % 2 == 0 ? 0.5f : 3.0f;
                Vec3 p{middle.x + reach * static_cast<float>(i) / 60, height,
                       middle.z + reach * static_cast<float>(j) / 60};
                ++tried;
                inside += exact(p) ? 1 : 0;
                ASSERT_EQ(box.containsXZ(p), exact(p)) << c.what << " at " << p.x << ", " << p.z;
            }
        }
        // The corners themselves and the floats either side of them.
        for (float sx : {-0.5f, 0.5f}) {
            for (float sz : {-0.5f, 0.5f}) {
                Vec3 corner = holder.transformPoint(box.center + Vec3{box.size.x * sx, 0, box.size.z * sz});
                for (float dx : {-1.0f, 0.0f, 1.0f}) {
                    for (float dz : {-1.0f, 0.0f, 1.0f}) {
                        // The offset only gives a direction: -1 yields the next smaller float, 0
                        // the corner itself, 1 the next larger. It is huge so that adding it is
                        // not lost to rounding.
                        Vec3 p{std::nextafter(corner.x, corner.x + dx * 1e30f), corner.y,
                               std::nextafter(corner.z, corner.z + dz * 1e30f)};
                        ASSERT_EQ(box.containsXZ(p), exact(p)) << c.what << " by a corner";
                    }
                }
            }
        }
    }
    // Nine cases of 121 * 121 points make 131769 tries, so more than 2635 must fall inside. The
    // corner points are not counted.
    EXPECT_GT(inside, tried / 50) << "the points must meet the boxes, not only miss them";
}

// The quick answer for an area may only say "nothing there" when probing its
// points would find nothing standing higher; over open ground and low kerbs it
// says so, by fences, walls and a tilted box it does not.
namespace {
// Open ground with a low kerb, fences and walls (in the grid and in the large
// list), a tilted box and a trigger.
void addObstacles(Scene& scene) {
    auto solid = [&](Vec3 at, Vec3 degrees, Vec3 size, bool trigger = false) {
        SceneObject& o = scene.createObject("solid");
        o.setPosition(at);
        o.setEulerAngles(degrees);
        o.addComponent<BoxCollider>(Vec3{}, size, trigger);
    };
    solid({0, -0.5f, 0}, {}, {200, 1, 200});           // ground, in the large list
    solid({0, 0.1f, 5}, {}, {10, 0.2f, 0.3f});         // a kerb lower than the climb
    solid({8, 0.6f, 0}, {0, 25, 0}, {0.2f, 1.2f, 20}); // a fence, in the grid
    solid({-20, 1, 0}, {}, {0.5f, 2, 300});            // a long wall, in the large list
    solid({20, 0.5f, 20}, {30, 0, 0}, {2, 1, 2});      // tilted
    solid({0, 1, -10}, {}, {30, 2, 0.5f}, true);       // a trigger stops nothing
}
} // namespace

TEST(PhysicsSolidAbove, RulesOutOnlyAreasWhereNoPointMeetsAnythingHigher) {
    test::TestEngine world{test::Physics::With};
    addObstacles(world.engine.scenes().activeScene());
    auto& physics = world.engine.system<PhysicsWorld>();
    const float height = 0.3f;
    int ruledOut = 0, areas = 0;
    for (float x = -40; x <= 40; x += 1.5f) {
        for (float z = -40; z <= 40; z += 1.5f) {
            const Bounds area{{x, 0.5f, z}, {x + 3, 0.5f, z + 3}};
            bool found = false;
            for (int i = 0; i <= 6 && !found; ++i) {
                for (int j = 0; j <= 6 && !found; ++j) {
                    const Vec3 p{x + 0.5f * static_cast<float>(i), 0.5f, z + 0.5f * static_cast<float>(j)};
                    for (const Collider* c : physics.staticCollidersAt(p)) {
                        found = found || c->topAt(p) > height;
                    }
                }
            }
            const bool may = physics.maySolidStandAbove(area, height);
            ++areas;
            ruledOut += may ? 0 : 1;
            ASSERT_TRUE(may || !found) << "an area at " << x << ", " << z << " holds an obstacle";
        }
    }
    EXPECT_GT(ruledOut, areas / 2) << "open ground must be ruled out";
    EXPECT_FALSE(physics.maySolidStandAbove({{-2, 0, 4}, {2, 0, 6}}, height)) << "over the kerb";
    EXPECT_TRUE(physics.maySolidStandAbove({{-2, 0, 4}, {2, 0, 6}}, 0.1f)) << "the kerb, for a lower climb";
}

// Asking for a run of points at once finds the point and the collider that
// asking point by point finds: the first point, and there the first collider in
// the order staticCollidersAt() gives, where colliders overlap (a tree on the
// ground, a wall through a barn, a box tilted out of its bounds) and where a
// point is lost to the bounds (NaN).
TEST(PhysicsSolidAbove, ARunOfPointsMeetsWhatItsPointsMeetOneByOne) {
    test::TestEngine world{test::Physics::With};
    Scene& scene = world.engine.scenes().activeScene();
    addObstacles(scene);
    auto box = [&](Vec3 at, float heading, Vec3 size) {
        SceneObject& o = scene.createObject("box");
        o.setPosition(at);
        o.setEulerAngles({0, heading, 0});
        o.addComponent<BoxCollider>(Vec3{}, size, false);
    };
    box({-20, 1.5f, 10}, 0, {6, 3, 6});    // a barn the long wall, added before, runs through
    box({3, 2, 3}, 40, {1, 4, 1});          // trees
    box({3.4f, 1, 3.4f}, 0, {3, 0.5f, 3}); // a low deck under the tree, added after it
    box({12, 3, -6}, 10, {4, 6, 4});
    box({12.5f, 1, -6.5f}, 0, {1, 2, 1}); // inside the box before it
    auto& physics = world.engine.system<PhysicsWorld>();
    const float heights[] = {-1.0f, 0.3f, 0.45f, 2.5f};
    const float nan = std::nanf("");
    int hits = 0, runs = 0;
    for (float height : heights) {
        for (float heading = 0; heading < 360; heading += 17) {
            const Vec3 along{std::sin(heading * 0.01745f), 0, std::cos(heading * 0.01745f)};
            for (float start = -30; start <= 30; start += 7.5f) {
                std::vector<Vec3> points;
                for (int i = 0; i < 24; ++i) {
                    points.push_back(Vec3{start, 0.2f, -start * 0.5f} + along * (1.5f * static_cast<float>(i)));
                }
                if (runs % 5 == 0) {
                    points.insert(points.begin() + runs % 24, Vec3{nan, 0, 3});
                }
                PhysicsWorld::SolidAbove expected{nullptr, points.size()};
                for (size_t i = 0; i < points.size() && !expected.collider; ++i) {
                    for (const Collider* c : physics.staticCollidersAt(points[i])) {
                        if (c->topAt(points[i]) > height) {
                            expected = {c, i};
                            break;
                        }
                    }
                }
                const PhysicsWorld::SolidAbove found = physics.firstSolidAbove(points, height);
                ++runs;
                hits += expected.collider ? 1 : 0;
                ASSERT_EQ(found.point, expected.point) << "run " << runs << " at height " << height;
                ASSERT_EQ(found.collider, expected.collider) << "run " << runs << " at height " << height;
            }
        }
    }
    EXPECT_GT(hits, runs / 4) << "the runs must meet obstacles, not only miss them";
    EXPECT_LT(hits, runs) << "and miss them too";
    EXPECT_EQ(physics.firstSolidAbove({}, 0.3f).point, 0u);
}

TEST_F(PhysicsTest, ABodyFarOffTheGridMeetsNothingAndBreaksNothing) {
    zone("pick", {0, 0, 0});
    SceneObject& ground = scene.createObject("ground");
    ground.addComponent<BoxCollider>(Vec3{0, -0.5f, 0}, Vec3{100, 1, 100}, false);
    SceneObject& wheel = scene.createObject("wheel", &tractor);
    auto& w = wheel.addComponent<WheelCollider>();
    // Both places lie beyond the signed 32-bit range of about 2.1e9, where a plain conversion to
    // an int index would overflow.
    for (Vec3 far : {Vec3{1e30f, 0, -1e30f}, Vec3{3e9f, 0, 3e9f}}) {
        tractor.setPosition(far);
        frames(2);
        EXPECT_TRUE(contacts.empty());
        EXPECT_FALSE(w.groundHit());
    }
    tractor.setPosition({0, 0, 0});
    frames(2);
    // Back at the origin one ordinary contact must appear, so the far positions left nothing
    // behind that upsets later steps.
    EXPECT_EQ(contacts, (std::vector<std::string>{"tractor enter pick", "pick enter tractor"}));
}

TEST_F(PhysicsTest, AWheelStandsOnTheHighestSolidColliderUnderIt) {
    SceneObject& ground = scene.createObject("ground");
    ground.addComponent<BoxCollider>(Vec3{0, -0.5f, 0}, Vec3{100, 1, 100}, false);
    SceneObject& mud = scene.createObject("mud");
    mud.setPosition({10, 0, 0});
    // The top is at -0.45 + 0.5 = 0.05, a little above the ground's top at 0, over x from 5 to 15.
    mud.addComponent<BoxCollider>(Vec3{0, -0.45f, 0}, Vec3{10, 1, 10}, false);
    SceneObject& wheel = scene.createObject("wheel", &tractor);
    wheel.setLocalPosition({0, 0.5f, 0});
    auto& w = wheel.addComponent<WheelCollider>();
    tractor.setPosition({0, 0, 0});
    // Asked straight after the move with no frame between, so the hit must follow the new position
    // at once. The tractor's own box surrounds the wheel but is not what it stands on.
    ASSERT_TRUE(w.groundHit());
    EXPECT_EQ(&w.groundHit()->collider->object(), &ground);
    tractor.setPosition({10, 0, 0});
    EXPECT_EQ(&w.groundHit()->collider->object(), &mud);
    tractor.setPosition({500, 0, 0});
    EXPECT_FALSE(w.groundHit());
}

TEST_F(PhysicsTest, TheVehicleControllerDrivesTurnsStopsAndIsInertWhenDisabled) {
    auto& vc = tractor.addComponent<VehicleController>();
    engine.frame(kFrame);
    vc.throttleInput = 1;
    frames(120);
    EXPECT_GT(vc.speed(), 7.0f);
    EXPECT_GT(tractor.position().z, 5.0f);
    EXPECT_NEAR(tractor.position().x, 0, 1e-3);

    vc.steerInput = 1;
    frames(60);
    EXPECT_GT(tractor.position().x, 1.0f) << "steering right turns towards +x";

    vc.clearInputs();
    // Clearing the inputs must stop the vehicle at once, without a frame to slow down in.
    EXPECT_EQ(vc.speed(), 0.0f);
    Vec3 stopped = tractor.position();
    frames(10);
    EXPECT_EQ(tractor.position(), stopped);

    vc.setEnabled(false);
    // Full throttle on a disabled controller; the position must stay exactly the same.
    vc.throttleInput = 1;
    frames(60);
    EXPECT_EQ(tractor.position(), stopped);
}

// A lookup never makes a system: a collider in an engine without the world is reported.
TEST(PhysicsWorldTest, TheFirstColliderDoesNotMakeAPhysicsWorld) {
    Engine engine;
    SceneObject& box = engine.scenes().activeScene().createObject("box");
    // Adding the collider while the object is inactive delays its need for a world, so the error
    // comes from the activation checked below.
    box.setActive(false);
    box.addComponent<BoxCollider>(Vec3{}, Vec3{1, 1, 1}, true);
    EXPECT_THROW(box.setActive(true), std::logic_error);
    // The failed activation must not have left a physics world behind in the engine.
    EXPECT_EQ(engine.findSystem<PhysicsWorld>(), nullptr);
}

} // namespace fw::platform

namespace fw::platform {

// A copy of a live trigger is a collider of its own: it meets what drives into
// it, and switching it off leaves the original in the world.
TEST_F(PhysicsTest, ACopyOfALiveTriggerMeetsBodiesOnItsOwnAndLeavesTheOriginalBe) {
    SceneObject& pick = zone("pick", {0, 0, 0});
    frames(2);
    ASSERT_EQ(contacts, (std::vector<std::string>{"tractor enter pick", "pick enter tractor"}));
    contacts.clear();
    SceneObject& copy = scene.instantiate(pick);
    copy.setName("copy");
    copy.setActive(false);
    copy.setPosition({0, 0, 30});
    copy.setActive(true);
    frames(2);
    EXPECT_TRUE(contacts.empty()) << "the copy stands far away";
    tractor.setPosition({0, 0, 30});
    frames(2);
    EXPECT_EQ(contacts, (std::vector<std::string>{"tractor exit pick", "pick exit tractor", "tractor enter copy",
                                                  "copy enter tractor"}));
    contacts.clear();
    copy.setActive(false);
    tractor.setPosition({0, 0, 0});
    frames(2);
    EXPECT_EQ(contacts, (std::vector<std::string>{"tractor enter pick", "pick enter tractor"}));
}

} // namespace fw::platform
