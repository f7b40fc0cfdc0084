#pragma once

#include "platform/analytics_sdk/AnalyticsTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineValue.h"

#include <memory>

namespace fw {

// Checks once per process that the analytics SDK can run on the device, then
// hands start-up to the analytics handler. A failed check leaves analytics off
// for the life of the process.
class FireBaseInitializer : public platform::Behaviour {
public:
    FireBaseInitializer() : platform::Behaviour("FireBaseInitializer") {}
    FireBaseInitializer(const FireBaseInitializer&) = delete;
    FireBaseInitializer& operator=(const FireBaseInitializer&) = delete;

    static platform::EngineValue<FireBaseInitializer*> Instance;

    bool _firebaseInitialized = false;
    platform::analytics::DependencyStatus dependencyStatus() const { return _dependencyStatus; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void OnFireBase();
    void InitializeFirebase();

    platform::analytics::DependencyStatus _dependencyStatus =
        platform::analytics::DependencyStatus::UnavailableOther;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace fw
