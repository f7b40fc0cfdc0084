#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class MudArea;
namespace platform {
class Rigidbody;
class WheelCollider;
} // namespace platform

// On a tracked wheel: five times a second, while the vehicle moves, reports
// the wheel's contact point on the "Mud" ground to the field's area.
class TyreTracker : public platform::Behaviour {
public:
    TyreTracker() : platform::Behaviour("TyreTracker") {}

    platform::WheelCollider* wheelCollider = nullptr;
    platform::Rigidbody* tractorRigidbody = nullptr;
    float checkInterval = 0.2f;
    float minSpeed = 0.5f;
    float timer = 0.0f;
    MudArea* mudArea = nullptr;

    void update() override;

private:
    void findArea();
    void sample();
};

} // namespace fw
