#pragma once

#include "platform/ads_sdk/ScreenState.h"

#include <string>

namespace fw::platform::ads {
class AdsNetwork;
}

namespace fw::window {

// What a full-screen ad's overlay tells the player: its kind, the reward's
// countdown and when it may be closed.
struct AdNotice {
    std::string kind;   // "Interstitial", "Rewarded" ...
    std::string reward; // "Reward in 3 s", "Reward earned", "" for unrewarded kinds
    std::string close;  // "You can close this ad in 2 s", "" once it can be closed
};

AdNotice adNotice(platform::ads::AdsNetwork& network, const platform::ads::ShowingAd& ad);

} // namespace fw::window
