#pragma once

#include "platform/ads_sdk/AdSize.h"

#include <string>

namespace fw {

// Size kinds a designer picks for a banner unit; the manager turns them into
// the SDK's sizes (AdmobManager::_AdSize).
enum class BannerAdSize {
    Banner = 0,
    MediumRectangle = 1,
    IABBanner = 2,
    Leaderboard = 3,
    adaptiveSize = 4,
    adaptiveCustomSize_500 = 5,
    collapsible = 6,
};

// One banner unit as the designer sets it up. ANDROID is the real id (used
// trimmed when test mode is off); IOS is kept but never loaded.
struct _bannerAd {
    std::string ANDROID;
    std::string IOS;
    platform::ads::AdPosition _AdPosition = platform::ads::AdPosition::Bottom;
    BannerAdSize adSize = BannerAdSize::Banner;
    platform::ads::AdSize _adsize = platform::ads::AdSize::banner();
};

struct _InterstitialAd {
    std::string ANDROID;
    std::string IOS;
};

struct _RewardedAd {
    std::string ANDROID;
    std::string IOS;
};

struct _RewardedInterstitalAd {
    std::string ANDROID;
    std::string IOS;
};

struct _appOpen {
    std::string ANDROID;
    std::string IOS;
};

} // namespace fw
