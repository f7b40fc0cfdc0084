#pragma once

#include "platform/ads_sdk/AdSize.h"
#include "platform/ads_sdk/AdTypes.h"

#include <cstdint>
#include <string>

namespace fw::platform::ads {

// The full-screen ad on screen, as a front end, the autopilot or a test sees it.
struct ShowingAd {
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    int64_t onScreenUs = 0;
    bool closable = false;     // the player may close it now
    int64_t watchLengthUs = 0; // rewarded kinds: watch time that earns the reward
    bool rewardEarned = false;
};

// One live banner view.
struct BannerState {
    std::string adUnitId;
    AdPosition position = AdPosition::Top;
    AdSize size;
    PixelSize pixels;
    bool loaded = false;
    bool visible = false; // loaded and not hidden: drawn over the game
};

} // namespace fw::platform::ads
