/*
 * Checks that a simulated session depends on nothing but its seed. playSession drives its own
 * network with a fixed time step and returns the call log, and the test compares whole logs: equal
 * for equal seeds, different for another.
 */
#include "NetworkFixture.h"

namespace fw::platform::ads {

namespace {

// Plays a busy session against a network with random latency, fill and paid
// values, closing ads as soon as they allow, and returns everything that happened.
std::vector<CallLogEntry> playSession(uint64_t seed) {
    AdsNetwork network({}, seed);
    network.settings().fillRate = 0.6;
    network.settings().latencyJitterSeconds = 0.8;
    network.settings().interstitial.closeDelaySeconds = 2;
    network.initialize(nullptr);

    std::vector<std::shared_ptr<FullScreenAd>> ads;
    // Takes both kinds of ad, and drops failed loads, which arrive without one.
    auto keep = [&ads](auto ad, std::optional<LoadAdError>) {
        if (ad) {
            ads.push_back(ad);
        }
    };
    auto view = BannerView::create(network, kRealUnit, AdSize::anchoredAdaptive(AdSize::FullWidth),
                                   AdPosition::Bottom);
    int64_t now = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        // Every 100 frames brings three loads, so 90 over the 3000 frames, which last about 50 s.
        if (frame % 100 == 0) {
            InterstitialAd::load(network, kRealUnit, {}, keep);
            RewardedAd::load(network, "ca-app-pub-1111111111111111/3333333333", {}, keep);
            view->loadAd({});
        }
        // The loads of frame 1500 are already under way when the connection drops, and those of
        // frame 1600 start while it is still down, because both switches come after the loads.
        if (frame == 1500) {
            network.setOffline(true);
        }
        if (frame == 1600) {
            network.setOffline(false);
        }
        for (auto& ad : ads) {
            // Asking for showingAd each time keeps it to one ad on screen, even when several are
            // ready in the same frame.
            if (ad && ad->canShowAd() && !network.showingAd()) {
                if (auto rewarded = std::dynamic_pointer_cast<RewardedAd>(ad)) {
                    rewarded->show(nullptr);
                } else {
                    // Only two kinds are ever kept, so whatever is not rewarded is an
                    // interstitial.
                    std::static_pointer_cast<InterstitialAd>(ad)->show();
                }
            }
        }
        if (auto showing = network.showingAd();
            showing && showing->closable && showing->onScreenUs > 6'000'000) {
            network.closeShowingAd();
        }
        // Time is in microseconds and moves by a constant, never by a real clock, which would make
        // two runs differ.
        now += 16'667;
        network.update(now);
    }
    return network.callLog().entries();
}

TEST(AdsNetworkDeterminism, OneSeedGivesTheSameSessionTwiceAndAnotherSeedDiffers) {
    std::vector<CallLogEntry> first = playSession(1234);
    std::vector<CallLogEntry> second = playSession(1234);
    std::vector<CallLogEntry> other = playSession(99);
    // Two empty logs would also be equal, so a minimum length comes first.
    ASSERT_GT(first.size(), 200u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    auto count = [&](const std::string& prefix) {
        return std::count_if(first.begin(), first.end(),
                             [&](const CallLogEntry& e) { return e.text.starts_with(prefix); });
    };
    EXPECT_GT(count("load failed"), 0) << "the session should see no-fills and the offline spell";
    EXPECT_GT(count("earned reward"), 0);
    EXPECT_GT(count("paid"), 0);
}

} // namespace

} // namespace fw::platform::ads
