/*
 * Exercises the controller that game code calls: the stored ads-removed flag, fallbacks between
 * rewarded kinds, the countdown before an ad, the walk over networks by priority, and the single
 * surviving instance. Calls made by name through ads->call() go to the same operations as direct
 * calls. The controller applies its own rules first and then uses the manager, so results are read
 * from the simulated network, the log, the store and the scene objects. A request for a missing ad
 * does not show it later; the caller has to ask again once it has loaded.
 */
#include "support/AdsScene.h"

#include <gmock/gmock.h>

namespace fw::test {
namespace {

// The two counters separate the outcomes of a rewarded request: one goes up when the reward is
// paid, the other when no ad could be shown, and both stay at zero when neither action ran.
class AdsControllerTest : public AdsFixture {
protected:
    int rewards = 0;
    int failures = 0;
    AdsController::Action reward() {
        return [this] { ++rewards; };
    }
    AdsController::Action failed() {
        return [this] { ++failures; };
    }
};

TEST_F(AdsControllerTest, AFreshInstallStoresAdsNotRemovedAndServesEverything) {
    boot();
    // The key's presence is checked apart from its value, because reading 0 alone might not tell a
    // stored zero from a missing key.
    EXPECT_TRUE(store.hasKey("AdsRemoved"));
    EXPECT_EQ(store.getInt("AdsRemoved"), 0);
    ads->ShowBannerAd_Admob(0);
    ads->ShowInterstitialAd_Admob();
    run(1);
    EXPECT_EQ(visibleBanners().size(), 1u);
    ASSERT_TRUE(network.showingAd());
    EXPECT_EQ(network.showingAd()->kind, platform::ads::AdKind::Interstitial);
}

TEST_F(AdsControllerTest, StoredAdsRemovedRefusesBannersAndInterstitialsButServesRewarded) {
    // Written before boot() so that the controller finds it when it starts, as after an earlier
    // session.
    store.setInt("AdsRemoved", 1);
    boot();
    ads->ShowBannerAd_Admob(0);
    ads->ShowInterstitialAd_Admob();
    run(1);
    EXPECT_TRUE(network.banners().empty()) << "no banner is even created";
    EXPECT_FALSE(network.showingAd());
    // Two refusals, one for the banner and one for the interstitial. The rewarded request below
    // adds none, as the flag does not apply to it.
    EXPECT_EQ(loggedCount("Ads Removed Through RemoveAds Function"), 2u);

    ads->ShowRewardedAd_Admob(reward(), failed());
    ASSERT_TRUE(network.showingAd());
    EXPECT_EQ(network.showingAd()->kind, platform::ads::AdKind::Rewarded);
    watchAndClose(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(AdsControllerTest, RemoveAdsHidesBannersAtOnceStoresTheFlagAndKeepsRewardsAvailable) {
    boot();
    ads->ShowBannerAd_Admob(0);
    ads->ShowBannerAd_Admob(1);
    run(1);
    ASSERT_EQ(visibleBanners().size(), 2u);

    ads->call("RemoveAds");
    EXPECT_TRUE(visibleBanners().empty());
    EXPECT_EQ(network.banners().size(), 2u) << "hidden, not destroyed";
    EXPECT_EQ(store.getInt("AdsRemoved"), 1);
    // These shows come after the removal, so they test that the flag blocks new requests and not
    // just the banners already on screen.
    ads->ShowBannerAd_Admob(0);
    ads->ShowInterstitialAd_Admob();
    run(1);
    EXPECT_TRUE(visibleBanners().empty());
    EXPECT_FALSE(network.showingAd());
    ads->ShowRewardedAd_Admob(reward(), failed());
    EXPECT_TRUE(network.showingAd());
}

TEST_F(AdsControllerTest, AnInterstitialNotReadyIsRequestedAndTheNextCallShowsIt) {
    network.failNextLoad(platform::ads::LoadErrorCode::NoFill, kTestInterstitialId);
    boot();
    ASSERT_FALSE(manager->interstitialHolds(0));
    size_t loadsBefore = calls("load interstitial");
    ads->ShowInterstitialAd_Admob();
    EXPECT_EQ(calls("load interstitial"), loadsBefore + 1);
    // The show call turned into a load request, and nothing appears by itself on the next frame.
    // It takes the second call, after the load has finished, to show the ad.
    frame();
    EXPECT_FALSE(network.showingAd());
    run(1);
    ads->ShowInterstitialAd_Admob();
    ASSERT_TRUE(network.showingAd());
    EXPECT_EQ(network.showingAd()->kind, platform::ads::AdKind::Interstitial);
}

TEST_F(AdsControllerTest, RewardedWithNothingLoadedFailsAtOnceAndRequestsARewardedInterstitial) {
    // Makes every start-up load fail, so neither rewarded kind has an ad. It is reset after boot()
    // so that the request made below can succeed.
    network.settings().errorForEveryLoad = platform::ads::LoadErrorCode::NoFill;
    boot();
    network.settings().errorForEveryLoad.reset();
    size_t rewardedLoads = calls("load rewarded " + std::string(kTestRewardedId));
    size_t fallbackLoads = calls("load rewarded interstitial");

    ads->ShowRewardedAd_Admob(reward(), failed());
    EXPECT_EQ(failures, 1) << "at once, inside the call";
    EXPECT_EQ(calls("load rewarded interstitial"), fallbackLoads + 1);
    EXPECT_EQ(calls("load rewarded " + std::string(kTestRewardedId)), rewardedLoads)
        << "the rewarded ad itself is not requested on this path";
    // By now the requested rewarded interstitial has had time to load. It must not be shown or
    // paid late, because the caller was already told of the failure.
    run(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 1);
}

TEST_F(AdsControllerTest, WithOnlyARewardedInterstitialLoadedTheRewardedRequestShowsItAndReloadsRewarded) {
    // The short boot ends before the staggered rewarded load is due, which leaves room to make
    // just that load fail. The 5 seconds then let the rewarded interstitial load normally.
    boot(1, 0.1);
    network.failNextLoad(platform::ads::LoadErrorCode::NoFill, kTestRewardedId);
    run(5);
    ASSERT_FALSE(manager->rewardedHolds(0));
    ASSERT_TRUE(manager->rewardedInterstitialReady(0));
    size_t rewardedLoads = calls("load rewarded " + std::string(kTestRewardedId));

    ads->ShowRewardedAd_Admob(reward(), failed());
    ASSERT_TRUE(network.showingAd());
    EXPECT_EQ(network.showingAd()->kind, platform::ads::AdKind::RewardedInterstitial);
    // The fallback ad is shown and the empty rewarded slot is requested in the same call, so the
    // next request can find a rewarded ad.
    EXPECT_EQ(calls("load rewarded " + std::string(kTestRewardedId)), rewardedLoads + 1);
    watchAndClose(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(AdsControllerTest, RewardedInterstitialStepFailsAndRequestsWhenNotReady) {
    network.settings().errorForEveryLoad = platform::ads::LoadErrorCode::NetworkError;
    boot();
    network.settings().errorForEveryLoad.reset();
    size_t loads = calls("load rewarded interstitial");
    ads->ShowRewardedInterstitialAd_Admob(reward(), failed());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(calls("load rewarded interstitial"), loads + 1);
    // The failed call has already requested an ad. One second is enough for it to load, so the
    // same call now shows it.
    run(1);
    ads->ShowRewardedInterstitialAd_Admob(reward(), failed());
    ASSERT_TRUE(network.showingAd());
    watchAndClose(5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsControllerTest, NoRewardedUnitRunsNeitherAction) {
    // Removes the unit itself, which differs from a unit without a loaded ad: here the request is
    // logged and dropped, and the failure action does not run either.
    designer = [](AdsController&, AdmobManager& m) { m._RewardedAdUnit.clear(); };
    boot();
    ads->ShowRewardedAd_Admob(reward(), failed());
    run(1);
    EXPECT_EQ(rewards + failures, 0);
    EXPECT_TRUE(logged("_RewardedAdUnit is Null"));
}

TEST_F(AdsControllerTest, CountdownShowsFiveToOneInRealSecondsPausedThenShowsTheInterstitial) {
    // Leaves the slot empty at start-up, so the countdown has to request an ad and the show at its
    // end depends on that load.
    network.failNextLoad(platform::ads::LoadErrorCode::NoFill, kTestInterstitialId);
    boot();
    EXPECT_FALSE(timerPanel->activeSelf()) << "hidden on the controller's first frame";
    size_t loads = calls("load interstitial");

    ads->call("ShowInterstitialAd_Loading_Admob");
    EXPECT_TRUE(timerPanel->activeSelf());
    EXPECT_TRUE(background->activeSelf());
    // The game is paused during the count, yet the display below still changes every second, so
    // the count must run on real time and not on scaled time.
    EXPECT_EQ(engine.time().timeScale(), 0.0);
    EXPECT_EQ(calls("load interstitial"), loads + 1) << "the empty slot is requested as the count starts";
    std::vector<std::string> shown;
    // The text is read before each second passes, giving 5, 4, 3, 2, 1. The fifth second then
    // brings it to 0 and ends the count.
    for (int second = 0; second < 5; ++second) {
        shown.push_back(display->text);
        run(1);
    }
    EXPECT_THAT(shown, ::testing::ElementsAre("5", "4", "3", "2", "1"));
    EXPECT_EQ(display->text, "0");
    EXPECT_FALSE(timerPanel->activeSelf());
    EXPECT_TRUE(background->activeSelf()) << "the background is left as it was";
    EXPECT_EQ(engine.time().timeScale(), 1.0);
    ASSERT_TRUE(network.showingAd());
    EXPECT_EQ(network.showingAd()->kind, platform::ads::AdKind::Interstitial);
}

TEST_F(AdsControllerTest, CountdownTimeScaleAfterwardsDependsOnTheKindAndThePauseBefore) {
    struct Case {
        const char* operation;
        double before;
        double after;
    };
    // The first two rows restore the scale found at the start, 1 to 1 and 0 to 0. The last two end
    // at 1 even though the game was paused before.
    for (const Case& c : {Case{"ShowInterstitialAd_Loading_Admob", 1.0, 1.0},
                          Case{"ShowInterstitialAd_Loading_Admob", 0.0, 0.0},
                          Case{"ShowInterstitialAd_Loading_All", 0.0, 1.0},
                          Case{"Test_ShowRewardedAd_Loading_All", 0.0, 1.0}}) {
        SCOPED_TRACE(std::string(c.operation) + " from time scale " + std::to_string(c.before));
        // Boots on the first row alone. Later rows reuse the same game, so what the previous row
        // left behind has to be cleared first.
        if (!ads) {
            boot();
        }
        // An ad left open by the previous row would make the next show be refused. The second
        // after it lets the closed ad's reload finish.
        network.closeShowingAd();
        run(1);
        engine.time().setTimeScale(c.before);
        ads->call(c.operation);
        EXPECT_EQ(engine.time().timeScale(), 0.0);
        // Slightly more than the 5 counted seconds, so the end of the count has surely been
        // handled before the scale is read.
        run(5.1);
        EXPECT_FALSE(timerPanel->activeSelf());
        EXPECT_EQ(engine.time().timeScale(), c.after);
    }
}

TEST_F(AdsControllerTest, ShowWhenLoadedEndsTheCountAfterOneSecondWhenTheAdIsThere) {
    designer = [](AdsController& c, AdmobManager&) {
        c._LoadingAdStuff.ShowWhenLoaded = true;
        c._LoadingAdStuff.PauseTimeScale = false;
        c._LoadingAdStuff.ShowBackground = false;
    };
    boot();
    ASSERT_TRUE(manager->rewardedReady(0));
    ads->call("Test_ShowRewardLoading_Admob");
    EXPECT_EQ(display->text, "5");
    EXPECT_FALSE(background->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1.0);
    // 0.9 seconds is before the first one-second step and the further 0.2 makes 1.1, just past it.
    // A loaded ad therefore still waits one full step.
    run(0.9);
    EXPECT_FALSE(network.showingAd());
    run(0.2);
    EXPECT_EQ(display->text, "0");
    ASSERT_TRUE(network.showingAd());
    EXPECT_EQ(network.showingAd()->kind, platform::ads::AdKind::Rewarded);
    watchAndClose(5);
    EXPECT_TRUE(logged("Reward Given"));
}

TEST_F(AdsControllerTest, PriorityWalkReportsEachUnknownNetworkAndGoesOn) {
    designer = [](AdsController& c, AdmobManager&) {
        // 3 and 7 stand for networks the controller does not know, placed before and after AdMob.
        // The walk reports 3, shows through AdMob and stops, so 7 is not reached and one error is
        // logged.
        c.adPriority = {static_cast<AdNetwork>(3), AdNetwork::AdMob, static_cast<AdNetwork>(7)};
    };
    boot();
    ads->call("ShowInterstitialAd_All");
    EXPECT_EQ(loggedCount("No Ad Network is available"), 1u) << "the walk stops at the network that showed";
    const platform::LogEntry* error = nullptr;
    for (const platform::LogEntry& entry : engine.log().entries()) {
        if (entry.text == "No Ad Network is available") {
            error = &entry;
        }
    }
    // Guards the read of error->level: the pointer stays null if no entry matched.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->level, platform::LogLevel::Error);
    ASSERT_TRUE(network.showingAd());
    watchAndClose();
    run(1);

    ads->DebugMode = false;
    // Empties the slot so AdMob has nothing to show. The second walk then passes all three
    // networks and reports 3 and 7, which takes the total from 1 to 3.
    manager->DestroyInterstitialAd(0);
    size_t loads = calls("load interstitial");
    ads->call("ShowInterstitialAd_All");
    EXPECT_EQ(loggedCount("No Ad Network is available"), 3u) << "always written, debug mode or not";
    EXPECT_EQ(calls("load interstitial"), loads) << "a walk that finds nothing requests nothing";
}

TEST_F(AdsControllerTest, MaxOperationsOnlyReportAndEngineAdsOnlyApplyTheRule) {
    boot();
    ads->call("ShowBannerAd_Max", 0);
    ads->call("Test_ShowReward_Max");
    EXPECT_EQ(loggedCount("Max SDK is removed from project, Please Add"), 2u);
    // These calls write no message and show nothing. Their one visible effect comes after
    // RemoveAds, when they log the removal.
    ads->call("ShowBannerAd_EngineAds", 0);
    ads->call("ShowInterstitialAd_EngineAds");
    EXPECT_TRUE(network.banners().empty());
    EXPECT_FALSE(network.showingAd());

    ads->RemoveAds();
    ads->call("ShowInterstitialAd_Max");
    ads->call("ShowInterstitialAd_EngineAds");
    // After the removal the ads-removed rule is applied first, so the Max count stays at 2 and the
    // two new calls log the removal message instead.
    EXPECT_EQ(loggedCount("Max SDK is removed from project, Please Add"), 2u);
    EXPECT_EQ(loggedCount("Ads Removed Through RemoveAds Function"), 2u);
}

TEST_F(AdsControllerTest, ASecondControllerInALaterSceneRemovesItselfAndTheFirstSurvives) {
    boot();
    AdsController* first = AdsController::Instance;
    ASSERT_EQ(first, ads);
    // This scene brings a controller of its own, while the first one lives on across the change of
    // scene.
    engine.scenes().loadScene(1);
    run(1);
    EXPECT_EQ(AdsController::Instance, first);
    EXPECT_TRUE(first->isAlive());
    size_t controllers = 0;
    // Goes through every scene, since the surviving controller need not be in the newly loaded
    // one. Objects no longer alive are skipped, so a removed duplicate still in a list is not
    // counted.
    engine.scenes().forEachScene([&](const platform::Scene& scene) {
        for (auto& object : scene.objects()) {
            if (object->isAlive() && object->getComponent<AdsController>()) {
                ++controllers;
            }
        }
    });
    EXPECT_EQ(controllers, 1u);
    EXPECT_EQ(callsExactly("initialize"), 1u) << "the ad service starts once";
}

} // namespace
} // namespace fw::test
