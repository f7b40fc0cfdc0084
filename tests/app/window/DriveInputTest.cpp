// Tilt steering from a held key and from a sensed lean, stepped as frames are.
#ifdef FIELDWORK_WINDOW

#include "app/window/DriveInput.h"
#include "platform/vehicle/VehicleController.h"

#include <gtest/gtest.h>

namespace fw::window {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void drive(DriveInput& input, platform::VehicleController& vehicle, double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) {
        input.apply(kFrame, platform::MobileInputMode::Gyro, &vehicle);
    }
}

TEST(DriveInputTilt, FollowsTheSensedLeanInProportionAndAHeldKeyOverridesIt) {
    DriveInput input;
    platform::VehicleController vehicle;
    input.senseTilt(0.3f);
    drive(input, vehicle, 1.0);
    EXPECT_NEAR(vehicle.steerInput, 0.3f, 1e-4f);
    input.senseTilt(-0.8f);
    drive(input, vehicle, 1.0);
    EXPECT_NEAR(vehicle.steerInput, -0.8f, 1e-4f);

    // A key leans the device all the way; let go, it returns to the sensed lean.
    input.setKey(DriveKey::Right, true);
    drive(input, vehicle, 1.0);
    EXPECT_FLOAT_EQ(vehicle.steerInput, 1.0f);
    input.setKey(DriveKey::Right, false);
    drive(input, vehicle, 1.0);
    EXPECT_NEAR(vehicle.steerInput, -0.8f, 1e-4f);

    // A sensor's reading past full lean steers no harder than full; every finger lifted keeps the lean.
    input.senseTilt(-7.0f);
    input.releaseAll();
    drive(input, vehicle, 1.0);
    EXPECT_FLOAT_EQ(vehicle.steerInput, -1.0f);
}

TEST(DriveInputTilt, WithoutASensorAKeyLeansAndLetGoItLevelsOut) {
    DriveInput input;
    platform::VehicleController vehicle;
    input.setKey(DriveKey::Left, true);
    drive(input, vehicle, 0.25);
    EXPECT_LT(vehicle.steerInput, -0.3f);
    EXPECT_GT(vehicle.steerInput, -0.7f); // it builds up, not at once
    input.setKey(DriveKey::Left, false);
    drive(input, vehicle, 1.0);
    EXPECT_FLOAT_EQ(vehicle.steerInput, 0.0f);
}

} // namespace
} // namespace fw::window

#endif
