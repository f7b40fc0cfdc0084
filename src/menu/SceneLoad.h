#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// A splash without a progress bar: loads the main menu on its first frame.
class SceneLoad : public platform::Behaviour {
public:
    SceneLoad() : platform::Behaviour("SceneLoad") {}
    void start() override;
};

} // namespace fw
