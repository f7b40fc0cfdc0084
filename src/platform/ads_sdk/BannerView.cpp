/*
 * Connects one banner to the network core, which owns the clock and answers loads later. loadAd
 * hands the core a callback that comes back during an update, drops stale answers and writes the
 * result into the view. Showing, hiding and destroying just change flags, which the core reads
 * when it lists banners. View and core hold each other weakly, so either may go away first.
 */
#include "platform/ads_sdk/BannerView.h"

#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/detail/NetworkCore.h"

namespace fw::platform::ads {

std::shared_ptr<BannerView> BannerView::create(AdsNetwork& network, std::string adUnitId, AdSize size,
                                               AdPosition position) {
    std::shared_ptr<detail::NetworkCore> core = detail::coreOf(network);
    std::shared_ptr<BannerView> view(new BannerView(core, std::move(adUnitId), size, position));
    // The load callback captures this weak self pointer, so it must be set before the first
    // loadAd. The constructor cannot set it, as no shared_ptr owns the view yet.
    view->m_self = view;
    core->addBanner(view);
    view->record("create");
    return view;
}

BannerView::BannerView(std::weak_ptr<detail::NetworkCore> core, std::string adUnitId, AdSize size,
                       AdPosition position)
    : m_core(std::move(core)), m_adUnitId(std::move(adUnitId)), m_size(size), m_position(position) {}

void BannerView::loadAd(const AdRequest& request) {
    std::shared_ptr<detail::NetworkCore> core = m_core.lock();
    if (!core) {
        return;
    }
    if (m_destroyed) {
        record("load ignored: destroyed");
        return;
    }
    // Each load takes the next number and its answer counts while that number is current. After
    // two quick loads the counter is 2, so the answer carrying 1 is dropped, even if it arrives
    // last.
    uint64_t generation = ++m_loadGeneration;
    // A size that comes out as zero or less in either direction does not stop the load here. The
    // core fails it later, so the game hears of it through the usual callback.
    PixelSize size = pixels();
    core->startLoad(AdKind::Banner, m_adUnitId, request, size.width > 0 && size.height > 0,
                    [self = m_self, generation](const detail::LoadOutcome& outcome) {
                        std::shared_ptr<BannerView> view = self.lock();
                        if (!view || view->m_destroyed || generation != view->m_loadGeneration) {
                            return;
                        }
                        if (outcome.error) {
                            // A failed reload leaves an ad already on display in place.
                            if (view->onBannerAdLoadFailed) {
                                view->onBannerAdLoadFailed(*outcome.error);
                            }
                            return;
                        }
                        // The state is updated before the callback runs, so a handler that asks
                        // for responseInfo() sees the new ad.
                        view->m_loaded = true;
                        view->m_responseInfo = outcome.response;
                        if (view->onBannerAdLoaded) {
                            view->onBannerAdLoaded();
                        }
                    });
}

void BannerView::show() {
    record(m_destroyed ? "show ignored: destroyed" : "show");
    m_hidden = false;
}

void BannerView::hide() {
    record(m_destroyed ? "hide ignored: destroyed" : "hide");
    m_hidden = true;
}

void BannerView::destroy() {
    if (m_destroyed) {
        return;
    }
    record("destroy");
    // Load answers still on their way test this flag and are dropped.
    m_destroyed = true;
    m_loaded = false;
}

int BannerView::heightInPixels() const {
    return pixels().height;
}

int BannerView::widthInPixels() const {
    return pixels().width;
}

PixelSize BannerView::pixels() const {
    std::shared_ptr<detail::NetworkCore> core = m_core.lock();
    return m_size.inPixels(core ? core->screen() : ScreenMetrics{});
}

void BannerView::record(const std::string& what) const {
    if (std::shared_ptr<detail::NetworkCore> core = m_core.lock()) {
        core->record(what + " banner " + m_adUnitId);
    }
}

} // namespace fw::platform::ads
