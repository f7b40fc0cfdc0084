#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// A train in the scenery that is heard only while the player's tractor is near.
class Train : public platform::Behaviour {
public:
    Train() : platform::Behaviour("Train") {}

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

private:
    void setSound(bool on);
};

} // namespace fw
