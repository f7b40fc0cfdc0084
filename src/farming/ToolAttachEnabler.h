#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// On an attachable tool: its animation starts one second after the tool appears.
class ToolAttachEnabler : public platform::Behaviour {
public:
    ToolAttachEnabler();

    platform::SceneObject* set = nullptr;

    void onEnable() override;
    void delay();
};

} // namespace fw
