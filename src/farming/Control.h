#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/vehicle/MobileInput.h"

#include <vector>

namespace fw {

// The in-game steering toggle: cycles the vehicle controller's input mode
// through `controlModes` and stores the choice.
class Control : public platform::Behaviour {
public:
    Control();

    int currentControlIndex = 0;
    std::vector<platform::MobileInputMode> controlModes{platform::MobileInputMode::SteeringWheel,
                                                        platform::MobileInputMode::TouchScreen,
                                                        platform::MobileInputMode::Gyro};

    void start() override;
    void ToggleControl();

private:
    void applyMode();
};

} // namespace fw
