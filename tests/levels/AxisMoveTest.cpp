/*
 * Moves markers back and forth along one axis and compares their positions with values worked out
 * from the game clock. The offset depends on the clock and not on when an object appeared, which
 * the later tests rely on. Markers keep the default distance and speed of 2 unless a test changes
 * them.
 */
#include "levels/AxisMove.h"
#include "support/PresentationScene.h"

namespace fw {

class AxisMoveTest : public test::PresentationScene {
protected:
    static constexpr double kQuarter = 0.25;
    // The position is set before activation because the swing is measured from where the object
    // stands when it starts.
    AxisMove& place(const std::string& name, platform::Vec3 at, AxisMove::Axis axis) {
        platform::SceneObject& o = hidden(name);
        o.setPosition(at);
        auto& move = o.addComponent<AxisMove>();
        move.moveAxis = axis;
        o.setActive(true);
        return move;
    }
};

TEST_F(AxisMoveTest, SwingsOutAndBackAlongItsAxisFromWhereItStood) {
    // Distance 2, speed 2: out to 2 at 1 s, back at 2 s.
    AxisMove& move = place("Marker", {1, 2, 3}, AxisMove::Axis::Y);
    std::vector<float> heights;
    for (int frame = 0; frame < 10; ++frame) {
        engine.frame(kQuarter);
        heights.push_back(move.object().position().y);
    }
    EXPECT_EQ(heights, (std::vector<float>{2.5f, 3.0f, 3.5f, 4.0f, 3.5f, 3.0f, 2.5f, 2.0f, 2.5f, 3.0f}));
    EXPECT_EQ(move.object().position().x, 1.0f);
    EXPECT_EQ(move.object().position().z, 3.0f);
}

TEST_F(AxisMoveTest, ObjectsPlacedLaterMoveInStepWithTheGameClock) {
    AxisMove& first = place("First", {0, 0, 0}, AxisMove::Axis::X);
    run(0.75, kQuarter);
    AxisMove& later = place("Later", {10, 0, 0}, AxisMove::Axis::X);
    run(0.5, kQuarter);
    // At 1.25 s the path covered is 2.5, which is 2 out and 0.5 back, so both stand 1.5 from their
    // start. A timer of its own would put the later one at 11.
    EXPECT_EQ(first.object().position().x, 1.5f);
    EXPECT_EQ(later.object().position().x, 11.5f);
}

TEST_F(AxisMoveTest, StopMovementLeavesItWhereItIsUntilMovingIsSetAgain) {
    AxisMove& move = place("Marker", {0, 0, 0}, AxisMove::Axis::Z);
    run(0.75, kQuarter);
    move.call("StopMovement");
    run(1.0, kQuarter);
    EXPECT_EQ(move.object().position().z, 1.5f);
    // The clock ran on during the stop, so the marker jumps to the clock's position and does not
    // resume from 1.5.
    move.isMoving = true;
    engine.frame(kQuarter); // 2 s of game clock: back at the start
    EXPECT_EQ(move.object().position().z, 0.0f);
}

TEST_F(AxisMoveTest, NoDistanceKeepsItAtItsStart) {
    AxisMove& move = place("Marker", {4, 5, 6}, AxisMove::Axis::X);
    move.moveDistance = 0.0f;
    run(1.0, kQuarter);
    EXPECT_EQ(move.object().position(), (platform::Vec3{4, 5, 6}));
}

} // namespace fw
