#pragma once

#include "platform/ads_sdk/AdSize.h"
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

// A banner drawn over the game at a fixed position. It appears once it has loaded
// an ad unless it was hidden; hiding and showing keep the loaded ad. Its events
// arrive from the network's update, none after destroy().
class BannerView {
public:
    static std::shared_ptr<BannerView> create(AdsNetwork& network, std::string adUnitId, AdSize size,
                                              AdPosition position);

    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // A new load replaces one still in flight: only the latest answer counts.
    void loadAd(const AdRequest& request);
    void show();
    void hide();
    void destroy();

    const std::string& adUnitId() const { return m_adUnitId; }
    AdPosition position() const { return m_position; }
    const AdSize& size() const { return m_size; }
    std::optional<ResponseInfo> responseInfo() const { return m_responseInfo; }
    // The size on the network's current screen.
    int heightInPixels() const;
    int widthInPixels() const;

    std::function<void()> onBannerAdLoaded;
    std::function<void(const LoadAdError&)> onBannerAdLoadFailed;

private:
    friend class detail::NetworkCore;

    BannerView(std::weak_ptr<detail::NetworkCore> core, std::string adUnitId, AdSize size,
               AdPosition position);
    PixelSize pixels() const;
    void record(const std::string& what) const;

    std::weak_ptr<detail::NetworkCore> m_core;
    std::weak_ptr<BannerView> m_self;
    std::string m_adUnitId;
    AdSize m_size;
    AdPosition m_position;
    std::optional<ResponseInfo> m_responseInfo;
    uint64_t m_loadGeneration = 0;
    bool m_loaded = false;
    bool m_hidden = false;
    bool m_destroyed = false;
};

} // namespace fw::platform::ads
