#pragma once

#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/engine/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace fw::platform::ads {

// Each test id belongs to one ad kind, and loading it as another kind is an invalid request.
inline constexpr const char* kTestBanner = "ca-app-pub-3940256099942544/6300978111";
inline constexpr const char* kTestInterstitial = "ca-app-pub-3940256099942544/1033173712";
inline constexpr const char* kTestRewarded = "ca-app-pub-3940256099942544/5224354917";
inline constexpr const char* kTestRewardedInterstitial = "ca-app-pub-3940256099942544/5354046379";
inline constexpr const char* kTestAppOpen = "ca-app-pub-3940256099942544/9257395921";
inline constexpr const char* kRealUnit = "ca-app-pub-1111111111111111/2222222222";

// A network on a fresh data folder, driven frame by frame with a fixed real step.
class NetworkFixture : public ::testing::Test {
protected:
    static constexpr int64_t kFrameUs = 10'000;

    AdsNetwork& network() { return *m_network; }

    // Starts the program again on the same data folder.
    void restart(uint64_t seed = 7) {
        // Destroyed before the new one is built; plain assignment would have both alive on the
        // same folder.
        m_network.reset();
        m_network = std::make_unique<AdsNetwork>(m_dataFolder, seed, &m_log);
    }

    // Updates once a frame until the clock reads targetUs; the last update lands on it.
    void runUntil(int64_t targetUs) {
        // From 0 to 25'000 the updates come at 10'000, 20'000 and 25'000. A target already reached
        // causes no update.
        while (network().nowUs() < targetUs) {
            network().update(std::min(network().nowUs() + kFrameUs, targetUs));
        }
    }
    void run(double seconds) { runUntil(network().nowUs() + static_cast<int64_t>(seconds * 1e6)); }
    void frame() { network().update(network().nowUs() + kFrameUs); }

    TempFolder m_temp;
    std::filesystem::path m_dataFolder = m_temp.path() / "data"; // made by the network when it first writes
    Log m_log;
    std::unique_ptr<AdsNetwork> m_network = std::make_unique<AdsNetwork>(m_dataFolder, 7, &m_log);
};

// What a full-screen ad reported, in order.
struct AdEvents {
    std::vector<std::string> seen;
    std::vector<AdValue> paid;
    std::vector<AdError> failures;

    // The callbacks keep a pointer to this object, so it must stay in place, neither moved nor
    // destroyed, while the ad can still raise events.
    void attach(FullScreenAd& ad) {
        ad.onAdFullScreenContentOpened = [this] { seen.push_back("opened"); };
        ad.onAdFullScreenContentClosed = [this] { seen.push_back("closed"); };
        ad.onAdFullScreenContentFailed = [this](const AdError& e) {
            seen.push_back("failed");
            failures.push_back(e);
        };
        ad.onAdPaid = [this](const AdValue& v) {
            seen.push_back("paid");
            paid.push_back(v);
        };
    }
};

} // namespace fw::platform::ads
