#include "platform/analytics_sdk/AnalyticsSystem.h"

#include "platform/analytics_sdk/AnalyticsService.h"
#include "platform/engine/Engine.h"

namespace fw::analytics {

void AnalyticsSystem::frameStart(Engine& engine) {
    if (m_service) {
        m_service->update(engine.time().unscaledUs());
    }
}

} // namespace fw::analytics
