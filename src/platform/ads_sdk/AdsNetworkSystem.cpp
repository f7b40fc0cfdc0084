#include "platform/ads_sdk/AdsNetworkSystem.h"

#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/engine/Engine.h"

namespace fw::ads {

void AdsNetworkSystem::frameStart(Engine& engine) {
    if (m_network) {
        m_network->update(engine.time().unscaledUs());
    }
}

} // namespace fw::ads
