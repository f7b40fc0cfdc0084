#pragma once

#include "platform/engine/EngineSystem.h"

#include <memory>

namespace fw::platform::analytics {

class AnalyticsService;

// Steps the simulated analytics SDK with the engine: update with the unscaled
// clock at frame start (answers dependency checks, stores the previous frame's
// events), flush at frame end so the events of a frame are durable when it ends.
class AnalyticsSystem : public EngineSystem {
public:
    AnalyticsSystem();
    ~AnalyticsSystem() override;

    void own(std::unique_ptr<AnalyticsService> service);
    void use(AnalyticsService& service);
    // Lends a service, or none (nullptr) before the program lets it go.
    void attach(AnalyticsService* service) {
        m_owned.reset();
        m_service = service;
    }
    AnalyticsService* service() const { return m_service; }

    void frameStart(Engine& engine) override;
    void frameEnd(Engine& engine) override;

private:
    std::unique_ptr<AnalyticsService> m_owned;
    AnalyticsService* m_service = nullptr;
};

} // namespace fw::platform::analytics
