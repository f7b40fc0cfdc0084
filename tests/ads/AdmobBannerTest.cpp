/*
 * Checks when a banner is requested from the network and when it is on screen, as two separate
 * things. A test that needs other unit values sets designer before boot(); it then shows, hides or
 * destroys banners by index and lets time pass with run(). Requests are counted in the network's
 * call log, the screen is read from visibleBanners(), and the manager's _bannerShowing and
 * _bannerLoaded tell a banner that is wanted from one that is merely loaded. Full-screen ads are
 * put up and closed to see which banners leave and which come back.
 */
#include "support/AdsScene.h"

namespace fw::test {
namespace {

class AdmobBannerTest : public AdsFixture {
protected:
    // Counts requests, not successes: a load that ends in NoFill is counted too.
    size_t bannerLoads() const { return calls("load banner"); }
    // showAd has to leave a full-screen ad up that takes banner 0 off the screen; both are
    // asserted before the test goes on. everyFullScreenAd sets HideBannerWhenShowingFullScreenAd,
    // while the app-open setting is on in either case.
    void hideWhileAdIsUpThenClose(bool everyFullScreenAd, const std::function<void()>& showAd);
};

TEST_F(AdmobBannerTest, ShowingTwiceLoadsOneBannerThatAppearsWhenLoaded) {
    boot();
    ads->ShowBannerAd_Admob(0);
    ads->ShowBannerAd_Admob(0);
    EXPECT_EQ(bannerLoads(), 1u);
    EXPECT_TRUE(visibleBanners().empty()) << "not drawn before its ad has loaded";
    run(1);
    ASSERT_EQ(visibleBanners().size(), 1u);
    EXPECT_EQ(visibleBanners()[0].position, platform::ads::AdPosition::Top);
    EXPECT_TRUE(logged("Ad Height: 150, width: 960"));
}

// A banner asked for while the consent question is up waits for the answer;
// one hidden meanwhile does not come at all.
TEST_F(AdmobBannerTest, NoBannerIsRequestedBeforeTheConsentQuestionIsAnswered) {
    answerConsent = false;
    boot(1, 1);
    ASSERT_TRUE(network.consent().formShowing());
    ads->ShowBannerAd_Admob(0);
    ads->ShowBannerAd_Admob(1);
    ads->HideBannerAd_Admob(1);
    run(2);
    EXPECT_EQ(bannerLoads(), 0u) << "nothing loads under the question";
    EXPECT_TRUE(visibleBanners().empty());
    // A refusal releases the waiting banner as well: what counts here is that the question is
    // answered, not how.
    network.consent().answerForm(platform::ads::ConsentChoice::DoNotConsent);
    run(2);
    EXPECT_EQ(bannerLoads(), 1u) << "the one still wanted";
    ASSERT_EQ(visibleBanners().size(), 1u);
    EXPECT_EQ(visibleBanners()[0].position, manager->_BannerAdUnit[0]._AdPosition);
}

// Hiding withdraws the wish to show but not the load. The answer still sets _bannerLoaded, so the
// second show finds the ad in place and draws it at once, with no run() between, and the request
// count stays at 1.
TEST_F(AdmobBannerTest, ABannerHiddenWhileItLoadsStaysHiddenAndLaterShowsWithoutReloading) {
    boot();
    ads->ShowBannerAd_Admob(2);
    ads->HideBannerAd_Admob(2);
    run(1);
    EXPECT_TRUE(manager->_bannerLoaded[2]);
    EXPECT_TRUE(visibleBanners().empty());
    ads->ShowBannerAd_Admob(2);
    EXPECT_EQ(visibleBanners().size(), 1u);
    EXPECT_EQ(bannerLoads(), 1u);
}

TEST_F(AdmobBannerTest, CollapsibleBannersAskForTheExtraOnlyAtTopOrBottom) {
    designer = [](AdsController&, AdmobManager& m) {
        m._BannerAdUnit[0] = {"", "", platform::ads::AdPosition::Bottom, BannerAdSize::collapsible, {}};
        m._BannerAdUnit[1] = {"", "", platform::ads::AdPosition::Center, BannerAdSize::collapsible, {}};
        m._BannerAdUnit[2] = {"", "", platform::ads::AdPosition::Top, BannerAdSize::collapsible, {}};
    };
    boot();
    for (int i = 0; i < 3; ++i) {
        ads->ShowBannerAd_Admob(i);
    }
    const std::string load = "load banner " + std::string(kTestBannerId);
    EXPECT_TRUE(network.callLog().contains(load + " collapsible=bottom"));
    EXPECT_TRUE(network.callLog().contains(load));
    EXPECT_TRUE(network.callLog().contains(load + " collapsible=top"));
    // The plain text also begins the two collapsible entries, so this count covers all three
    // requests.
    EXPECT_EQ(calls(load), 3u);
}

// Unlike a hide, a destroy removes the view from the network's list. The next show has nothing to
// reuse, so the requests go from 1 to 2.
TEST_F(AdmobBannerTest, DestroyThenShowCreatesAndLoadsANewView) {
    boot();
    ads->ShowBannerAd_Admob(1);
    run(1);
    ads->DestroyBannerAd_Admob(1);
    EXPECT_TRUE(network.banners().empty());
    EXPECT_TRUE(logged("_Banner Destroy Called"));
    ads->ShowBannerAd_Admob(1);
    run(1);
    EXPECT_EQ(bannerLoads(), 2u);
    EXPECT_EQ(visibleBanners().size(), 1u);
}

TEST_F(AdmobBannerTest, AFailedLoadIsNotRetriedUntilTheBannerIsHiddenAndShownAgain) {
    network.settings().errorForEveryLoad = platform::ads::LoadErrorCode::NoFill;
    boot();
    ads->ShowBannerAd_Admob(0);
    run(1);
    // The network can fill again from here, so the unchanged count after the next show means that
    // nothing was asked for, not that another load failed.
    network.settings().errorForEveryLoad.reset();
    EXPECT_FALSE(manager->_bannerLoaded[0]);
    ads->ShowBannerAd_Admob(0);
    EXPECT_EQ(bannerLoads(), 1u);
    ads->HideBannerAd_Admob(0);
    ads->ShowBannerAd_Admob(0);
    run(1);
    EXPECT_EQ(bannerLoads(), 2u);
    EXPECT_EQ(visibleBanners().size(), 1u);
}

TEST_F(AdmobBannerTest, AnyBannerIndexOutsideTheUnitsIsRefusedWithAWarning) {
    boot();
    // Just below the first index, just past the last of the three units, and far beyond them.
    for (int index : {-1, 3, 1000}) {
        SCOPED_TRACE(index);
        ads->ShowBannerAd_Admob(index);
        ads->HideBannerAd_Admob(index);
        ads->DestroyBannerAd_Admob(index);
    }
    EXPECT_TRUE(network.banners().empty());
    // A refused index must not grow the state, which keeps one entry for each unit.
    EXPECT_EQ(manager->_bannerShowing.size(), 3u);
    size_t warnings = 0;
    for (const platform::LogEntry& entry : engine.log().entries()) {
        warnings += entry.level == platform::LogLevel::Warning &&
                    entry.text.find("is Out of bound") != std::string::npos;
    }
    // Three indexes times three calls, with one warning for each call.
    EXPECT_EQ(warnings, 9u);
}

TEST_F(AdmobBannerTest, WithHidingOnEveryFullScreenAdShowingBannersLeaveAndComeBack) {
    designer = [](AdsController&, AdmobManager& m) { m.HideBannerWhenShowingFullScreenAd = true; };
    boot();
    ads->ShowBannerAd_Admob(0);
    ads->ShowBannerAd_Admob(1);
    ads->ShowBannerAd_Admob(2);
    run(1);
    // Banner 2 stays loaded but is no longer wanted. It tells bringing back the banners that were
    // showing from bringing back whatever is loaded.
    ads->HideBannerAd_Admob(2);
    ASSERT_EQ(visibleBanners().size(), 2u);

    ads->ShowInterstitialAd_Admob();
    EXPECT_TRUE(visibleBanners().empty());
    EXPECT_TRUE(black->activeSelf());
    watchAndClose();
    EXPECT_FALSE(black->activeSelf());
    EXPECT_EQ(visibleBanners().size(), 2u);
    EXPECT_FALSE(manager->_bannerShowing[2]) << "a banner hidden before the ad stays hidden";

    network.appState().raise(platform::ads::AppState::Background);
    network.appState().raise(platform::ads::AppState::Foreground);
    ASSERT_TRUE(network.showingAd());
    EXPECT_TRUE(visibleBanners().empty()) << "app open takes every banner off screen too";
    watchAndClose();
    EXPECT_EQ(visibleBanners().size(), 2u);
}

// The level-done banner is hidden while the interstitial of Next is up; the
// close of that ad must not bring it back, whichever setting took it off.
void AdmobBannerTest::hideWhileAdIsUpThenClose(bool everyFullScreenAd, const std::function<void()>& showAd) {
    designer = [everyFullScreenAd](AdsController&, AdmobManager& m) {
        m.HideBannerWhenShowingFullScreenAd = everyFullScreenAd;
        m.HideTopBannersWhenShowingAppOpen = true;
    };
    boot();
    ads->ShowBannerAd_Admob(0);
    run(1);
    showAd();
    ASSERT_TRUE(network.showingAd());
    ASSERT_TRUE(visibleBanners().empty());
    ads->HideBannerAd_Admob(0);
    watchAndClose();
    // Half a second more, so that a banner brought back with a delay would be caught too.
    run(0.5);
    EXPECT_TRUE(visibleBanners().empty());
    EXPECT_FALSE(manager->_bannerShowing[0]);
    ads->ShowBannerAd_Admob(0);
    EXPECT_EQ(visibleBanners().size(), 1u) << "shown again on request, without a reload";
}

TEST_F(AdmobBannerTest, ABannerHiddenDuringAnInterstitialStaysHiddenAfterIt) {
    hideWhileAdIsUpThenClose(true, [this] { ads->ShowInterstitialAd_Admob(); });
}

// With the general setting off, only the app-open rule for top banners can take banner 0 away.
// Going to the background and back is what puts the app-open ad up.
TEST_F(AdmobBannerTest, ATopBannerHiddenDuringAnAppOpenAdStaysHiddenAfterIt) {
    hideWhileAdIsUpThenClose(false, [this] {
        network.appState().raise(platform::ads::AppState::Background);
        network.appState().raise(platform::ads::AppState::Foreground);
    });
}

TEST_F(AdmobBannerTest, ABannerThatLoadsDuringAFullScreenAdAppearsWhenTheAdCloses) {
    designer = [](AdsController&, AdmobManager& m) { m.HideBannerWhenShowingFullScreenAd = true; };
    boot();
    ads->ShowBannerAd_Admob(0);
    // No run() since the show, so the banner's load is still open when the ad goes up and finishes
    // underneath it.
    ads->ShowInterstitialAd_Admob();
    ASSERT_TRUE(network.showingAd());
    run(1);
    ASSERT_TRUE(manager->_bannerLoaded[0]);
    EXPECT_TRUE(visibleBanners().empty());
    watchAndClose();
    EXPECT_EQ(visibleBanners().size(), 1u);
}

TEST_F(AdmobBannerTest, WithTopHidingOnlyAppOpenTakesTopBannersOff) {
    designer = [](AdsController&, AdmobManager& m) { m.HideTopBannersWhenShowingAppOpen = true; };
    boot();
    ads->ShowBannerAd_Admob(0);
    ads->ShowBannerAd_Admob(1);
    run(1);
    ads->ShowInterstitialAd_Admob();
    EXPECT_EQ(visibleBanners().size(), 2u) << "banners stay during interstitials";
    watchAndClose();

    network.appState().raise(platform::ads::AppState::Background);
    network.appState().raise(platform::ads::AppState::Foreground);
    ASSERT_TRUE(network.showingAd());
    // Of the two banners, unit 0 at Top has left and the one at Bottom stays.
    ASSERT_EQ(visibleBanners().size(), 1u);
    EXPECT_EQ(visibleBanners()[0].position, platform::ads::AdPosition::Bottom);
    watchAndClose();
    EXPECT_EQ(visibleBanners().size(), 2u);
}

} // namespace
} // namespace fw::test
