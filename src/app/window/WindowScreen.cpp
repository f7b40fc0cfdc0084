/*
 * Asks the engine for its steering input's current mode, with a fallback when findSystem finds
 * none.
 */
#include "app/window/WindowScreen.h"

#include "platform/engine/Engine.h"

namespace fw::window {

platform::MobileInputMode steeringModeOf(const platform::Engine& engine) {
    auto* input = engine.findSystem<platform::MobileInput>();
    return input ? input->mode() : platform::MobileInputMode::SteeringWheel;
}

} // namespace fw::window
