/*
 * Brings up the ad network for the game and runs its banners. The normal start fills the id lists
 * and empty slots, then applies the memory rule and settles consent, and only then initialises the
 * network and begins the staggered loads. A banner's state is spread over parallel lists that
 * share the unit's index, so the public banner operations check an index against all of them
 * first. Show_BannerAd postpones, reuses or requests a banner, and the load callbacks come back to
 * the same lists. Around full-screen ads, showing banners can be hidden, marked and later
 * restored.
 */
#include "ads/AdmobManager.h"

#include "ads/AdsController.h"
#include "analytics/FirebaseRemoteConfigHandler.h"
#include "common/StatusMessages.h"
#include "common/Trimmed.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/AdsNetworkSystem.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <utility>

namespace fw {

namespace {

// One test id per ad format. The InitializeTest methods copy them over the units' own ids, so the
// unit records themselves stay unchanged in test mode.
constexpr const char* kTestBannerId = "ca-app-pub-3940256099942544/6300978111";
constexpr const char* kTestInterstitialId = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* kTestRewardedId = "ca-app-pub-3940256099942544/5224354917";
constexpr const char* kTestRewardedInterstitialId = "ca-app-pub-3940256099942544/5354046379";
constexpr const char* kTestAppOpenId = "ca-app-pub-3940256099942544/9257395921";

// Copies the ANDROID ids in unit order, with surrounding blanks trimmed. The result has exactly
// one entry per unit, even for an empty id, because the id lists are read with the unit's index.
template <class Unit>
std::vector<std::string> realIds(const std::vector<Unit>& units) {
    std::vector<std::string> ids;
    ids.reserve(units.size());
    for (const Unit& unit : units) {
        ids.push_back(trimmed(unit.ANDROID));
    }
    return ids;
}

// The corners count as top too, so a TopLeft banner is hidden for an app open ad just like a Top
// one.
bool isTopPosition(platform::ads::AdPosition position) {
    return position == platform::ads::AdPosition::Top || position == platform::ads::AdPosition::TopLeft ||
           position == platform::ads::AdPosition::TopRight;
}

} // namespace

platform::EngineValue<bool> AdmobManager::DictUpdated{false};
platform::EngineValue<std::optional<bool>> AdmobManager::_isInitialized;

// Registers operations by name. The ones listed take either nothing or a single unit index; the
// two rewarded shows, which need callbacks, are not among them. The strings repeat the member
// names letter for letter, DestroyRewardedlAd included, so renaming a member calls for a look at
// its string as well.
AdmobManager::AdmobManager() : platform::Behaviour("AdmobManager") {
    operation("StartFunctions", &AdmobManager::StartFunctions);
    operation("RemoteConfigUpdate", &AdmobManager::RemoteConfigUpdate);
    operation("JsonDataUpdate", &AdmobManager::JsonDataUpdate);
    operation("Show_BannerAd", &AdmobManager::Show_BannerAd);
    operation("Hide_BannerAd", &AdmobManager::Hide_BannerAd);
    operation("Destroy_BannerAd", &AdmobManager::Destroy_BannerAd);
    operation("HideActiveBanners", &AdmobManager::HideActiveBanners);
    operation("ShowActiveBanners", &AdmobManager::ShowActiveBanners);
    operation("RequestAndLoadInterstitialAd", &AdmobManager::RequestAndLoadInterstitialAd);
    operation("ShowInterstitialAd", &AdmobManager::ShowInterstitialAd);
    operation("DestroyInterstitialAd", &AdmobManager::DestroyInterstitialAd);
    operation("RequestAndLoadRewardedAd", &AdmobManager::RequestAndLoadRewardedAd);
    operation("DestroyRewardedlAd", &AdmobManager::DestroyRewardedlAd);
    operation("RequestAndLoadRewarded_InterstitalAd", &AdmobManager::RequestAndLoadRewarded_InterstitalAd);
    operation("DestroyRewarded_InterstitalAd", &AdmobManager::DestroyRewarded_InterstitalAd);
    operation("LoadAppOpenAd", &AdmobManager::LoadAppOpenAd);
    operation("ShowAppOpenAdIfAvailable", &AdmobManager::ShowAppOpenAdIfAvailable);
    operation("DestroyAppOpenAd", &AdmobManager::DestroyAppOpenAd);
}

void AdmobManager::awake() {
    if (platform::ads::AdsNetwork* net = network()) {
        // The network is remembered so that onDestroy unsubscribes from the very object that
        // issued the subscription number, rather than from whatever network() would find by then.
        m_subscribedNetwork = net;
        m_appStateSubscription = net->appState().subscribe(
            platform::whileAlive(*this, [this](platform::ads::AppState state) { OnAppStateChanged(state); }));
    }
}

// Ends the subscription first, then destroys each ad object still held. Slots may be null, since a
// unit without a loaded ad keeps an empty slot, hence the test before each destroy.
void AdmobManager::onDestroy() {
    if (m_subscribedNetwork) {
        m_subscribedNetwork->appState().unsubscribe(m_appStateSubscription);
        m_subscribedNetwork = nullptr;
    }
    for (auto& view : _bannerViews) {
        if (view) {
            view->destroy();
        }
    }
    auto destroyAll = [](auto& slots) {
        for (auto& ad : slots) {
            if (ad) {
                ad->destroy();
            }
        }
    };
    destroyAll(_interstitialAd);
    destroyAll(_rewardedAd);
    destroyAll(_rewardedInterstitialAd);
    if (_appOpenAd) {
        _appOpenAd->destroy();
    }
    // The controller's pointer is cleared only if it still refers to this object; another manager
    // that has taken its place stays registered.
    if (AdsController::Instance && AdsController::Instance->_admobManager == this) {
        AdsController::Instance->_admobManager = nullptr;
    }
}

// Looks the network up on each call instead of caching it, so one that appears later is found. The
// result may be null and callers must test it; the warning is logged once per manager, however
// often the lookup fails.
platform::ads::AdsNetwork* AdmobManager::network() {
    auto* system = engine().findSystem<platform::ads::AdsNetworkSystem>();
    platform::ads::AdsNetwork* net = system ? system->network() : nullptr;
    if (!net && !m_warnedNoNetwork) {
        m_warnedNoNetwork = true;
        log().warning("AdmobManager: no ads network is running; no ad will load");
    }
    return net;
}

// A consent component set on the manager wins over the network's own. The result is null only when
// there is neither a component nor a network.
platform::ads::ConsentInformation* AdmobManager::consent() {
    if (_consentController) {
        return _consentController;
    }
    platform::ads::AdsNetwork* net = network();
    return net ? &net->consent() : nullptr;
}

// Unscaled time, so slowing or pausing the game's time scale does not stretch intervals measured
// with it.
std::chrono::microseconds AdmobManager::now() const {
    return std::chrono::microseconds(time().unscaledUs());
}

// Progress messages pass through here and can be switched off as a group. Warnings and errors go
// straight to log() and are not affected by that switch.
void AdmobManager::PrintStatus(const std::string& text) {
    if (StatusMessages::enabled()) {
        log().message(text);
    }
}

void AdmobManager::RemoteConfigUpdate() {
    if (_UseRemoteConfig && !_TestMode) {
        PrintStatus("Import Firebase RemoteConfig Or Check if TextMode is Active");
    }
}

void AdmobManager::JsonDataUpdate() {
    log().error("Import Firebase RemoteConfig");
}

// ---- Start-up ----

void AdmobManager::StartFunctions() {
    if (platform::ads::AdsNetwork* net = network()) {
        net->setPauseAppOnBackground(true);
        // The ad callbacks read and write the banner lists without a lock, so their events have to
        // arrive on the main thread. This is set before anything is loaded.
        net->setRaiseAdEventsOnMainThread(true);
    }
    if (_UseRemoteConfig && !_TestMode) {
        PrintStatus("Import Firebase RemoteConfig");
        return;
    }
    StartStuff();
    InitiliazeStuff();
}

// The ids of the unit records go to the remote-configuration handler as
// defaults under their remote keys; the value in force for each key (a remote
// value from the data folder, else the default) becomes the record's id.
void AdmobManager::registerRemoteDefaults() {
    FirebaseRemoteConfigHandler* remote = _firebaseRemoteConfigHandler;
    // Without a handler the ids stay as they were set up in the unit records.
    if (!remote) {
        return;
    }
    // Each kind's keys are its two prefixes followed by the unit's index.
    auto units = [remote](auto& records, const std::string& android, const std::string& ios) {
        // The index is part of the key: the second banner, at index 1, uses Admob_Banner_ANDROID_1
        // and Admob_Banner_IOS_1. Reordering the units therefore changes which remote value each
        // of them receives.
        for (size_t i = 0; i < records.size(); ++i) {
            const std::string index = std::to_string(i);
            records[i].ANDROID = remote->SetDefault(android + index, records[i].ANDROID);
            records[i].IOS = remote->SetDefault(ios + index, records[i].IOS);
        }
    };
    units(_BannerAdUnit, "Admob_Banner_ANDROID_", "Admob_Banner_IOS_");
    units(_InterstitialAdUnit, "Admob_Interstitial_ANDROID_", "Admob_Interstitial_IOS_");
    units(_RewardedAdUnit, "Admob_Rewarded_ANDROID_", "Admob_Rewarded_IOS_");
    units(_RewardedInterstitalAdUnit, "Admob_RewardedInterstital_ANDROID_", "Admob_RewardedInterstital_IOS_");
    _AppOpenAdUnit.ANDROID = remote->SetDefault("Admob_AppOpen_ANDROID", _AppOpenAdUnit.ANDROID);
    _AppOpenAdUnit.IOS = remote->SetDefault("Admob_AppOpen_IOS", _AppOpenAdUnit.IOS);
}

// The remote values must be in the records first, because the Start_ steps copy the ids out of
// them and would otherwise keep the old ones. The expiry sequence comes last, once the slot lists
// have their sizes.
void AdmobManager::StartStuff() {
    registerRemoteDefaults();
    Start_Banner();
    Start_Interstitial();
    Start_Rewarded();
    Start_RewardedInterstitial();
    Start_AppOpen();
    startSequence("ReloadExpiredAds", ReloadExpiredAds());
}

// Test mode gives every unit of a kind the network's test id; otherwise each
// unit's own id is used.
void AdmobManager::fillAdIds(void (AdmobManager::*testIds)(), void (AdmobManager::*realIds)()) {
    (this->*(_TestMode ? testIds : realIds))();
}

void AdmobManager::Start_Banner() {
    fillAdIds(&AdmobManager::InitializeTestBannerAdIds, &AdmobManager::InitializeRealBannerAdIds);
    InitializeBannerViews();
}

void AdmobManager::InitializeTestBannerAdIds() {
    _BannerAdId.assign(_BannerAdUnit.size(), kTestBannerId);
}
void AdmobManager::InitializeRealBannerAdIds() {
    _BannerAdId = realIds(_BannerAdUnit);
}

// Gives the four state lists one entry per unit, all starting as no view, not loaded, not showing
// and not marked for restoring. Until this has run the lists are empty and bannerIndexValid
// refuses every index.
void AdmobManager::InitializeBannerViews() {
    size_t count = _BannerAdUnit.size();
    _bannerViews.assign(count, nullptr);
    _bannerLoaded.assign(count, false);
    _bannerShowing.assign(count, false);
    _bannerShowingForAllADs.assign(count, false);
}

// Only prepares ids and empty slots; a null slot means no ad is held. The loads are requested
// later by InitiliazeAdUnits.
void AdmobManager::Start_Interstitial() {
    fillAdIds(&AdmobManager::InitializeTestInterstitialAdIds, &AdmobManager::InitializeRealInterstitialAdIds);
    _interstitialAd.assign(_InterstitialAdUnit.size(), nullptr);
}

void AdmobManager::InitializeTestInterstitialAdIds() {
    InterstitialAdId.assign(_InterstitialAdUnit.size(), kTestInterstitialId);
}
void AdmobManager::InitializeRealInterstitialAdIds() {
    InterstitialAdId = realIds(_InterstitialAdUnit);
}

void AdmobManager::Start_Rewarded() {
    fillAdIds(&AdmobManager::InitializeTestRewardedAdIds, &AdmobManager::InitializeRealRewardedAdIds);
    _rewardedAd.assign(_RewardedAdUnit.size(), nullptr);
}

void AdmobManager::InitializeTestRewardedAdIds() {
    RewardedAdId.assign(_RewardedAdUnit.size(), kTestRewardedId);
}
void AdmobManager::InitializeRealRewardedAdIds() {
    RewardedAdId = realIds(_RewardedAdUnit);
}

void AdmobManager::Start_RewardedInterstitial() {
    fillAdIds(&AdmobManager::InitializeTestRewardedInterstitialAdIds,
              &AdmobManager::InitializeRealRewardedInterstitialAdIds);
    _rewardedInterstitialAd.assign(_RewardedInterstitalAdUnit.size(), nullptr);
}

void AdmobManager::InitializeTestRewardedInterstitialAdIds() {
    RewardedInterstitialAdId.assign(_RewardedInterstitalAdUnit.size(), kTestRewardedInterstitialId);
}
void AdmobManager::InitializeRealRewardedInterstitialAdIds() {
    RewardedInterstitialAdId = realIds(_RewardedInterstitalAdUnit);
}

// App open has a single id and a single slot instead of lists, and its load is requested right
// here rather than in the staggered sequence.
void AdmobManager::Start_AppOpen() {
    fillAdIds(&AdmobManager::InitializeTestAppOpenAdId, &AdmobManager::InitializeRealAppOpenAdId);
    LoadAppOpenAd();
}

void AdmobManager::InitializeTestAppOpenAdId() {
    _AppOpenAdId = kTestAppOpenId;
}
void AdmobManager::InitializeRealAppOpenAdId() {
    _AppOpenAdId = trimmed(_AppOpenAdUnit.ANDROID);
}

// The low-memory rule, then consent.
void AdmobManager::InitiliazeStuff() {
    auto* device = engine().findSystem<platform::Device>();
    deviceRam = static_cast<float>(device ? device->memoryMB : 0);
    if (!device) {
        log().warning("AdmobManager: no device information; memory size taken as 0 MB");
    }
    // The limit is in GB and the device reports MB: with minRamSize_GB at 2 the limit is 2048, so
    // 1500 MB is low while exactly 2048 MB is not. A missing device counts as 0 MB and so falls
    // below any positive limit.
    if (StopShowingAdsOnLowEndDevices && deviceRam < static_cast<float>(minRamSize_GB) * 1024.0f) {
        // Returning here skips consent and network initialisation. The flag also makes
        // Show_BannerAd and OnAppStateChanged return early from then on.
        lowRam = true;
        return;
    }
    Start_UserConsent();
}

// Goes straight to initialisation when there is nothing to ask, either because no consent source
// exists or because requests are already allowed. Otherwise initialisation waits for the answer.
void AdmobManager::Start_UserConsent() {
    platform::ads::ConsentInformation* form = consent();
    if (!form || form->canRequestAds()) {
        InitializeMobileAds();
        return;
    }
    PrintStatus("Google Mobile Ads gathering consent.");
    // Set before the request, so that a callback arriving during the call can still clear it for
    // good.
    m_gatheringConsent = true;
    form->gatherConsent(platform::whileAlive(*this, [this](std::optional<platform::ads::FormError> error) {
        if (error) {
            PrintStatus("Failed to gather consent with error: " + error->message);
        } else {
            PrintStatus("Google Mobile Ads consent updated.");
        }
        // The flag must be cleared before the waiting banners are shown; otherwise Show_BannerAd
        // would just put them back on the waiting list.
        m_gatheringConsent = false;
        InitializeMobileAds();
        showBannersWaitingForConsent();
    }));
}

void AdmobManager::InitializeMobileAds() {
    // Tests whether a value is present, not whether it is true: false means a start is under way,
    // and that must block a second one too.
    if (_isInitialized->has_value()) {
        return;
    }
    platform::ads::AdsNetwork* net = network();
    if (!net) {
        return;
    }
    // Written before initialize is called, so that a completion arriving during the call is not
    // overwritten with false.
    _isInitialized = false;
    net->initialize(
        platform::whileAlive(*this, [this](std::optional<platform::ads::InitializationStatus> status) {
            OnInitializationComplete(std::move(status));
        }));
    // The staggered loads start now and do not wait for OnInitializationComplete.
    startSequence("InitiliazeAdUnits", InitiliazeAdUnits());
    platform::ads::ConsentInformation* form = consent();
    if (!_TestMode && form && form->canRequestAds()) {
        platform::ads::RequestConfiguration configuration;
        configuration.tagForChildDirectedTreatment = platform::ads::TagForChildDirectedTreatment::False;
        configuration.tagForUnderAgeOfConsent = platform::ads::TagForUnderAgeOfConsent::False;
        configuration.publisherFirstPartyIdEnabled = true;
        net->setRequestConfiguration(configuration);
    }
}

// An empty status means failure. It puts the state back to unset, so a later InitializeMobileAds
// call gets past its guard and can try again.
void AdmobManager::OnInitializationComplete(std::optional<platform::ads::InitializationStatus> status) {
    if (!status) {
        log().error("Google Mobile Ads initialization failed.");
        _isInitialized = std::nullopt;
        return;
    }
    for (const auto& [className, adapter] : status->adapters) {
        log().message("Adapter " + className + " is " +
                      std::string(platform::ads::adapterStateName(adapter.state)));
    }
    log().message("Google Mobile Ads initialization complete.");
    _isInitialized = true;
}

// Spaces the requests one real second apart instead of sending them in one burst. With two
// interstitials and one rewarded unit, the requests go out after about one, two and three seconds.
// The sizes are read again on each pass, so the loops follow a list that changes while the
// sequence is suspended.
platform::Sequence AdmobManager::InitiliazeAdUnits() {
    for (size_t i = 0; i < _InterstitialAdUnit.size(); ++i) {
        co_await realSeconds(1);
        RequestAndLoadInterstitialAd(static_cast<int>(i));
    }
    for (size_t i = 0; i < _RewardedAdUnit.size(); ++i) {
        co_await realSeconds(1);
        RequestAndLoadRewardedAd(static_cast<int>(i));
    }
    for (size_t i = 0; i < _RewardedInterstitalAdUnit.size(); ++i) {
        co_await realSeconds(1);
        RequestAndLoadRewarded_InterstitalAd(static_cast<int>(i));
    }
    co_await nextFrame();
}

// Only a return to the foreground leads to an app open ad; other states are just printed.
void AdmobManager::OnAppStateChanged(platform::ads::AppState state) {
    if (lowRam) {
        PrintStatus("LowRAM so returning without destroy banner");
        return;
    }
    PrintStatus("App State changed to : " + std::string(platform::ads::appStateName(state)));
    if (state == platform::ads::AppState::Foreground) {
        ShowAppOpenAdIfAvailable();
    }
}

// ---- Banners ----

bool AdmobManager::bannerIndexValid(int index, const char* operation) {
    // The shortest list decides, so an accepted index is valid in all six. With three units set up
    // but the state lists still empty, the count is 0 and even index 0 is refused with a warning.
    size_t count = std::min({_BannerAdUnit.size(), _BannerAdId.size(), _bannerViews.size(),
                             _bannerLoaded.size(), _bannerShowing.size(), _bannerShowingForAllADs.size()});
    if (index >= 0 && static_cast<size_t>(index) < count) {
        return true;
    }
    log().warning(std::string(operation) + ": banner " + std::to_string(index) + " is Out of bound (" +
                  std::to_string(count) + " banner units)");
    return false;
}

// Stores the chosen size in the unit as well as returning it. Collapsible has no size of its own:
// it shares the standard banner size, and RequestBanner adds what sets it apart to the request.
platform::ads::AdSize AdmobManager::_AdSize(_bannerAd& unit) {
    switch (unit.adSize) {
    case BannerAdSize::Banner:
    case BannerAdSize::collapsible:
        unit._adsize = platform::ads::AdSize::banner();
        break;
    case BannerAdSize::MediumRectangle:
        unit._adsize = platform::ads::AdSize::mediumRectangle();
        break;
    case BannerAdSize::IABBanner:
        unit._adsize = platform::ads::AdSize::fullBanner();
        break;
    case BannerAdSize::Leaderboard:
        unit._adsize = platform::ads::AdSize::leaderboard();
        break;
    case BannerAdSize::adaptiveSize:
        unit._adsize = platform::ads::AdSize::anchoredAdaptive(platform::ads::AdSize::FullWidth);
        break;
    case BannerAdSize::adaptiveCustomSize_500:
        unit._adsize = platform::ads::AdSize::anchoredAdaptive(500);
        break;
    }
    return unit._adsize;
}

// Takes one of four ways: remember the wish while consent is being gathered, do nothing if the
// banner already counts as showing, show a loaded view again, or request a new one.
void AdmobManager::Show_BannerAd(int index) {
    if (lowRam || !bannerIndexValid(index, "Show_BannerAd")) {
        return;
    }
    auto i = static_cast<size_t>(index);
    if (m_gatheringConsent) {
        // The list is empty until the first banner has to wait. Growing it to the unit count makes
        // the write below valid, as the index has already been checked, and keeps marks set
        // earlier.
        m_bannerWaitsForConsent.resize(_BannerAdUnit.size(), false);
        m_bannerWaitsForConsent[i] = true;
        return;
    }
    if (_bannerShowing[i]) {
        return;
    }
    // Set before the request because OnBannerAdLoaded reads it: a banner that finishes loading
    // while this is false gets hidden.
    _bannerShowing[i] = true;
    if (_bannerLoaded[i]) {
        if (_bannerViews[i]) {
            _bannerViews[i]->show();
        }
        return;
    }
    _bannerViews[i] = RequestBanner(index);
}

// Expects an index the caller has already checked. A view left in the slot is destroyed before its
// replacement is created, and without a network the slot ends up null.
std::shared_ptr<platform::ads::BannerView> AdmobManager::RequestBanner(int index) {
    auto i = static_cast<size_t>(index);
    if (_bannerViews[i]) {
        _bannerViews[i]->destroy();
        _bannerViews[i] = nullptr;
    }
    platform::ads::AdsNetwork* net = network();
    if (!net) {
        return nullptr;
    }
    _bannerAd& unit = _BannerAdUnit[i];
    auto view = platform::ads::BannerView::create(*net, _BannerAdId[i], _AdSize(unit), unit._AdPosition);
    _bannerViews[i] = view;
    platform::ads::AdRequest request = CreateAdRequest();
    if (unit.adSize == BannerAdSize::collapsible) {
        // Only Top and Bottom name an edge to collapse towards. A collapsible unit placed anywhere
        // else, TopLeft for instance, is requested without the extra.
        if (unit._AdPosition == platform::ads::AdPosition::Top) {
            request.extras["collapsible"] = "top";
        } else if (unit._AdPosition == platform::ads::AdPosition::Bottom) {
            request.extras["collapsible"] = "bottom";
        }
    }
    view->loadAd(request);
    // The callbacks capture the index, not a reference into the lists, and check it again on
    // arrival, since the lists may have changed in the meantime. whileAlive ties them to the
    // manager's lifetime.
    view->onBannerAdLoaded = platform::whileAlive(*this, [this, index] { OnBannerAdLoaded(index); });
    view->onBannerAdLoadFailed =
        platform::whileAlive(*this, [this, index](const platform::ads::LoadAdError& error) {
            OnBannerAdLoadFailed(error, index);
        });
    return view;
}

// Records the load even when the banner is no longer wanted, so that a later Show_BannerAd can
// show this view without another request.
void AdmobManager::OnBannerAdLoaded(int index) {
    if (!bannerIndexValid(index, "OnBannerAdLoaded")) {
        return;
    }
    auto i = static_cast<size_t>(index);
    _bannerLoaded[i] = true;
    const auto& view = _bannerViews[i];
    // Nobody wants it on screen now. One that waits for a full-screen ad to
    // close keeps its mark, so it comes back then.
    if (!_bannerShowing[i] && view) {
        view->hide();
    }
    std::optional<platform::ads::ResponseInfo> response = view ? view->responseInfo() : std::nullopt;
    PrintStatus("Banner view loaded an ad with response : " +
                (response ? response->toString() : std::string()));
    PrintStatus("Ad Height: " + std::to_string(view ? view->heightInPixels() : 0) +
                ", width: " + std::to_string(view ? view->widthInPixels() : 0));
}

void AdmobManager::OnBannerAdLoadFailed(const platform::ads::LoadAdError& error, int index) {
    if (!bannerIndexValid(index, "OnBannerAdLoadFailed")) {
        return;
    }
    // Clearing this keeps Show_BannerAd from treating the view as one that can simply be shown
    // again.
    _bannerLoaded[static_cast<size_t>(index)] = false;
    PrintStatus("_bannerViews " + std::to_string(index) +
                " Banner ad failed to load with error: " + error.toString());
}

// Keeps the view and its loaded flag, so showing the banner again costs no new request.
// Destroy_BannerAd is the one that gives the view up.
void AdmobManager::Hide_BannerAd(int index) {
    if (!bannerIndexValid(index, "Hide_BannerAd")) {
        return;
    }
    auto i = static_cast<size_t>(index);
    // Withdraws a wish still waiting for consent, so the banner does not pop up after the answer.
    // The list may be shorter than the index, or empty, when nothing has waited.
    if (i < m_bannerWaitsForConsent.size()) {
        m_bannerWaitsForConsent[i] = false;
    }
    _bannerShowing[i] = false;
    // A banner hidden while a full-screen ad has it off screen stays hidden when the ad closes.
    _bannerShowingForAllADs[i] = false;
    if (_bannerViews[i]) {
        _bannerViews[i]->hide();
    }
}

void AdmobManager::showBannersWaitingForConsent() {
    // Takes the marks out and leaves the member empty before any banner is shown, so the loop does
    // not walk a list that Show_BannerAd may write to. Marks of false, true lead to a single
    // Show_BannerAd(1).
    std::vector<bool> waiting = std::exchange(m_bannerWaitsForConsent, {});
    for (size_t i = 0; i < waiting.size(); ++i) {
        if (waiting[i]) {
            Show_BannerAd(static_cast<int>(i));
        }
    }
}

// Drops the view and every mark, including a waiting wish, so the next Show_BannerAd starts from
// nothing and requests a fresh banner.
void AdmobManager::Destroy_BannerAd(int index) {
    if (!bannerIndexValid(index, "Destroy_BannerAd")) {
        return;
    }
    auto i = static_cast<size_t>(index);
    if (_bannerViews[i]) {
        _bannerViews[i]->destroy();
        _bannerViews[i] = nullptr;
    }
    _bannerLoaded[i] = false;
    _bannerShowing[i] = false;
    _bannerShowingForAllADs[i] = false;
    if (i < m_bannerWaitsForConsent.size()) {
        m_bannerWaitsForConsent[i] = false;
    }
    PrintStatus("_Banner Destroy Called");
}

void AdmobManager::HideActiveBanners() {
    if (HideBannerWhenShowingFullScreenAd) {
        hideShowingBanners(false);
    }
}

// Tests the same setting as HideActiveBanners. If it is switched off between the two calls, this
// one does nothing and the hidden banners keep their marks.
void AdmobManager::ShowActiveBanners() {
    if (HideBannerWhenShowingFullScreenAd) {
        restoreHiddenBanners();
    }
}

// Hiding every banner for full-screen ads takes precedence over hiding only the top ones for app open.
void AdmobManager::HideActiveBannersForAppOpen() {
    if (!HideBannerWhenShowingFullScreenAd && HideTopBannersWhenShowingAppOpen) {
        hideShowingBanners(true);
    }
}

void AdmobManager::ShowActiveBannersForAppOpen() {
    if (!HideBannerWhenShowingFullScreenAd && HideTopBannersWhenShowingAppOpen) {
        restoreHiddenBanners();
    }
}

// Covers just the lists that hiding and restoring always read. It is 0 before the banners are set
// up, which turns both loops into no-ops without a warning.
size_t AdmobManager::bannerBookkeepingCount() const {
    return std::min({_bannerViews.size(), _bannerShowing.size(), _bannerShowingForAllADs.size()});
}

// Hides the banners on screen (only those placed at the top when topOnly) and
// marks them for restoreHiddenBanners.
void AdmobManager::hideShowingBanners(bool topOnly) {
    for (size_t i = 0; i < bannerBookkeepingCount(); ++i) {
        bool selected = !topOnly || (i < _BannerAdUnit.size() && isTopPosition(_BannerAdUnit[i]._AdPosition));
        if (selected && _bannerViews[i] && _bannerShowing[i]) {
            _bannerViews[i]->hide();
            // Clearing this while setting the mark lets a repeated call pass over the banner
            // without losing the mark. It also makes OnBannerAdLoaded hide a view whose load
            // finishes while the full-screen ad is up.
            _bannerShowing[i] = false;
            _bannerShowingForAllADs[i] = true;
        }
    }
}

// Brings back only what hideShowingBanners marked. If banner 0 was showing and banner 1 was
// already hidden, only banner 0 returns. The mark is cleared on the way, so a second call changes
// nothing.
void AdmobManager::restoreHiddenBanners() {
    for (size_t i = 0; i < bannerBookkeepingCount(); ++i) {
        if (_bannerViews[i] && _bannerShowingForAllADs[i]) {
            _bannerViews[i]->show();
            _bannerShowing[i] = true;
            _bannerShowingForAllADs[i] = false;
        }
    }
}

} // namespace fw
