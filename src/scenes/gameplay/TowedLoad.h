#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class VehicleCamera;
class VehicleController;
} // namespace platform

// On a tool or trolley of a tractor: while it is hitched (shown) the tractor
// pulls it, slower and heavier. A tool in the ground or a full tank holds the
// tractor to a working speed, which is also what the field's coverage grid is
// laid out for. A load taller than the chase camera's line of sight to the
// tractor raises the camera over it. Tools come off only with their scene, so
// the limits are undone in the reverse order they were put on.
class TowedLoad : public platform::Behaviour {
public:
    TowedLoad() : platform::Behaviour("TowedLoad") {}

    float topSpeed = 4.0f;          // m/s
    float accelerationScale = 1.0f; // of the tractor's own
    platform::VehicleCamera* camera = nullptr;

    void onEnable() override;
    void onDisable() override;

private:
    platform::VehicleController* m_vehicle = nullptr;
    float m_maxSpeedBefore = 0.0f;
    float m_accelerationBefore = 0.0f;
    float m_riseBefore = 0.0f;
    bool m_raisedCamera = false;

    // How much the camera must rise per metre back to see the tractor over this load.
    float riseToSeeOver() const;
};

} // namespace fw
