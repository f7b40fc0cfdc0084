#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// On a seed spot: once a vehicle that counts seed spots has met it, the spot
// is no longer tagged "SunFlowerSeed" (from later in the same frame, when the
// contact has been told on both sides), so driving over it again sows, sprays
// or cuts nothing and counts nothing. A field's count then tells how much of
// it has been worked, and its spots can be as many as the count that ends the
// level asks for, and not many more. A vehicle passing while its counting is
// off (before the task starts) leaves the spot as it was.
class CountedSeedSpot : public platform::Behaviour {
public:
    CountedSeedSpot();

    void onTriggerEnter(platform::Collider& other) override;
    void spent();
};

} // namespace fw
