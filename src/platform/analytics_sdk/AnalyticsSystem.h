#pragma once

#include "platform/engine/EngineSystem.h"

namespace fw::analytics {

class AnalyticsService;

// Steps the analytics service the program set up, once a frame on the engine's
// real clock: the previous frame's events reach the disk and dependency checks
// are answered. Game code finds the service here, or nothing when none is set.
class AnalyticsSystem : public EngineSystem {
public:
    void attach(AnalyticsService* service) { m_service = service; }
    AnalyticsService* service() const { return m_service; }

    void frameStart(Engine& engine) override;

private:
    AnalyticsService* m_service = nullptr;
};

} // namespace fw::analytics
