#pragma once

#include "platform/ads_sdk/AdTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fw::platform::ads {

class AdsNetwork;

namespace detail {
class NetworkCore;
}

// A loaded full-screen ad. It can be shown once; its events arrive from the
// network's update, and none after destroy(). Load one through the static load of
// its kind; the callback gets the ad or the error.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdKind kind() const { return m_kind; }
    const std::string& adUnitId() const { return m_adUnitId; }
    const ResponseInfo& responseInfo() const { return m_responseInfo; }

    // True while the ad is loaded, not yet shown, not expired and not destroyed.
    bool canShowAd() const;
    // Releases the ad: it can no longer be shown and raises no more events.
    void destroy();

    std::function<void(const AdValue&)> onAdPaid;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(const AdError&)> onAdFullScreenContentFailed;

protected:
    FullScreenAd(std::weak_ptr<detail::NetworkCore> core, AdKind kind, std::string adUnitId,
                 ResponseInfo responseInfo, int64_t loadedAtUs);

    void showAd(std::function<void(const Reward&)> onUserEarnedReward);

    template <typename Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<LoadAdError>)>;

    template <typename Ad>
    static void loadAd(AdsNetwork& network, AdKind kind, const std::string& adUnitId,
                       const AdRequest& request, LoadCallback<Ad> onLoaded);

private:
    friend class detail::NetworkCore;

    std::weak_ptr<detail::NetworkCore> m_core;
    AdKind m_kind;
    std::string m_adUnitId;
    ResponseInfo m_responseInfo;
    int64_t m_loadedAtUs;
    bool m_shown = false;
    bool m_destroyed = false;
};

// The kinds whose show takes a callback for the reward the viewer earns.
constexpr bool rewardsViewer(AdKind kind) {
    return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial;
}

// One kind of full-screen ad: its load hands over an ad of this kind, and its
// show takes a reward callback exactly when the kind rewards the viewer.
template <AdKind Kind>
class FullScreenAdOf final : public FullScreenAd {
public:
    using LoadCallback = FullScreenAd::LoadCallback<FullScreenAdOf>;
    static void load(AdsNetwork& network, const std::string& adUnitId, const AdRequest& request,
                     LoadCallback onLoaded);

    void show() requires(!rewardsViewer(Kind)) { showAd(nullptr); }
    // The callback runs once the ad has been watched for the network's watch length.
    void show(std::function<void(const Reward&)> onUserEarnedReward) requires(rewardsViewer(Kind)) {
        showAd(std::move(onUserEarnedReward));
    }

private:
    friend class FullScreenAd;
    using FullScreenAd::FullScreenAd;
};

// Each kind's load is compiled once, with the network, in FullScreenAd.cpp.
extern template class FullScreenAdOf<AdKind::Interstitial>;
extern template class FullScreenAdOf<AdKind::Rewarded>;
extern template class FullScreenAdOf<AdKind::RewardedInterstitial>;
extern template class FullScreenAdOf<AdKind::AppOpen>;

using InterstitialAd = FullScreenAdOf<AdKind::Interstitial>;
using RewardedAd = FullScreenAdOf<AdKind::Rewarded>;
using RewardedInterstitialAd = FullScreenAdOf<AdKind::RewardedInterstitial>;
using AppOpenAd = FullScreenAdOf<AdKind::AppOpen>;

} // namespace fw::platform::ads
