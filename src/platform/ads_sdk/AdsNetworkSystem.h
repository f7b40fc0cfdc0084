#pragma once

#include "platform/engine/EngineSystem.h"

#include <memory>

namespace fw::platform::ads {

class AdsNetwork;

// Steps the simulated ads network with the engine: at the start of each frame
// the network's clock is brought to the engine's unscaled clock, so load answers
// and ad events arrive before any behaviour runs. The program either hands over
// a network (own) or lends one it keeps (use).
class AdsNetworkSystem : public EngineSystem {
public:
    AdsNetworkSystem();
    ~AdsNetworkSystem() override;

    void own(std::unique_ptr<AdsNetwork> network);
    void use(AdsNetwork& network);
    // Lends a network, or none (nullptr) before the program lets it go.
    void attach(AdsNetwork* network) {
        m_owned.reset();
        m_network = network;
    }
    AdsNetwork* network() const { return m_network; }

    void frameStart(Engine& engine) override;

private:
    std::unique_ptr<AdsNetwork> m_owned;
    AdsNetwork* m_network = nullptr;
};

} // namespace fw::platform::ads
