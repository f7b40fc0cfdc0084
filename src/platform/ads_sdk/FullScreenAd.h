#pragma once

#include "platform/ads_sdk/AdTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fw::ads {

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

class InterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = FullScreenAd::LoadCallback<InterstitialAd>;
    static void load(AdsNetwork& network, const std::string& adUnitId, const AdRequest& request,
                     LoadCallback onLoaded);
    void show() { showAd(nullptr); }

private:
    friend class FullScreenAd;
    using FullScreenAd::FullScreenAd;
};

class RewardedAd final : public FullScreenAd {
public:
    using LoadCallback = FullScreenAd::LoadCallback<RewardedAd>;
    static void load(AdsNetwork& network, const std::string& adUnitId, const AdRequest& request,
                     LoadCallback onLoaded);
    // The callback runs once the ad has been watched for the network's watch length.
    void show(std::function<void(const Reward&)> onUserEarnedReward) {
        showAd(std::move(onUserEarnedReward));
    }

private:
    friend class FullScreenAd;
    using FullScreenAd::FullScreenAd;
};

class RewardedInterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = FullScreenAd::LoadCallback<RewardedInterstitialAd>;
    static void load(AdsNetwork& network, const std::string& adUnitId, const AdRequest& request,
                     LoadCallback onLoaded);
    void show(std::function<void(const Reward&)> onUserEarnedReward) {
        showAd(std::move(onUserEarnedReward));
    }

private:
    friend class FullScreenAd;
    using FullScreenAd::FullScreenAd;
};

class AppOpenAd final : public FullScreenAd {
public:
    using LoadCallback = FullScreenAd::LoadCallback<AppOpenAd>;
    static void load(AdsNetwork& network, const std::string& adUnitId, const AdRequest& request,
                     LoadCallback onLoaded);
    void show() { showAd(nullptr); }

private:
    friend class FullScreenAd;
    using FullScreenAd::FullScreenAd;
};

} // namespace fw::ads
