/*
 * Drives the on-screen controls by hand, with time moved through advance(), and checks that
 * buttons, wheel and tilt are held apart from each other and stay within their limits.
 */
#include "app/view/Steering.h"

#include <gtest/gtest.h>

namespace fw::view {
namespace {

TEST(SteeringTest, TwoFingersDriveAtOnceAndTheWheelSpringsBackWhenLetGo) {
    Steering steering;
    steering.holdButton(DriveButton::Gas, true); // one finger on the gas
    steering.holdWheel(0.5f);                    // another on the wheel
    steering.advance(1.0f);
    EXPECT_TRUE(steering.buttonHeld(DriveButton::Gas));
    EXPECT_FLOAT_EQ(steering.wheel(), 0.5f) << "a held wheel stays where it is dragged";
    steering.holdWheel(3.0f);
    EXPECT_FLOAT_EQ(steering.wheel(), 1.0f) << "no further than full lock";

    steering.releaseWheel();
    steering.advance(0.2f);
    // The return starts from the limited 1.0, not from the 3.0 asked for, and takes off the rate
    // times the 0.2 s passed.
    EXPECT_FLOAT_EQ(steering.wheel(), 1.0f - 0.2f * Steering::kWheelReturnPerSecond);
    EXPECT_TRUE(steering.buttonHeld(DriveButton::Gas)) << "lifting one finger leaves the other";
    // Long enough to carry the wheel past the centre, were it not stopped at zero.
    steering.advance(1.0f);
    EXPECT_FLOAT_EQ(steering.wheel(), 0.0f) << "and it stops at the centre";
}

TEST(SteeringTest, ReleasingAllLiftsEveryFingerButTheDeviceKeepsItsLean) {
    Steering steering;
    steering.holdButton(DriveButton::Left, true);
    steering.holdButton(DriveButton::Brake, true);
    steering.holdWheel(-0.4f);
    // Beyond full lean, so it is cut to -1, and that value must outlast releaseAll().
    steering.tilt(-2.0f);
    EXPECT_FLOAT_EQ(steering.tiltSide(), -1.0f);
    steering.releaseAll();
    EXPECT_FALSE(steering.buttonHeld(DriveButton::Left));
    EXPECT_FALSE(steering.buttonHeld(DriveButton::Brake));
    EXPECT_FALSE(steering.wheelHeld());
    EXPECT_FLOAT_EQ(steering.tiltSide(), -1.0f);
}

} // namespace
} // namespace fw::view
