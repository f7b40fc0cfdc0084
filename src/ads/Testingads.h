#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// A test panel whose buttons call the ad operations directly.
class Testingads : public platform::Behaviour {
public:
    Testingads();

    void ShowBanner(int index);
    void HideBanner(int index);
    void ShowInterStitial();
    void ShowRewarded();
    void REWARD();
};

} // namespace fw
