#pragma once

#include "platform/ads_sdk/AdTypes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace fw::platform::ads {

// How one kind of full-screen ad behaves once loaded.
struct FullScreenSettings {
    double closeDelaySeconds = 0; // on screen this long before the player may close it
    double expirySeconds = 0;     // a loaded ad can no longer be shown after this; 0 = never
    int64_t paidMinMicros = 1000; // value of one impression, drawn evenly from the range
    int64_t paidMaxMicros = 10000;
};

// The knobs of the simulated network. The program and tests change them at any
// time; every change applies to what starts afterwards (a load already in flight
// keeps the latency it was given). Out-of-range values are clamped where used.
struct NetworkSettings {
    double latencySeconds = 0.5;       // real time from a load to its answer
    double latencyJitterSeconds = 0.0; // a random extra of 0 .. this, per load
    double fillRate = 1.0;             // chance that a load fills, test units included
    double timeoutSeconds = 10.0;      // when a timed-out load gives up

    // When set, every load fails with this code, test units included.
    std::optional<LoadErrorCode> errorForEveryLoad;

    double initializationLatencySeconds = 0.2;
    bool initializationFails = false;
    std::map<std::string, AdapterStatus> adapters = {
        {"fw.ads.SimulatedNetworkAdapter", {AdapterState::Ready, "Simulated network ready."}},
    };

    double rewardWatchSeconds = 5.0; // a rewarded ad pays once watched this long
    Reward reward = {"reward", 10};
    PrecisionType paidPrecision = PrecisionType::Estimated;

    FullScreenSettings interstitial = {5.0, 3600.0, 1000, 12000};
    // Every indexed kind expires an hour after its load.
    FullScreenSettings rewarded = {0.0, 3600.0, 4000, 40000};
    FullScreenSettings rewardedInterstitial = {0.0, 3600.0, 3000, 30000};
    FullScreenSettings appOpen = {0.0, 0.0, 500, 8000};
};

} // namespace fw::platform::ads
