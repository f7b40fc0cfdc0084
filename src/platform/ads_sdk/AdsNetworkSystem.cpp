#include "platform/ads_sdk/AdsNetworkSystem.h"

#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/engine/Engine.h"

namespace fw::platform::ads {

AdsNetworkSystem::AdsNetworkSystem() = default;
AdsNetworkSystem::~AdsNetworkSystem() = default;

void AdsNetworkSystem::own(std::unique_ptr<AdsNetwork> network) {
    m_owned = std::move(network);
    m_network = m_owned.get();
}

void AdsNetworkSystem::use(AdsNetwork& network) {
    m_owned.reset();
    m_network = &network;
}

void AdsNetworkSystem::frameStart(Engine& engine) {
    // The network's clock only moves forward, so a network lent after the
    // engine's first frame simply catches up here.
    if (m_network) {
        m_network->update(engine.time().unscaledUs());
    }
}

} // namespace fw::platform::ads
