#pragma once

#include "platform/engine/Math.h"

namespace fw {

namespace platform {
class VehicleController;
} // namespace platform

// Drives a vehicle toward ground points through its controller's inputs only,
// as a player holding the controls would: it steers in proportion to how far
// the point lies off the nose, slows down for tight turns, and runs straight
// out when the point sits inside the turning circle (where no amount of
// steering reaches it) until it can be turned onto.
class Driver {
public:
    struct Inputs {
        float throttle = 0;
        float steer = 0;
        float brake = 0;
    };

    // Inputs that bring `vehicle` toward `point` at about `cruiseSpeed` m/s.
    static Inputs toward(const platform::VehicleController& vehicle, platform::Vec3 point, float cruiseSpeed);
    // Inputs that bring it to rest.
    static Inputs halt(const platform::VehicleController& vehicle);
    static void apply(platform::VehicleController& vehicle, const Inputs& inputs);

    // Signed angle in degrees from the vehicle's nose to the point on the ground; positive: to the right.
    static float bearing(const platform::VehicleController& vehicle, platform::Vec3 point);
    // Radius of the tightest turn the vehicle can drive, in metres.
    static float turningRadius(const platform::VehicleController& vehicle);
};

} // namespace fw
