#include "menu/SplashManager.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Widgets.h"

namespace fw {

void SplashManager::update() {
    if (!coolingDown || m_loadRequested) {
        return;
    }
    if (cooldown) {
        m_fill = cooldown->fillAmount();
    }
    // Filling takes 10 x waitTime seconds; a wait of 0 or less fills at once.
    m_fill = waitTime > 0 ? m_fill + 0.1 / waitTime * time().deltaTime() : 1.0;
    if (cooldown) {
        cooldown->setFillAmount(static_cast<float>(m_fill));
        m_fill = cooldown->fillAmount();
    }
    if (m_fill >= 1.0) {
        m_loadRequested = true;
        scenes().loadScene(1);
    }
}

} // namespace fw
