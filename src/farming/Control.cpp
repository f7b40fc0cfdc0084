/*
 * Keeps an index into controlModes in step with the stored steering method. start derives the
 * index from the stored name, ToggleControl moves it on and saves the new name, and both pass the
 * mode to the vehicle input through applyMode.
 */
#include "farming/Control.h"

#include "common/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"

#include <string>

namespace fw {

Control::Control() : platform::Behaviour("Control") {
    operation("ToggleControl", &Control::ToggleControl);
}

void Control::start() {
    std::string stored = read(prefs(), keys::Control);
    // The positions follow the default order of controlModes. An unknown name leaves the index as
    // it was set beforehand.
    if (stored == "SteeringWheel") {
        currentControlIndex = 0;
    } else if (stored == "TouchScreen") {
        currentControlIndex = 1;
    } else if (stored == "Gyro") {
        currentControlIndex = 2;
    }
    applyMode();
}

void Control::ToggleControl() {
    if (controlModes.empty()) {
        log().error("Control: no steering methods to toggle through");
        return;
    }
    int count = static_cast<int>(controlModes.size());
    // Wraps at the end and also brings a negative index into range: with three modes, 2 becomes 0,
    // and -3 becomes (-2 + 3) % 3 = 1.
    currentControlIndex = ((currentControlIndex + 1) % count + count) % count;
    applyMode();
    std::string name(mobileInputModeName(controlModes[currentControlIndex]));
    write(prefs(), keys::Control, name);
    prefs().save();
    log().message("Control changed to: " + name);
}

void Control::applyMode() {
    int count = static_cast<int>(controlModes.size());
    if (currentControlIndex < 0 || currentControlIndex >= count) {
        // A designer list shorter than the stored method's position.
        log().warning("Control: steering index " + std::to_string(currentControlIndex) +
                      " is outside the list");
        return;
    }
    engine().system<platform::MobileInput>().setMode(controlModes[currentControlIndex]);
}

} // namespace fw
