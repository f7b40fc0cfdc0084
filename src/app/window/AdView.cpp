/*
 * Builds the overlay texts for a showing ad from its time on screen, its watch length and the
 * close delay set for its kind. Nothing is kept between calls, so the countdowns advance only when
 * it is called again.
 */
#include "app/window/AdView.h"

#include "platform/ads_sdk/AdsNetwork.h"

#include <algorithm>
#include <cmath>

namespace fw::window {

namespace {

double closeDelaySeconds(const platform::ads::NetworkSettings& settings, platform::ads::AdKind kind) {
    switch (kind) {
    case platform::ads::AdKind::Interstitial:
        return settings.interstitial.closeDelaySeconds;
    case platform::ads::AdKind::Rewarded:
        return settings.rewarded.closeDelaySeconds;
    case platform::ads::AdKind::RewardedInterstitial:
        return settings.rewardedInterstitial.closeDelaySeconds;
    case platform::ads::AdKind::AppOpen:
        return settings.appOpen.closeDelaySeconds;
    case platform::ads::AdKind::Banner:
        break;
    }
    return 0.0;
}

// Rounds up and stops at 1: 2.1 gives "3 s", and a time already run out still reads "1 s" until
// the ad's own flag changes the text.
std::string seconds(double s) {
    return std::to_string(std::max(1, static_cast<int>(std::ceil(s)))) + " s";
}

} // namespace

AdNotice adNotice(platform::ads::AdsNetwork& network, const platform::ads::ShowingAd& ad) {
    AdNotice notice;
    notice.kind = std::string(platform::ads::adKindName(ad.kind));
    const double onScreen = static_cast<double>(ad.onScreenUs) / 1e6;
    // Microseconds; a watch length of zero leaves the reward text empty.
    if (ad.watchLengthUs > 0) {
        notice.reward = ad.rewardEarned
                            ? "Reward earned"
                            : "Reward in " + seconds(static_cast<double>(ad.watchLengthUs) / 1e6 - onScreen);
    }
    // The ad's flag decides whether the line shows; the delay only supplies the number.
    if (!ad.closable) {
        notice.close =
            "You can close this ad in " + seconds(closeDelaySeconds(network.settings(), ad.kind) - onScreen);
    }
    return notice;
}

} // namespace fw::window
