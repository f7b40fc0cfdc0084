/*
 * Puts full-screen ads through show, close, failure and expiry against a simulated ad network,
 * then compares flags, event counters, call-log counts, log lines and analytics texts. Network
 * settings and forced load failures are set before boot(), because booting already requests ads
 * and an ad amount or error set later would miss those loads. Call counts are read just before the
 * action under test, so the loads made while booting drop out of the comparison. Time moves only
 * through run(), frame() and similar helpers, so a requested ad becomes ready after the test
 * advances the clock, not inside the call that requests it.
 */
#include "support/AdsScene.h"

#include "platform/analytics_sdk/AnalyticsEventReader.h"

#include <gmock/gmock.h>

namespace fw::test {
namespace {

// The counters belong to the fixture object, which the test framework builds anew for each test,
// so they start at zero without any reset.
class AdmobFullScreenTest : public AdsFixture {
protected:
    int shown = 0;
    int closed = 0;
    int rewards = 0;
    int failures = 0;

    // Appends to the manager's event lists, so it needs a live manager and is called after boot().
    // The handlers capture this, so they count into the same fixture the test reads.
    void countEvents() {
        manager->FullScreenAd_Shown.push_back([this] { ++shown; });
        manager->FullScreenAd_Closed.push_back([this] { ++closed; });
    }
    // Hands out a callback instead of counting directly. The total changes when the ad code runs
    // it, which is how the tests tell a paid reward from a mere show.
    AdsController::Action reward() {
        return [this] { ++rewards; };
    }
    AdsController::Action failed() {
        return [this] { ++failures; };
    }
    // The flush has to come first: it pushes recorded events into the file that the reader opens
    // on the next line. Without it the result could lack the latest events.
    std::vector<platform::analytics::AnalyticsEvent> analyticsEvents() {
        analyticsService.flush();
        return platform::analytics::readAnalyticsEvents(analyticsService.eventsFile()).events;
    }
};

TEST_F(AdmobFullScreenTest, AnInterstitialShowsRaisesShownAndOnCloseReloadsTheSameUnit) {
    boot();
    countEvents();
    size_t loads = calls("load interstitial");
    manager->ShowInterstitialAd(0);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(manager->isShowingInterstitial);
    EXPECT_TRUE(manager->AnyFullScreenAdShowing());
    EXPECT_TRUE(manager->interstitialHolds(0)) << "the shown ad stays in its slot until the reload";
    watchAndClose();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(manager->isShowingInterstitial);
    // The reload is requested as part of the close, so the count has gone up by one before any
    // further time is run.
    EXPECT_EQ(calls("load interstitial"), loads + 1);
    EXPECT_TRUE(logged("Interstitial ad 0 full screen content closed. "));
    // The request needs time to be answered. The slot counts as ready again only after this
    // second.
    run(1);
    EXPECT_TRUE(manager->interstitialReady(0));
}

TEST_F(AdmobFullScreenTest, WhileAFullScreenAdIsUpEveryShowIsRefusedWithoutCallbacksOrLoads) {
    boot();
    ads->ShowRewardedAd_Admob(reward(), failed());
    ASSERT_TRUE(manager->isShowingRewarded);
    // The plain text "load" covers every ad kind, so a load started by any of the four refused
    // calls would show up in the difference.
    size_t loads = calls("load");
    manager->ShowInterstitialAd(0);
    manager->ShowRewardedAd(0, reward(), failed());
    manager->ShowRewardedInterstitalAd(0, reward(), failed());
    manager->ShowAppOpenAdIfAvailable();
    // One line per refused call: interstitial, rewarded, rewarded interstitial and app open make
    // 4.
    EXPECT_EQ(loggedCount("AnyFullScreenAdShowing == true"), 4u);
    EXPECT_EQ(calls("load"), loads);
    // Both counters only go up, so a sum of zero proves that neither callback ran.
    EXPECT_EQ(rewards + failures, 0);
    watchAndClose(1);
    EXPECT_EQ(rewards, 0) << "closed before the reward was earned";
    // An early close runs neither callback: the failure action is for ads that could not be shown,
    // not for ads left unfinished.
    EXPECT_EQ(failures, 0);
}

TEST_F(AdmobFullScreenTest, RewardedShowOutsideTheListFailsAndRequestsNothing) {
    boot();
    size_t loads = calls("load");
    // Index 5 lies past the configured units. The failure action runs inside the call, so the
    // count is checked without running a frame.
    manager->ShowRewardedAd(5, reward(), failed());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(calls("load"), loads);
    manager->ShowRewardedInterstitalAd(5, reward(), failed());
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(calls("load"), loads);
    EXPECT_TRUE(logged("Rewarded_Interstitalad is not ready yet, failed."));
    // -1 and 9 probe both ends of the valid range. The request functions take no callbacks, so the
    // log line is the sign of the refusal.
    manager->RequestAndLoadInterstitialAd(-1);
    manager->RequestAndLoadRewardedAd(9);
    EXPECT_TRUE(logged("_interstitialAd -1 is Out of bound"));
    EXPECT_TRUE(logged("Rewarded Ad 9 is Out of bound"));
    EXPECT_EQ(calls("load"), loads);
}

TEST_F(AdmobFullScreenTest, RewardedWithAnEmptySlotFailsOnceAndRequestsARewardedAd) {
    // Set before boot() so that it hits the start-up load of this unit and leaves the slot empty.
    // Naming the id keeps the error away from the other units.
    network.failNextLoad(platform::ads::LoadErrorCode::NoFill, kTestRewardedId);
    boot();
    ASSERT_FALSE(manager->rewardedHolds(0));
    // The unit id is part of the text because "load rewarded" alone also begins the entries for
    // rewarded interstitials.
    size_t loads = calls("load rewarded " + std::string(kTestRewardedId));
    manager->ShowRewardedAd(0, reward(), failed());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(calls("load rewarded " + std::string(kTestRewardedId)), loads + 1);
    // Lets the load requested by the failed show finish, so the second show finds an ad.
    run(1);
    manager->ShowRewardedAd(0, reward(), failed());
    // 4.9 seconds is just short of the ad's length and the next 0.2 brings the total to 5.1, so
    // the reward must fall between the two checks.
    run(4.9);
    EXPECT_EQ(rewards, 0) << "paid only once watched for its length";
    run(0.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 1);
}

TEST_F(AdmobFullScreenTest, AFailureToOpenIsHandledLikeAClose) {
    boot();
    countEvents();
    network.failNextShow();
    size_t loads = calls("load interstitial");
    manager->ShowInterstitialAd(0);
    // The failed opening is reported by the next frame. After it the manager has cleared its flag,
    // raised the closed event and requested a new ad, as after a normal close.
    frame();
    EXPECT_FALSE(manager->isShowingInterstitial);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(calls("load interstitial"), loads + 1);
    EXPECT_FALSE(black->activeSelf());
}

TEST_F(AdmobFullScreenTest, AnInterstitialAskedForWhileItIsOnScreenStillClosesProperly) {
    boot();
    ads->ShowInterstitialAd_Admob();
    ASSERT_TRUE(network.showingAd());
    // Not ready (it is on screen), so the controller requests a new one.
    ads->ShowInterstitialAd_Admob();
    watchAndClose();
    EXPECT_FALSE(manager->AnyFullScreenAdShowing()) << "the close still arrives";
    EXPECT_FALSE(black->activeSelf());
    // Gives the load that follows the close time to finish, so the last call finds a ready ad.
    run(1);
    ads->ShowInterstitialAd_Admob();
    EXPECT_TRUE(network.showingAd());
}

TEST_F(AdmobFullScreenTest, PaidEventsReachAnalyticsWithTheirExactTexts) {
    // Equal minimum and maximum leave a single possible amount, so the texts can be compared
    // exactly.
    network.settings().rewarded.paidMinMicros = network.settings().rewarded.paidMaxMicros = 1500;
    network.settings().interstitial.paidMinMicros = network.settings().interstitial.paidMaxMicros = 700;
    network.settings().rewardedInterstitial.paidMinMicros = 42;
    network.settings().rewardedInterstitial.paidMaxMicros = 42;
    boot();
    ASSERT_TRUE(FirebaseAnalyticsHandler::Instance && FirebaseAnalyticsHandler::Instance->isInitialized);
    manager->ShowRewardedAd(0, nullptr, nullptr);
    watchAndClose(5);
    manager->ShowInterstitialAd(0);
    watchAndClose();
    manager->ShowRewardedInterstitalAd(0, nullptr, nullptr);
    watchAndClose();

    using platform::analytics::AnalyticsParameter;
    std::vector<std::pair<std::string, AnalyticsParameter>> seen;
    for (const platform::analytics::AnalyticsEvent& event : analyticsEvents()) {
        // Stops the test before parameters[0] is read from an event that has none.
        ASSERT_EQ(event.parameters.size(), 1u);
        seen.emplace_back(event.name, event.parameters[0]);
    }
    const std::string currency = "adValue.CurrencyCode = USD";
    // The order matters here: one paid event for the rewarded ad, one for the interstitial, then
    // the show event of the rewarded interstitial ahead of its own paid event.
    EXPECT_THAT(
        seen, ::testing::ElementsAre(
                  std::pair{currency, AnalyticsParameter{", adValue.Value = 1500",
                                                         ", Formate = Rewarded video, Rewarded Ad Id = " +
                                                             std::string(kTestRewardedId)}},
                  std::pair{currency, AnalyticsParameter{", adValue.Value = 700",
                                                         ", Formate = AppOpen, _AppOpenAdUnit Id = " +
                                                             std::string(kTestInterstitialId)}},
                  std::pair{std::string("Ad Action = Show"),
                            AnalyticsParameter{", Ad Type = Banner ",
                                               ", RewardedInterstitial Ad Id = " +
                                                   std::string(kTestRewardedInterstitialId)}},
                  std::pair{currency, AnalyticsParameter{
                                          ", adValue.Value = 42",
                                          ", Formate = RewardedInterstitial, RewardedInterstitial Ad Id = " +
                                              std::string(kTestRewardedInterstitialId)}}));
}

TEST_F(AdmobFullScreenTest, ThePaidAmountGoesOutAsItsLowThirtyTwoBits) {
    // 0x1'0000'0005 is 4294967301, or 2^32 + 5. Keeping the low 32 bits drops the 2^32 and leaves
    // 5, the amount expected in the text below.
    network.settings().rewarded.paidMinMicros = network.settings().rewarded.paidMaxMicros = 0x1'0000'0005LL;
    boot();
    manager->ShowRewardedAd(0, nullptr, nullptr);
    frame();
    std::vector<platform::analytics::AnalyticsEvent> events = analyticsEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters.at(0).name, ", adValue.Value = 5");
}

TEST_F(AdmobFullScreenTest, AnAppOpenAdLoadedAtTheSplashShowsAtOnceWithTheBlackBackground) {
    boot(0, 0.1);
    // The test makes no show call of its own. The ad goes up when its load finishes during this
    // half second.
    run(0.5);
    ASSERT_TRUE(network.showingAd());
    EXPECT_EQ(network.showingAd()->kind, platform::ads::AdKind::AppOpen);
    EXPECT_TRUE(manager->isShowingAppopen);
    EXPECT_TRUE(black->activeSelf());
    EXPECT_FALSE(manager->CanShowAppOpenAtStartup);
    watchAndClose();
    EXPECT_FALSE(black->activeSelf());
    EXPECT_EQ(calls("load app open"), 2u) << "reloaded after closing";
}

TEST_F(AdmobFullScreenTest, AnAppOpenAdLoadedInTheMenuWaitsForTheReturnToTheForeground) {
    boot(1);
    EXPECT_FALSE(network.showingAd());
    // Going to the background must not show the ad. It is the change back to the foreground that
    // does.
    network.appState().raise(platform::ads::AppState::Background);
    EXPECT_FALSE(network.showingAd());
    network.appState().raise(platform::ads::AppState::Foreground);
    ASSERT_TRUE(network.showingAd());
    EXPECT_EQ(network.showingAd()->kind, platform::ads::AdKind::AppOpen);
}

TEST_F(AdmobFullScreenTest, FourHoursAfterItsLoadTheAppOpenAdIsDestroyedAndNoneFollows) {
    boot(1);
    ASSERT_TRUE(manager->_appOpenAd);
    // Moves the clock 4 * 3600 = 14400 seconds in a single frame, which takes the loaded ad to its
    // expiry.
    engine.frame(4 * 3600.0);
    size_t loads = calls("load app open");
    // The first return destroys the expired ad and the second finds none. The expiry line is still
    // written both times, hence 2 log lines against 1 destroy call.
    for (int comeBack = 0; comeBack < 2; ++comeBack) {
        network.appState().raise(platform::ads::AppState::Background);
        network.appState().raise(platform::ads::AppState::Foreground);
        frame();
    }
    EXPECT_FALSE(network.showingAd());
    EXPECT_FALSE(manager->_appOpenAd);
    EXPECT_EQ(calls("destroy app open"), 1u);
    EXPECT_TRUE(logged("Destroying app open ad."));
    EXPECT_EQ(loggedCount("DateTime.Now > _expireTime "), 2u);
    EXPECT_EQ(calls("load app open"), loads) << "no new app-open ad is loaded in this run";
}

} // namespace
} // namespace fw::test
