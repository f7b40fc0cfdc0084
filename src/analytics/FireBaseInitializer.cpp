/*
 * awake claims the shared instance and asks the analytics service to check its dependencies; the
 * answer arrives in a callback that either starts the analytics handler or logs the failure. A
 * weak token guards that callback against this object being destroyed first.
 */
#include "analytics/FireBaseInitializer.h"

#include "analytics/FirebaseAnalyticsHandler.h"
#include "platform/analytics_sdk/AnalyticsService.h"
#include "platform/analytics_sdk/AnalyticsSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace fw {

platform::EngineValue<FireBaseInitializer*> FireBaseInitializer::Instance{nullptr};

void FireBaseInitializer::awake() {
    // A later copy stays in its scene but starts no second check.
    if (Instance) {
        return;
    }
    Instance = this;
    // Only a root object can be kept across scene loads, so a parented one relies on its parent to
    // survive.
    if (!object().parent()) {
        scenes().dontDestroyOnLoad(object());
    }
    OnFireBase();
}

void FireBaseInitializer::onDestroy() {
    m_alive.reset();
    // A later copy being destroyed must not clear the pointer to the first.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void FireBaseInitializer::OnFireBase() {
    auto* system = engine().findSystem<platform::analytics::AnalyticsSystem>();
    platform::analytics::AnalyticsService* sdk = system ? system->service() : nullptr;
    if (!sdk) {
        log().error("Could not resolve all Firebase dependencies: no analytics service is running");
        return;
    }
    // The callback holds a raw this; the weak copy expires when onDestroy resets m_alive, so a
    // late answer returns before touching any member.
    std::weak_ptr<int> alive = m_alive;
    sdk->checkAndFixDependencies([this, alive](platform::analytics::DependencyStatus status) {
        if (alive.expired()) {
            return;
        }
        _dependencyStatus = status;
        if (status == platform::analytics::DependencyStatus::Available) {
            InitializeFirebase();
        } else {
            log().error("Could not resolve all Firebase dependencies: " +
                        std::string(platform::analytics::dependencyStatusName(status)));
        }
    });
}

void FireBaseInitializer::InitializeFirebase() {
    // Records that the dependency check passed, and is set even when no handler exists to start.
    _firebaseInitialized = true;
    if (FirebaseAnalyticsHandler::Instance) {
        FirebaseAnalyticsHandler::Instance->InitializeFirebase_Analytics();
    } else {
        log().warning("FireBaseInitializer: no FirebaseAnalyticsHandler exists; analytics stays off");
    }
}

} // namespace fw
