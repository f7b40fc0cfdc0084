/*
 * Checks when a load is answered and with what: an ad or an error. loadInterstitial() starts a
 * load and returns a shared record at once; the callback fills that record during a later update,
 * so a test steps the clock and then reads it. Network settings and injected errors decide the
 * outcome, and most tests rely on the default latency being shorter than the one second they run.
 * Initialization is covered too, because its failure makes later loads fail.
 */
#include "NetworkFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace fw::platform::ads {

namespace {

// Kept in a shared_ptr held by both the test and the callback, so the record lives until the later
// of the two lets go. Until the answer comes, calls is 0 and atUs is -1; a count above 1 would
// reveal a repeated answer.
struct Answer {
    int calls = 0;
    int64_t atUs = -1;
    std::shared_ptr<FullScreenAd> ad;
    std::optional<LoadAdError> error;
};

class LoadTest : public NetworkFixture {
protected:
    std::shared_ptr<Answer> loadInterstitial(const std::string& adUnitId) {
        auto answer = std::make_shared<Answer>();
        InterstitialAd::load(
            network(), adUnitId, AdRequest{},
            [this, answer](std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> error) {
                ++answer->calls;
                // The clock is read inside the callback, so this is the time of the update that
                // delivered the answer.
                answer->atUs = network().nowUs();
                answer->ad = std::move(ad);
                answer->error = std::move(error);
            });
        return answer;
    }
};

TEST_F(LoadTest, AnswersFromTheUpdateThatReachesTheLatencyNeverBefore) {
    network().settings().latencySeconds = 0.25;
    auto answer = loadInterstitial(kRealUnit);
    EXPECT_EQ(answer->calls, 0) << "the answer must not arrive inside load()";
    // The clock starts at 0 and 0.25 s is 250'000 us, so this stops one microsecond short.
    // runUntil() cuts its last step to land there.
    runUntil(249'999);
    EXPECT_EQ(answer->calls, 0);
    runUntil(250'000);
    ASSERT_EQ(answer->calls, 1);
    EXPECT_EQ(answer->atUs, 250'000);
    ASSERT_TRUE(answer->ad);
    EXPECT_FALSE(answer->error);
    EXPECT_EQ(answer->ad->adUnitId(), kRealUnit);
    EXPECT_EQ(answer->ad->kind(), AdKind::Interstitial);
    EXPECT_TRUE(answer->ad->canShowAd());
    EXPECT_THAT(answer->ad->responseInfo().toString(),
                ::testing::HasSubstr(answer->ad->responseInfo().responseId));
    // Five more seconds give a second, unwanted answer time to show up.
    run(5);
    EXPECT_EQ(answer->calls, 1);
}

TEST_F(LoadTest, JitterAddsUpToItsLengthPerLoad) {
    network().settings().latencySeconds = 1.0;
    network().settings().latencyJitterSeconds = 0.5;
    std::vector<std::shared_ptr<Answer>> answers;
    for (int i = 0; i < 40; ++i) {
        answers.push_back(loadInterstitial(kRealUnit));
    }
    run(2);
    std::set<int64_t> times;
    for (const auto& answer : answers) {
        ASSERT_EQ(answer->calls, 1);
        EXPECT_GE(answer->atUs, 1'000'000);
        // An answer that falls due between two frames comes with the next one, so the longest wait
        // is 1.5 s plus one frame, or 1'510'000 us.
        EXPECT_LE(answer->atUs, 1'500'000 + kFrameUs);
        times.insert(answer->atUs);
    }
    // About fifty frames lie in that span. Without jitter the forty loads, all started at the same
    // time, would share one answer time.
    EXPECT_GT(times.size(), 5u) << "jitter should spread the answers over several frames";
}

// The fill rate is the network's, so the public test units follow it too: a
// game in test mode meets no-fills as a released one does.
TEST_F(LoadTest, FillRateDecidesForEveryUnitTestUnitsIncluded) {
    network().settings().fillRate = 0.5;
    std::vector<std::shared_ptr<Answer>> real;
    std::vector<std::shared_ptr<Answer>> test;
    for (int i = 0; i < 400; ++i) {
        real.push_back(loadInterstitial(kRealUnit));
        test.push_back(loadInterstitial(kTestInterstitial));
    }
    run(1);
    auto filled = [](const std::vector<std::shared_ptr<Answer>>& answers) {
        return std::count_if(answers.begin(), answers.end(), [](const auto& a) { return a->ad != nullptr; });
    };
    EXPECT_GT(filled(real), 150);
    EXPECT_LT(filled(real), 250);
    EXPECT_GT(filled(test), 150);
    EXPECT_LT(filled(test), 250);
    EXPECT_EQ(network().loadTally().filled, filled(real) + filled(test));
    // A no-fill has its own count and is not a failure: filled and unfilled together make up all
    // 800 loads, and failed stays at 0.
    EXPECT_EQ(network().loadTally().unfilled, 800 - filled(real) - filled(test));
    EXPECT_EQ(network().loadTally().failed, 0);

    // The ends of the range leave nothing to chance: 0 fills no load and 1 fills each one.
    network().settings().fillRate = 0.0;
    for (const char* unit : {kRealUnit, kTestInterstitial}) {
        SCOPED_TRACE(unit);
        auto unfilled = loadInterstitial(unit);
        run(1);
        ASSERT_TRUE(unfilled->error);
        EXPECT_EQ(unfilled->error->code, LoadErrorCode::NoFill);
        EXPECT_TRUE(unfilled->error->responseInfo) << "a no-fill still carries the server's response";
    }
    network().settings().fillRate = 1.0;
    auto filledAgain = loadInterstitial(kTestInterstitial);
    run(1);
    EXPECT_TRUE(filledAgain->ad);
}

TEST_F(LoadTest, EachInjectedErrorReachesTheCallbackWithItsCodeAndAMessage) {
    for (LoadErrorCode code : {LoadErrorCode::InternalError, LoadErrorCode::InvalidRequest,
                               LoadErrorCode::NetworkError, LoadErrorCode::NoFill, LoadErrorCode::Timeout}) {
        SCOPED_TRACE(static_cast<int>(code));
        // Set before both loads, so the first one takes the error and the second must fill.
        network().failNextLoad(code);
        auto failed = loadInterstitial(kTestInterstitial);
        auto next = loadInterstitial(kTestInterstitial);
        // Long enough for the Timeout case too, which is answered after the request timeout
        // instead of the usual latency.
        run(11);
        ASSERT_EQ(failed->calls, 1);
        EXPECT_FALSE(failed->ad);
        ASSERT_TRUE(failed->error);
        EXPECT_EQ(failed->error->code, code);
        EXPECT_FALSE(failed->error->message.empty());
        EXPECT_THAT(failed->error->toString(), ::testing::HasSubstr(failed->error->message));
        EXPECT_TRUE(next->ad) << "an injected error is used up by one load";
    }
}

TEST_F(LoadTest, TimeoutArrivesAfterTheRequestTimeoutNotTheLatency) {
    network().settings().timeoutSeconds = 3;
    network().failNextLoad(LoadErrorCode::Timeout);
    auto answer = loadInterstitial(kRealUnit);
    // 2.99 s and then 0.01 s reach the 3 s timeout exactly.
    run(2.99);
    EXPECT_EQ(answer->calls, 0);
    run(0.01);
    ASSERT_TRUE(answer->error);
    EXPECT_EQ(answer->error->code, LoadErrorCode::Timeout);
}

TEST_F(LoadTest, InjectedErrorForOneUnitLeavesOtherUnitsAlone) {
    network().failNextLoad(LoadErrorCode::NoFill, kRealUnit);
    // This load starts first and must not use up the error, which is bound to the other unit.
    auto other = loadInterstitial(kTestInterstitial);
    auto target = loadInterstitial(kRealUnit);
    run(1);
    EXPECT_TRUE(other->ad);
    ASSERT_TRUE(target->error);
    EXPECT_EQ(target->error->code, LoadErrorCode::NoFill);
}

TEST_F(LoadTest, AnErrorForEveryLoadBeatsTestUnitsUntilCleared) {
    // Unlike failNextLoad(), this setting is not used up by a load; it holds until it is reset.
    network().settings().errorForEveryLoad = LoadErrorCode::InternalError;
    auto first = loadInterstitial(kTestInterstitial);
    auto second = loadInterstitial(kTestInterstitial);
    run(1);
    EXPECT_EQ(first->error->code, LoadErrorCode::InternalError);
    EXPECT_EQ(second->error->code, LoadErrorCode::InternalError);
    network().settings().errorForEveryLoad.reset();
    auto third = loadInterstitial(kTestInterstitial);
    run(1);
    EXPECT_TRUE(third->ad);
}

TEST_F(LoadTest, MalformedOrMismatchedUnitIdsAreInvalidRequests) {
    // The leading space shows that ids are not trimmed. The last two are well formed but belong to
    // other ad kinds, so an interstitial load must refuse them.
    for (const std::string& id : {std::string(), std::string(" ca-app-pub-1111111111111111/2222222222"),
                                  std::string(kTestRewarded), std::string(kTestBanner)}) {
        SCOPED_TRACE(id);
        auto answer = loadInterstitial(id);
        run(1);
        ASSERT_TRUE(answer->error);
        EXPECT_EQ(answer->error->code, LoadErrorCode::InvalidRequest);
    }
}

TEST_F(LoadTest, OfflineFailsEveryLoadEvenWhenItFlipsMidLoad) {
    network().setOffline(true);
    auto startedOffline = loadInterstitial(kTestInterstitial);
    run(1);
    ASSERT_TRUE(startedOffline->error);
    EXPECT_EQ(startedOffline->error->code, LoadErrorCode::NetworkError);

    network().setOffline(false);
    // The steps from here on need a default latency above 0.3 s. With a shorter one the ad could
    // fill before the connection drops, and nothing would be tested.
    auto droppedMidLoad = loadInterstitial(kTestInterstitial);
    run(0.2);
    network().setOffline(true);
    run(0.1);
    network().setOffline(false);
    run(1);
    ASSERT_TRUE(droppedMidLoad->error) << "a connection lost mid-load fails it even if it comes back";
    EXPECT_EQ(droppedMidLoad->error->code, LoadErrorCode::NetworkError);

    // Here the connection stays down, so the load is still offline when its answer falls due.
    auto wentOfflineBeforeAnswer = loadInterstitial(kTestInterstitial);
    run(0.3);
    network().setOffline(true);
    run(1);
    EXPECT_EQ(wentOfflineBeforeAnswer->error->code, LoadErrorCode::NetworkError);

    network().setOffline(false);
    auto backOnline = loadInterstitial(kTestInterstitial);
    run(1);
    EXPECT_TRUE(backOnline->ad);
}

TEST_F(LoadTest, InitializationReportsAdaptersLaterOrFailsAndThenLoadsFail) {
    network().settings().initializationLatencySeconds = 2;
    std::vector<std::optional<InitializationStatus>> results;
    network().initialize(
        [&](std::optional<InitializationStatus> status) { results.push_back(std::move(status)); });
    run(1.99);
    EXPECT_TRUE(results.empty()) << "a slow initialisation answers after its latency";
    run(0.01);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    ASSERT_EQ(results[0]->adapters.size(), 1u);
    EXPECT_EQ(results[0]->adapters.begin()->second.state, AdapterState::Ready);

    // The new network does not keep the 2 s latency set above, so one second is enough for its
    // answer.
    restart();
    network().settings().initializationFails = true;
    network().initialize(
        [&](std::optional<InitializationStatus> status) { results.push_back(std::move(status)); });
    run(1);
    ASSERT_EQ(results.size(), 2u);
    // An empty status is how a failed initialization is reported.
    EXPECT_FALSE(results[1]);
    // The other tests load without calling initialize() at all, so it is the failed attempt that
    // blocks this load, not the lack of a successful one.
    auto answer = loadInterstitial(kTestInterstitial);
    run(1);
    ASSERT_TRUE(answer->error);
    EXPECT_EQ(answer->error->code, LoadErrorCode::InternalError);

    network().settings().initializationFails = false;
    network().initialize(
        [&](std::optional<InitializationStatus> status) { results.push_back(std::move(status)); });
    run(1);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[2]) << "a failed initialisation can be tried again";
    auto retried = loadInterstitial(kTestInterstitial);
    run(1);
    EXPECT_TRUE(retried->ad);
}

TEST_F(LoadTest, EveryKindLoadsItsOwnTestUnit) {
    std::vector<AdKind> loaded;
    // Generic because each kind's load() passes its own pointer type. A failed load adds nothing,
    // so it would show up as a missing entry in the list.
    auto keep = [&](auto ad, std::optional<LoadAdError>) {
        if (ad) {
            loaded.push_back(ad->kind());
        }
    };
    RewardedAd::load(network(), kTestRewarded, {}, keep);
    RewardedInterstitialAd::load(network(), kTestRewardedInterstitial, {}, keep);
    AppOpenAd::load(network(), kTestAppOpen, {}, keep);
    run(1);
    // Also checks the order: loads started at the same time are answered in the order they were
    // made.
    EXPECT_EQ(loaded, (std::vector<AdKind>{AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::AppOpen}));
}

} // namespace

} // namespace fw::platform::ads
