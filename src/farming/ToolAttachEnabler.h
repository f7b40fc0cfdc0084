#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// On an attachable tool: its animation starts one second after the tool appears.
class ToolAttachEnabler : public Behaviour {
public:
    ToolAttachEnabler();

    SceneObject* set = nullptr;

    void onEnable() override;
    void delay();
};

} // namespace fw
