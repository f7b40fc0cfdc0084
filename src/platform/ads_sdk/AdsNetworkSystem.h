#pragma once

#include "platform/engine/EngineSystem.h"

namespace fw::ads {

class AdsNetwork;

// Steps the ads network the program set up, once a frame on the engine's real
// clock, so load answers and ad events reach the game on the main thread at a
// fixed point of the frame. Game code finds the network here; without one
// (a test that sets none up) it finds nothing and carries on.
class AdsNetworkSystem : public EngineSystem {
public:
    void attach(AdsNetwork* network) { m_network = network; }
    AdsNetwork* network() const { return m_network; }

    void frameStart(Engine& engine) override;

private:
    AdsNetwork* m_network = nullptr;
};

} // namespace fw::ads
