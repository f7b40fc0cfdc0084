/*
 * Checks the components that sit on gameplay objects and depend on the ads being ready: the reward
 * button's check, the level-done sequence and the test panel. The fixture boots the ad objects
 * against a fake network, the test builds a small object tree beside them, and run() advances time
 * to just before and just after each expected moment. Load errors and stored values are set before
 * boot(), because the ads are loaded during it. The exact run() lengths matter, since they add up
 * to a timeline.
 */
#include "support/AdsScene.h"

#include "ads/LevelDoneCallAd.h"
#include "ads/RewardReadyCheck.h"
#include "ads/Testingads.h"

namespace fw::test {
namespace {

// Reward buttons and level-done panels in a gameplay-like scene, next to the
// ad objects.
class AdReadinessTest : public AdsFixture {
protected:
    // Starts the object inactive so that components can be added and their fields filled in first;
    // the later setActive(true) is the moment from which a test counts its seconds.
    platform::SceneObject& createInactive(const char* name, platform::SceneObject* parent = nullptr) {
        platform::SceneObject& object = engine.scenes().activeScene().createObject(name, parent);
        object.setActive(false);
        return object;
    }
};

TEST_F(AdReadinessTest, ARewardButtonIsEnabledAtOnceWhenARewardedAdIsLoaded) {
    boot();
    ASSERT_TRUE(manager->rewardedReady(0));
    platform::SceneObject& holder = createInactive("RewardButton");
    auto& button = holder.addComponent<platform::Button>();
    platform::SceneObject& icon = engine.scenes().activeScene().createObject("Icon", &holder);
    platform::SceneObject& badge = engine.scenes().activeScene().createObject("Badge", &icon);
    // The badge is two levels below the button and switched off itself, so showing only direct
    // children, or only active ones, would fail the last expectation.
    badge.setActive(false);
    holder.addComponent<RewardReadyCheck>();
    holder.setActive(true);
    EXPECT_TRUE(button.interactable);
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_TRUE(badge.activeSelf()) << "every descendant is shown, inactive ones included";
}

TEST_F(AdReadinessTest, ARewardButtonWaitsForTheRewardedAdAndRechecksInRealTime) {
    // Every load during boot fails, so no rewarded ad is ready when the button appears. The error
    // is lifted afterwards so that the request made later in the test can succeed.
    network.settings().errorForEveryLoad = platform::ads::LoadErrorCode::NoFill;
    boot();
    network.settings().errorForEveryLoad.reset();
    platform::SceneObject& holder = createInactive("RewardButton");
    auto& button = holder.addComponent<platform::Button>();
    platform::SceneObject& first = engine.scenes().activeScene().createObject("Icon", &holder);
    platform::SceneObject& second = engine.scenes().activeScene().createObject("Coin", &holder);
    auto& check = holder.addComponent<RewardReadyCheck>();
    holder.setActive(true);
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    EXPECT_TRUE(holder.activeSelf()) << "the button itself stays visible";
    // Three entries for a button with two children, while the test of a button without children
    // expects an empty list; the size is therefore not simply the number of children.
    ASSERT_EQ(check.heirarchy.size(), 3u);

    // With the time scale at 0, scaled time stands still, so a recheck that waited on it would
    // never come. The checks at 1.9 s and 2.1 s lie on either side of the one due at 2 s.
    engine.time().setTimeScale(0);
    manager->RequestAndLoadRewardedAd(0);
    run(1.9);
    EXPECT_FALSE(button.interactable) << "loaded, but the next check is at 2 s";
    run(0.2);
    EXPECT_TRUE(button.interactable);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
}

TEST_F(AdReadinessTest, ARewardedInterstitialDoesNotEnableTheButtonAndAButtonWithoutChildrenOnlyToggles) {
    // Only the load for the rewarded unit fails; the rewarded interstitial still loads, which
    // gives a state where one kind is ready and the other is not.
    network.failNextLoad(platform::ads::LoadErrorCode::NoFill, kTestRewardedId);
    boot();
    ASSERT_TRUE(manager->rewardedInterstitialReady(0));
    platform::SceneObject& holder = createInactive("RewardButton");
    auto& button = holder.addComponent<platform::Button>();
    auto& check = holder.addComponent<RewardReadyCheck>();
    holder.setActive(true);
    // Long enough to span two rechecks, at 2 s and 4 s, so the button is seen to stay disabled
    // after repeated looks. The 2.1 s run further down again covers a full interval after the
    // rewarded ad is requested.
    run(4.1);
    EXPECT_FALSE(button.interactable);
    EXPECT_TRUE(check.heirarchy.empty());
    manager->RequestAndLoadRewardedAd(0);
    run(2.1);
    EXPECT_TRUE(button.interactable);
}

TEST_F(AdReadinessTest, TheLevelDonePanelShowsBannerTwoFlashesThePanelAndAsksForAnInterstitial) {
    boot();
    platform::SceneObject& adPanel = createInactive("AdPanel");
    platform::SceneObject& levelDone = createInactive("LevelDone");
    levelDone.addComponent<LevelDoneCallAd>().AdPanel = &adPanel;
    // Stops scaled time, so the whole sequence has to run on real time. The runs add up to 1.45,
    // 1.55, 3.25, 3.35, 3.4 and 3.55 s, which puts the panel's appearance near 1.5 s, the
    // interstitial near 3.3 s and the panel's end near 3.5 s.
    engine.time().setTimeScale(0);
    levelDone.setActive(true);
    EXPECT_TRUE(manager->_bannerShowing[2]);
    run(1.45);
    EXPECT_FALSE(adPanel.activeSelf());
    run(0.1);
    EXPECT_TRUE(adPanel.activeSelf());
    run(1.7);
    EXPECT_FALSE(network.showingAd());
    run(0.1);
    ASSERT_TRUE(network.showingAd()) << "3.3 s after activation";
    EXPECT_EQ(network.showingAd()->kind, platform::ads::AdKind::Interstitial);
    run(0.05);
    EXPECT_TRUE(adPanel.activeSelf());
    run(0.15);
    EXPECT_FALSE(adPanel.activeSelf()) << "3.5 s after activation";
}

TEST_F(AdReadinessTest, TheLevelDonePanelClosedAfterTwoSecondsHidesBannerTwoAtOnce) {
    boot();
    platform::SceneObject& adPanel = createInactive("AdPanel");
    platform::SceneObject& levelDone = createInactive("LevelDone");
    levelDone.addComponent<LevelDoneCallAd>().AdPanel = &adPanel;
    levelDone.setActive(true);
    run(2);
    ASSERT_EQ(visibleBanners().size(), 1u);
    levelDone.setActive(false);
    EXPECT_TRUE(visibleBanners().empty());
    EXPECT_FALSE(manager->_bannerShowing[2]);
    // Brings the total to 4 s, past the 3.3 s at which the interstitial would have been shown had
    // the panel stayed open.
    run(2);
    EXPECT_FALSE(network.showingAd()) << "the sequence ended with the panel";
}

TEST_F(AdReadinessTest, WithAdsRemovedTheLevelDonePanelStillFlashesButNoAdIsServed) {
    // Stored before boot() so that the ads start up with the purchase already in place. The runs
    // below reach 1.6 s and 3.6 s, just past the panel's showing and hiding.
    store.setInt("AdsRemoved", 1);
    boot();
    platform::SceneObject& adPanel = createInactive("AdPanel");
    platform::SceneObject& levelDone = createInactive("LevelDone");
    levelDone.addComponent<LevelDoneCallAd>().AdPanel = &adPanel;
    levelDone.setActive(true);
    run(1.6);
    EXPECT_TRUE(adPanel.activeSelf());
    run(2);
    EXPECT_FALSE(adPanel.activeSelf());
    EXPECT_FALSE(network.showingAd());
    EXPECT_TRUE(network.banners().empty());
}

TEST_F(AdReadinessTest, TheTestPanelReachesTheControllerAndTheManager) {
    boot();
    platform::SceneObject& panel = engine.scenes().activeScene().createObject("TestPanel");
    auto& testing = panel.addComponent<Testingads>();
    testing.call("ShowBanner", 1);
    run(1);
    EXPECT_EQ(visibleBanners().size(), 1u);
    testing.call("HideBanner", 1);
    EXPECT_TRUE(visibleBanners().empty());
    testing.call("ShowInterStitial");
    EXPECT_TRUE(logged("Max SDK is removed from project, Please Add"));
    EXPECT_FALSE(network.showingAd());
    ads->DebugMode = false;
    testing.call("ShowRewarded");
    watchAndClose(5);
    EXPECT_TRUE(logged("REWARDED")) << "written whatever the debug switch says";
}

TEST_F(AdReadinessTest, ARewardForATestPanelThatIsGoneIsDropped) {
    boot();
    platform::SceneObject& panel = engine.scenes().activeScene().createObject("TestPanel");
    panel.addComponent<Testingads>().call("ShowRewarded");
    // The panel goes away while its rewarded ad is still up, so the reward arrives after the
    // object that asked for it has been destroyed and must not be delivered to it.
    engine.destroy(panel);
    watchAndClose(5);
    EXPECT_FALSE(logged("REWARDED"));
}

} // namespace
} // namespace fw::test
