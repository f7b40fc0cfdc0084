#pragma once

#include "platform/engine/Behaviour.h"

#include <string>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Shows an option's "chosen" mark while the stored string under `key` is this
// option's `value`, looked at each time the option comes on screen: the weather
// page marks the weather last chosen.
class StoredChoiceMark : public platform::Behaviour {
public:
    StoredChoiceMark() : platform::Behaviour("StoredChoiceMark") {}

    std::string key;
    std::string value;
    std::string fallback; // what an empty store holds
    platform::SceneObject* mark = nullptr;

    void onEnable() override;
};

} // namespace fw
