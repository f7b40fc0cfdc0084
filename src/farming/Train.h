#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// A train in the scenery that is heard only while the player's tractor is near.
class Train : public Behaviour {
public:
    Train() : Behaviour("Train") {}

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void setSound(bool on);
};

} // namespace fw
