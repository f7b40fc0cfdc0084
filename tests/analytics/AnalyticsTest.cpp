/*
 * Drives analytics start-up, event logging and scene changes through a simulated engine, then
 * reads back what the analytics service stored. Tests begin either with createAnalytics, which
 * adds just the two analytics components to the active scene, or with boot, which also brings up
 * the ads controller. The handler starts uninitialised and turns on during a later frame, so a
 * test that expects an event to be recorded runs a frame, or boot, before logging it.
 */
#include "support/AdsScene.h"

#include "analytics/FirebaseRemoteConfigHandler.h"
#include "analytics/PluginManager.h"
#include "platform/analytics_sdk/AnalyticsEventReader.h"

namespace fw::test {
namespace {

class AnalyticsTest : public AdsFixture {
protected:
    // The flush has to come first: events are read from the service's file, so one still waiting
    // to be written would be missing. The result is everything in that file, which is why tests
    // that boot look for their own event at back().
    std::vector<platform::analytics::AnalyticsEvent> events() {
        analyticsService.flush();
        return platform::analytics::readAnalyticsEvents(analyticsService.eventsFile()).events;
    }
    // Needs a live Instance, so createAnalytics or boot must have run earlier in the same test.
    FirebaseAnalyticsHandler& handler() { return *FirebaseAnalyticsHandler::Instance; }
    // The analytics objects alone, created in the running scene outside a frame.
    void createAnalytics() {
        platform::SceneObject& object = engine.scenes().activeScene().createObject("Firebase");
        object.addComponent<FirebaseAnalyticsHandler>();
        object.addComponent<FireBaseInitializer>();
    }
};

TEST_F(AnalyticsTest, StartUpSwitchesCollectionOnWithTheUserPropertyAndTimeout) {
    createAnalytics();
    // No frame has run yet, so adding the component is by itself enough to set Instance.
    ASSERT_NE(FirebaseAnalyticsHandler::Instance, nullptr);
    EXPECT_FALSE(handler().isInitialized) << "the dependency check answers on a later frame";
    frame();
    EXPECT_TRUE(handler().isInitialized);
    EXPECT_TRUE(FireBaseInitializer::Instance->_firebaseInitialized);
    EXPECT_TRUE(analyticsService.analyticsCollectionEnabled());
    EXPECT_EQ(analyticsService.userProperty(
                  std::string(platform::analytics::AnalyticsService::UserPropertySignUpMethod)),
              "Google");
    EXPECT_EQ(analyticsService.sessionTimeoutDuration(), std::chrono::minutes(30));
}

TEST_F(AnalyticsTest, EventsBeforeStartUpAreDroppedNotQueued) {
    createAnalytics();
    // Both overloads run before the frame that initialises the handler. If they were queued, the
    // file would hold three events afterwards instead of one.
    handler().LogFirebaseEvent("early");
    handler().LogFirebaseEvent("early_one", "p", "v");
    frame();
    handler().LogFirebaseEvent("later");
    std::vector<platform::analytics::AnalyticsEvent> logged = events();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].name, "later");
}

TEST_F(AnalyticsTest, AFailedDependencyCheckLeavesAnalyticsOffForGood) {
    // Has to be set before boot, because the check made during start-up reads it.
    analyticsService.setDependencyStatus(platform::analytics::DependencyStatus::UnavailableMissing);
    boot();
    EXPECT_TRUE(logged("Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(handler().isInitialized);
    // Shows and closes a rewarded ad so that the ad code gets its chance to log as well. The empty
    // list below then covers both that path and the direct call.
    ads->ShowRewardedAd_Admob(nullptr, nullptr);
    watchAndClose(5);
    handler().LogFirebaseEvent("anything");
    EXPECT_TRUE(events().empty()) << "paid events are dropped too";
    EXPECT_FALSE(analyticsService.analyticsCollectionEnabled());
}

TEST_F(AnalyticsTest, StartUpStatusMessagesFollowTheControllersDebugMode) {
    for (bool debug : {true, false}) {
        SCOPED_TRACE(debug ? "debug on" : "debug off");
        AdsController* controller = AdsController::Instance;
        // Boots only when there is no controller yet, so the second pass works on the one the
        // first pass left.
        if (!controller) {
            boot();
            controller = AdsController::Instance;
        }
        controller->DebugMode = debug;
        // Clearing comes after any boot and right before the direct call, so only that call's
        // messages count. Otherwise the lines of the debug-on pass would still be found in the
        // debug-off pass.
        engine.log().clear();
        handler().InitializeFirebase_Analytics();
        EXPECT_EQ(logged("Enabling data collection."), debug);
        EXPECT_EQ(logged("Set user properties."), debug);
        EXPECT_TRUE(handler().isInitialized);
    }
}

TEST_F(AnalyticsTest, ASecondHandlerInALaterSceneRemovesItselfAndTheFirstStays) {
    boot();
    FirebaseAnalyticsHandler* first = FirebaseAnalyticsHandler::Instance;
    FireBaseInitializer* initializer = FireBaseInitializer::Instance;
    engine.scenes().loadScene(1);
    run(1);
    // Compares with the address taken before the load: a handler from the new scene must not have
    // taken over Instance.
    EXPECT_EQ(FirebaseAnalyticsHandler::Instance, first);
    EXPECT_TRUE(first->isAlive());
    EXPECT_EQ(FireBaseInitializer::Instance, initializer);
    size_t liveHandlers = 0;
    // Equal pointers would not reveal a second handler living beside the first, so live ones are
    // counted across the scenes. An object can still be listed after it was destroyed, hence the
    // isAlive check.
    engine.scenes().forEachScene([&](const platform::Scene& scene) {
        for (auto& object : scene.objects()) {
            if (object->isAlive() && object->getComponent<FirebaseAnalyticsHandler>()) {
                ++liveHandlers;
            }
        }
    });
    EXPECT_EQ(liveHandlers, 1u);
    handler().LogFirebaseEvent("still_on");
    EXPECT_EQ(events().back().name, "still_on");
}

TEST_F(AnalyticsTest, GroupEventsTakeTheCountAndNeverReadPastTheLists) {
    boot();
    const std::vector<std::string> names = {"level", "mode", "weather"};
    // One value fewer than there are names, so the shorter list sets the limit: "short" asks for 3
    // and logs 2. "negative" asks for -4 and logs no parameters, yet its event is still sent.
    const std::vector<std::string> values = {"3", "career"};
    struct Case {
        const char* event;
        int total;
        size_t logged;
    };
    for (const Case& c :
         {Case{"none", 0, 0}, Case{"two", 2, 2}, Case{"short", 3, 2}, Case{"negative", -4, 0}}) {
        SCOPED_TRACE(c.event);
        handler().LogFirebaseEvent_Group(c.event, c.total, names, values);
        platform::analytics::AnalyticsEvent event = events().back();
        EXPECT_EQ(event.name, c.event);
        // An assertion that stops the test, because the loop below indexes the parameters up to
        // this size.
        ASSERT_EQ(event.parameters.size(), c.logged);
        for (size_t i = 0; i < c.logged; ++i) {
            EXPECT_EQ(event.parameters[i], (platform::analytics::AnalyticsParameter{names[i], values[i]}));
        }
    }
    EXPECT_TRUE(logged("LogFirebaseEvent_Group 'short': 3 parameters asked for, 2 given; logging those"));
}

TEST_F(AnalyticsTest, EventsAreKeptExactlyAsTheGameSendsThem) {
    boot();
    // The spaces, commas and equals signs belong to the game's strings and must come back
    // unchanged, with no trimming or replacing.
    handler().LogFirebaseEvent("Ad Action = Show", ", Ad Type = Banner ", ", id = x");
    platform::analytics::AnalyticsEvent event = events().back();
    EXPECT_EQ(event.name, "Ad Action = Show");
    EXPECT_EQ(event.parameters.at(0),
              (platform::analytics::AnalyticsParameter{", Ad Type = Banner ", ", id = x"}));
}

TEST_F(AnalyticsTest, APluginHolderSurvivesSceneLoadsAndTheRemoteConfigHolderStaysEmpty) {
    engine.scenes().loadScene(1);
    frame();
    platform::SceneObject& plugins = engine.scenes().activeScene().createObject("Plugins");
    plugins.addComponent<PluginManager>();
    auto& remote =
        engine.scenes().activeScene().createObject("Remote").addComponent<FirebaseRemoteConfigHandler>();
    EXPECT_TRUE(remote.dict.empty());
    EXPECT_FALSE(remote.initialized);
    // Unlike with the analytics handler, adding this component leaves Instance() null.
    EXPECT_EQ(FirebaseRemoteConfigHandler::Instance(), nullptr);
    engine.scenes().loadScene(2);
    frame();
    EXPECT_TRUE(plugins.isAlive());
    // Staying alive through the load goes with having moved out of the loaded scene into the
    // persistent one.
    EXPECT_EQ(&plugins.scene(), &engine.scenes().persistentScene());
}

} // namespace
} // namespace fw::test
