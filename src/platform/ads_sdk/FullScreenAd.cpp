/*
 * Turns a successful load into an ad object that can be shown once. loadAd wraps the game's
 * callback in one that takes the core's outcome, and the ad is built there when the answer is
 * good. Afterwards the ad is little more than its details, two flags and a weak link to the core,
 * which reads those flags to decide on showing and on each event.
 */
#include "platform/ads_sdk/FullScreenAd.h"

#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/detail/NetworkCore.h"

namespace fw::platform::ads {

FullScreenAd::FullScreenAd(std::weak_ptr<detail::NetworkCore> core, AdKind kind, std::string adUnitId,
                           ResponseInfo responseInfo, int64_t loadedAtUs)
    : m_core(std::move(core)), m_kind(kind), m_adUnitId(std::move(adUnitId)),
      m_responseInfo(std::move(responseInfo)), m_loadedAtUs(loadedAtUs) {}

bool FullScreenAd::canShowAd() const {
    std::shared_ptr<detail::NetworkCore> core = m_core.lock();
    return core && core->canShow(*this);
}

void FullScreenAd::destroy() {
    if (m_destroyed) {
        return;
    }
    // Events already queued in the core test this flag when they run, so setting it is enough to
    // silence them.
    m_destroyed = true;
    if (std::shared_ptr<detail::NetworkCore> core = m_core.lock()) {
        core->record("destroy " + std::string(adKindName(m_kind)) + " " + m_adUnitId);
    }
}

void FullScreenAd::showAd(std::function<void(const Reward&)> onUserEarnedReward) {
    std::shared_ptr<detail::NetworkCore> core = m_core.lock();
    if (!core) {
        return;
    }
    // The network keeps the ad alive while it is on screen and its events are due.
    // Ads are only made by loadAd below, always inside a shared_ptr.
    core->show(shared_from_this(), std::move(onUserEarnedReward));
}

template <typename Ad>
void FullScreenAd::loadAd(AdsNetwork& network, AdKind kind, const std::string& adUnitId,
                          const AdRequest& request, LoadCallback<Ad> onLoaded) {
    std::shared_ptr<detail::NetworkCore> core = detail::coreOf(network);
    // The core stores the callback until the load is answered. A shared pointer inside it would
    // make the core keep itself alive.
    std::weak_ptr<detail::NetworkCore> weakCore = core;
    core->startLoad(
        kind, adUnitId, request, true,
        [weakCore, kind, adUnitId, onLoaded = std::move(onLoaded)](const detail::LoadOutcome& outcome) {
            // Without a callback nobody could receive the ad, so none is built.
            if (!onLoaded) {
                return;
            }
            std::shared_ptr<detail::NetworkCore> live = weakCore.lock();
            if (outcome.error || !live) {
                onLoaded(nullptr, outcome.error);
                return;
            }
            // The constructor is not public, so make_shared could not call it. The ad is stamped
            // with the time of the answer, not of the request: asked for at 0 s and answered at
            // 0.5 s, an ad with a 3600 s expiry can be shown until just before 3600.5 s.
            std::shared_ptr<Ad> ad(new Ad(weakCore, kind, adUnitId, *outcome.response, live->nowUs()));
            onLoaded(std::move(ad), std::nullopt);
        });
}

template <AdKind Kind>
void FullScreenAdOf<Kind>::load(AdsNetwork& network, const std::string& adUnitId, const AdRequest& request,
                                LoadCallback onLoaded) {
    loadAd<FullScreenAdOf>(network, Kind, adUnitId, request, std::move(onLoaded));
}

// The body of load is visible in this file alone, so each kind needs a line here to match its
// extern declaration in the header. A kind without one would fail to link.
template class FullScreenAdOf<AdKind::Interstitial>;
template class FullScreenAdOf<AdKind::Rewarded>;
template class FullScreenAdOf<AdKind::RewardedInterstitial>;
template class FullScreenAdOf<AdKind::AppOpen>;

} // namespace fw::platform::ads
