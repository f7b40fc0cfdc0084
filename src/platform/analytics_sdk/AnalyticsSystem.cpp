/*
 * Passes the engine's frame start and frame end to the current service, owned or borrowed, and
 * does nothing while none is set.
 */
#include "platform/analytics_sdk/AnalyticsSystem.h"

#include "platform/analytics_sdk/AnalyticsService.h"
#include "platform/engine/Engine.h"

namespace fw::platform::analytics {

AnalyticsSystem::AnalyticsSystem() = default;
AnalyticsSystem::~AnalyticsSystem() = default;

void AnalyticsSystem::own(std::unique_ptr<AnalyticsService> service) {
    // The assignment destroys a previously owned service, so m_service must be pointed at the new
    // one straight after.
    m_owned = std::move(service);
    m_service = m_owned.get();
}

void AnalyticsSystem::use(AnalyticsService& service) {
    m_owned.reset();
    m_service = &service;
}

void AnalyticsSystem::frameStart(Engine& engine) {
    if (m_service) {
        m_service->update(engine.time().unscaledUs());
    }
}

void AnalyticsSystem::frameEnd(Engine&) {
    if (m_service) {
        m_service->flush();
    }
}

} // namespace fw::platform::analytics
