#include "menu/SplashManager.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Widgets.h"

namespace fw {

void SplashManager::update() {
    if (!coolingDown || m_loadRequested) {
        return;
    }
    // Filling takes 10 x waitTime seconds; a wait of 0 or less fills at once.
    const int64_t fillUs = waitTime > 0 ? platform::toMicros(10.0 * waitTime) : 0;
    m_filledUs += time().deltaUs();
    m_fill = fillUs > 0 && m_filledUs < fillUs ? static_cast<double>(m_filledUs) / static_cast<double>(fillUs)
                                               : 1.0;
    if (cooldown) {
        cooldown->setFillAmount(static_cast<float>(m_fill));
    }
    if (m_fill >= 1.0) {
        m_loadRequested = true;
        scenes().loadScene(1);
    }
}

} // namespace fw
