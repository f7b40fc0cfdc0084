/*
 * Takes full-screen ads from load to close on a network whose clock moves when a test updates it.
 * A typical test changes the network's settings, loads an ad, attaches a recorder, calls show()
 * and then steps the clock. show() and closeShowingAd() change what is on screen at once, while
 * the ad's events wait for the next update, so checks of the screen and checks of the events often
 * sit on different sides of a frame. Typed suites repeat the expiry and reward tests for several
 * ad classes.
 */
#include "NetworkFixture.h"

#include <gmock/gmock.h>

#include <type_traits>

namespace fw::platform::ads {

namespace {

using ::testing::ElementsAre;

class FullScreenTest : public NetworkFixture {
protected:
    // Returns with the load already answered: the callback writes to a local by reference, so it
    // has to run within run(1), before that local is gone. gtest's ASSERT macros need a void
    // function, so a load that fails is only recorded by EXPECT and the caller gets null.
    template <typename Ad>
    std::shared_ptr<Ad> loaded(const std::string& adUnitId) {
        std::shared_ptr<Ad> result;
        Ad::load(network(), adUnitId, AdRequest{},
                 [&result](std::shared_ptr<Ad> ad, std::optional<LoadAdError>) { result = std::move(ad); });
        run(1);
        EXPECT_TRUE(result) << "the test unit should fill";
        return result;
    }
};

TEST_F(FullScreenTest, ShowOpensAndPaysFromTheNextUpdateAndStaysUntilClosed) {
    network().settings().interstitial.closeDelaySeconds = 0;
    auto ad = loaded<InterstitialAd>(kTestInterstitial);
    AdEvents events;
    events.attach(*ad);
    ad->show();
    EXPECT_TRUE(events.seen.empty()) << "events never arrive inside show()";
    EXPECT_FALSE(ad->canShowAd());
    frame();
    EXPECT_THAT(events.seen, ElementsAre("opened", "paid"));

    run(30);
    std::optional<ShowingAd> showing = network().showingAd();
    ASSERT_TRUE(showing) << "a full-screen ad stays up until closed";
    EXPECT_EQ(showing->kind, AdKind::Interstitial);
    EXPECT_EQ(showing->adUnitId, kTestInterstitial);
    // Time on screen counts from show(), not from the opened event: one frame of 10'000 us plus 30
    // s makes 30'010'000.
    EXPECT_EQ(showing->onScreenUs, 30'000'000 + kFrameUs);

    EXPECT_TRUE(network().closeShowingAd());
    // The screen is free at once; the closed event still has to wait for the next update.
    EXPECT_FALSE(network().showingAd());
    EXPECT_THAT(events.seen, ElementsAre("opened", "paid"));
    frame();
    EXPECT_THAT(events.seen, ElementsAre("opened", "paid", "closed"));
    EXPECT_FALSE(network().closeShowingAd()) << "nothing left to close";
}

TEST_F(FullScreenTest, AnAdIsShownOnlyOnce) {
    network().settings().interstitial.closeDelaySeconds = 0;
    auto ad = loaded<InterstitialAd>(kTestInterstitial);
    AdEvents events;
    events.attach(*ad);
    ad->show();
    frame();
    network().closeShowingAd();
    frame();
    // The first showing has ended and the screen is free, so this failure comes from the ad being
    // used up, not from another ad in the way.
    ad->show();
    frame();
    EXPECT_THAT(events.seen, ElementsAre("opened", "paid", "closed", "failed"));
    EXPECT_EQ(events.failures.at(0).code, ShowErrorCode::AdAlreadyShown);
    EXPECT_FALSE(network().showingAd());
}

TEST_F(FullScreenTest, InterstitialMayBeClosedOnlyAfterItsCloseDelay) {
    network().settings().interstitial.closeDelaySeconds = 5;
    auto ad = loaded<InterstitialAd>(kTestInterstitial);
    ad->show();
    // 4.99 s and then 0.01 s bring the clock to exactly 5 s after show(), so the last moment of
    // the delay already counts as closable.
    run(4.99);
    EXPECT_FALSE(network().showingAd()->closable);
    EXPECT_FALSE(network().closeShowingAd());
    run(0.01);
    EXPECT_TRUE(network().showingAd()->closable);
    EXPECT_TRUE(network().closeShowingAd());
}

// Both rewarded kinds pay only once watched for the watch length.
template <typename Ad>
class RewardWatchTest : public FullScreenTest {};

// Any type other than RewardedAd gets the rewarded interstitial unit, so the answer is right only
// for the two types in RewardedKinds.
template <typename Ad>
const char* testUnitFor() {
    return std::is_same_v<Ad, RewardedAd> ? kTestRewarded : kTestRewardedInterstitial;
}

using RewardedKinds = ::testing::Types<RewardedAd, RewardedInterstitialAd>;
TYPED_TEST_SUITE(RewardWatchTest, RewardedKinds);

// Every indexed full-screen kind stops being showable an hour after its load.
template <typename Ad>
class ExpiryTest : public FullScreenTest {};

template <typename Ad>
const char* anyTestUnitFor() {
    // InterstitialAd must be picked out first, because testUnitFor() would hand it a rewarded
    // interstitial unit.
    if constexpr (std::is_same_v<Ad, InterstitialAd>) {
        return kTestInterstitial;
    } else {
        return testUnitFor<Ad>();
    }
}

using IndexedKinds = ::testing::Types<InterstitialAd, RewardedAd, RewardedInterstitialAd>;
TYPED_TEST_SUITE(ExpiryTest, IndexedKinds);

TYPED_TEST(ExpiryTest, ExpiresExactlyOneHourAfterLoading) {
    std::shared_ptr<TypeParam> ad;
    int64_t loadedAt = -1;
    // Loads directly instead of through loaded(), because the hour runs from the moment of the
    // answer and loaded() does not report that time.
    TypeParam::load(this->network(), anyTestUnitFor<TypeParam>(), {},
                    [&](auto loadedAd, std::optional<LoadAdError>) {
                        ad = std::move(loadedAd);
                        loadedAt = this->network().nowUs();
                    });
    this->run(1);
    ASSERT_TRUE(ad);
    AdEvents events;
    events.attach(*ad);
    // One jump replaces about 360'000 frames. An hour is 3'600'000'000 us: one microsecond before
    // it the ad can still be shown, and at the full hour it cannot.
    this->network().update(loadedAt + 3'600'000'000 - 1);
    EXPECT_TRUE(ad->canShowAd());
    this->network().update(loadedAt + 3'600'000'000);
    EXPECT_FALSE(ad->canShowAd());
    // The rewarded kinds take a reward callback in show() and the interstitial takes none, so the
    // call is chosen at compile time for each type.
    if constexpr (std::is_same_v<TypeParam, InterstitialAd>) {
        ad->show();
    } else {
        ad->show([](const Reward&) {});
    }
    this->frame();
    EXPECT_THAT(events.seen, ElementsAre("failed"));
    EXPECT_EQ(events.failures.at(0).code, ShowErrorCode::AdNotReady);
    EXPECT_FALSE(this->network().showingAd());
}

TYPED_TEST(RewardWatchTest, ClosingOneFrameEarlyEarnsNothing) {
    this->network().settings().rewardWatchSeconds = 5;
    auto ad = this->template loaded<TypeParam>(testUnitFor<TypeParam>());
    int rewards = 0;
    ad->show([&](const Reward&) { ++rewards; });
    // 5 s less one frame of 10 ms leaves 4.99 s watched.
    this->run(5.0 - this->kFrameUs / 1e6);
    ASSERT_TRUE(this->network().showingAd()->closable) << "a rewarded ad may be left early";
    EXPECT_FALSE(this->network().showingAd()->rewardEarned);
    EXPECT_TRUE(this->network().closeShowingAd());
    // The clock passes the 5 s mark after the close, which proves that time off screen does not
    // count as watched.
    this->run(10);
    EXPECT_EQ(rewards, 0);
}

TYPED_TEST(RewardWatchTest, WatchingTheWholeLengthEarnsTheRewardOnce) {
    this->network().settings().rewardWatchSeconds = 5;
    this->network().settings().reward = Reward{"coins", 25};
    auto ad = this->template loaded<TypeParam>(testUnitFor<TypeParam>());
    AdEvents events;
    events.attach(*ad);
    std::vector<Reward> rewards;
    ad->show([&](const Reward& r) {
        rewards.push_back(r);
        // Recorded among the ad's own events, so the last check also covers the reward's place in
        // the order: after paid and before closed.
        events.seen.push_back("reward");
    });
    this->run(5);
    ASSERT_EQ(rewards.size(), 1u) << "the reward comes while the ad is still on screen";
    EXPECT_EQ(rewards[0].type, "coins");
    EXPECT_EQ(rewards[0].amount, 25);
    EXPECT_TRUE(this->network().showingAd()->rewardEarned);
    // Staying three seconds past the watch length, and then closing, must not pay a second time.
    this->run(3);
    this->network().closeShowingAd();
    this->run(1);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_THAT(events.seen, ElementsAre("opened", "paid", "reward", "closed"));
}

TEST_F(FullScreenTest, ClosingAtTheVeryMomentTheLengthIsReachedStillPays) {
    // With a length of zero the reward is due as soon as the ad opens. The close comes before any
    // update, so closing must not lose a reward that is due but not yet delivered.
    network().settings().rewardWatchSeconds = 0;
    auto ad = loaded<RewardedAd>(kTestRewarded);
    int rewards = 0;
    ad->show([&](const Reward&) { ++rewards; });
    EXPECT_TRUE(network().closeShowingAd());
    frame();
    EXPECT_EQ(rewards, 1);
}

TEST_F(FullScreenTest, EachImpressionPaysInMicrosOfUsDollars) {
    network().settings().interstitial.closeDelaySeconds = 0;
    // Equal ends leave no room for chance: the value has to be 1500 micros, which is 0.0015
    // dollars.
    network().settings().interstitial.paidMinMicros = 1500;
    network().settings().interstitial.paidMaxMicros = 1500;
    network().settings().paidPrecision = PrecisionType::Precise;
    network().settings().rewarded.paidMinMicros = 20'000;
    network().settings().rewarded.paidMaxMicros = 30'000;

    auto interstitial = loaded<InterstitialAd>(kTestInterstitial);
    AdEvents fixed;
    fixed.attach(*interstitial);
    interstitial->show();
    frame();
    network().closeShowingAd();
    ASSERT_EQ(fixed.paid.size(), 1u);
    EXPECT_EQ(fixed.paid[0].valueMicros, 1500);
    EXPECT_EQ(fixed.paid[0].currencyCode, "USD");
    EXPECT_EQ(fixed.paid[0].precision, PrecisionType::Precise);

    // Twenty draws from the range, both ends allowed. Each round closes its ad, because one left
    // on screen would make the next show() fail and leave paid empty.
    for (int i = 0; i < 20; ++i) {
        auto rewarded = loaded<RewardedAd>(kTestRewarded);
        AdEvents ranged;
        ranged.attach(*rewarded);
        rewarded->show(nullptr);
        frame();
        network().closeShowingAd();
        frame();
        ASSERT_EQ(ranged.paid.size(), 1u);
        EXPECT_GE(ranged.paid[0].valueMicros, 20'000);
        EXPECT_LE(ranged.paid[0].valueMicros, 30'000);
    }
}

TEST_F(FullScreenTest, ASecondAdCannotOpenOverTheFirst) {
    auto first = loaded<InterstitialAd>(kTestInterstitial);
    auto second = loaded<AppOpenAd>(kTestAppOpen);
    AdEvents events;
    // Only the second ad is recorded, so the first one's opened and paid events do not appear in
    // the list.
    events.attach(*second);
    first->show();
    second->show();
    frame();
    EXPECT_THAT(events.seen, ElementsAre("failed"));
    EXPECT_EQ(events.failures.at(0).code, ShowErrorCode::AnotherAdShowing);
    EXPECT_EQ(network().showingAd()->kind, AdKind::Interstitial);
}

TEST_F(FullScreenTest, InjectedOpenFailureReachesTheAdAndPutsNothingOnScreen) {
    auto ad = loaded<RewardedAd>(kTestRewarded);
    AdEvents events;
    events.attach(*ad);
    int rewards = 0;
    network().failNextShow(ShowErrorCode::InternalError);
    ad->show([&](const Reward&) { ++rewards; });
    // The injected failure keeps the screen empty from the start, though the ad hears of it only
    // at an update.
    EXPECT_FALSE(network().showingAd());
    run(10);
    EXPECT_THAT(events.seen, ElementsAre("failed"));
    EXPECT_EQ(events.failures.at(0).code, ShowErrorCode::InternalError);
    EXPECT_FALSE(events.failures.at(0).message.empty());
    EXPECT_EQ(rewards, 0);
}

TEST_F(FullScreenTest, ADestroyedAdRaisesNothingMoreAndCannotBeShown) {
    auto ad = loaded<RewardedAd>(kTestRewarded);
    AdEvents events;
    events.attach(*ad);
    int rewards = 0;
    ad->show([&](const Reward&) { ++rewards; });
    // Destroyed before the first update, so even the opened and paid events that show() led to
    // must be dropped. The ad itself stays on screen.
    ad->destroy();
    run(10);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_EQ(rewards, 0);
    ASSERT_TRUE(network().showingAd()) << "the player still has to close what is on screen";
    EXPECT_TRUE(network().closeShowingAd());
    frame();
    EXPECT_TRUE(events.seen.empty());

    // An ad destroyed before it was shown must put nothing on screen.
    auto unused = loaded<InterstitialAd>(kTestInterstitial);
    unused->destroy();
    EXPECT_FALSE(unused->canShowAd());
    unused->show();
    frame();
    EXPECT_FALSE(network().showingAd());
}

TEST_F(FullScreenTest, AnAdThatOutlivesTheNetworkTurnsInert) {
    auto ad = loaded<InterstitialAd>(kTestInterstitial);
    // The ad is still held here while its network is gone. From this point network() must not be
    // called, as it dereferences the empty pointer.
    m_network.reset();
    EXPECT_FALSE(ad->canShowAd());
    ad->show();
    ad->destroy();
}

TEST_F(FullScreenTest, DroppingTheAdWhileOnScreenStillDeliversItsEvents) {
    auto ad = loaded<InterstitialAd>(kTestInterstitial);
    AdEvents events;
    events.attach(*ad);
    ad->show();
    // Dropped before any event has gone out, so delivery must not depend on the caller keeping its
    // pointer.
    ad.reset();
    // Six seconds have to outlast the default close delay, which this test leaves unchanged;
    // otherwise the close is refused and no closed event comes.
    run(6);
    network().closeShowingAd();
    frame();
    EXPECT_THAT(events.seen, ElementsAre("opened", "paid", "closed"));
}

} // namespace

} // namespace fw::platform::ads
