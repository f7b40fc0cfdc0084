// The full-screen half of AdmobManager: interstitial, rewarded, rewarded
// interstitial and app-open ads, one loaded-ad slot per unit.
#include "ads/AdmobManager.h"

#include "ads/AdsController.h"
#include "analytics/FirebaseAnalyticsHandler.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <cstdint>

namespace fw {

namespace {

// Shared by the slot kinds and the app-open code, so a refusal for low memory reads the same in
// the log wherever it happens.
constexpr const char* kLowRam = "LowRAM so returning without destroy banner";
constexpr const char* kShowing = "AnyFullScreenAdShowing == true";

// Everything that tells one slot kind (interstitial, rewarded, rewarded
// interstitial) from another: the manager's lists and flag for it, and what it
// does and logs where the kinds part ways. In a text, "{}" stands for the unit
// index; a null text is not written.
template <class AdType, class Unit>
struct SlotKind {
    using Ad = AdType;

    // These are pointers to members, applied as this->*kind.slots, so one template body works on
    // whichever lists the kind names. slots and ids run in parallel: the ad in slots[i] was loaded
    // with ids[i].
    std::vector<std::shared_ptr<Ad>> AdmobManager::*slots;
    std::vector<std::string> AdmobManager::*ids;
    bool AdmobManager::*showing;
    // Consulted only for emptiness: a kind without units refuses requests, shows and destroys
    // before its index is looked at.
    std::vector<Unit> AdmobManager::*units;

    // Request.
    const char* requestNoUnits = nullptr;
    const char* requestOutOfBound = nullptr;
    // Load callback; the error is written by its text form, or by its message
    // alone when loadErrorByMessage is set.
    const char* loadError = nullptr;
    bool loadErrorByMessage = false;
    const char* loadedNothing = nullptr;
    // Handlers of a loaded ad.
    const char* paid = nullptr;
    const char* opened = nullptr;
    // Reloading while the showing flag is still set lets the closed ad go
    // instead of destroying it (emptySlot); only the interstitial does so.
    bool reloadBeforeClearingFlag = false;
    const char* closed = nullptr;
    const char* failedToOpen = nullptr;
    // Show and destroy.
    const char* noUnits = nullptr;
    // Show with an index outside the lists: the caller's failed callback runs,
    // then (if set) a request that stops at its own index check, then the text.
    bool requestWhenShowOutOfBound = false;
    const char* showOutOfBound = nullptr;
    const char* notReady = nullptr;
    // The analytics event sent when an ad of the kind goes on screen, if any.
    const char* shownEventId = nullptr;
};

// Load and ad callbacks keep a reference to their kind, so this object and the two below must live
// at namespace scope; one built inside a function would be gone when the callback runs.
// requestNoUnits and opened stay null here, so those two moments pass without a log line.
const SlotKind<platform::ads::InterstitialAd, _InterstitialAd> kInterstitial{
    .slots = &AdmobManager::_interstitialAd,
    .ids = &AdmobManager::InterstitialAdId,
    .showing = &AdmobManager::isShowingInterstitial,
    .units = &AdmobManager::_InterstitialAdUnit,
    .requestOutOfBound = "_interstitialAd {} is Out of bound",
    .loadError = "Interstitial ad {} failed to load an ad with error : ",
    .loadedNothing = "Unexpected error: Interstitial ad  {} load event fired with null ad and null error.",
    .paid = ", Formate = AppOpen, _AppOpenAdUnit Id = ",
    .reloadBeforeClearingFlag = true,
    .closed = "Interstitial ad {} full screen content closed. ",
    .failedToOpen = "Interstitial ad {} failed to open full screen content with error : ",
    .noUnits = "_InterstitialAdUnit is Null",
    .showOutOfBound = "Interstitial Ad {} is Out of bound",
    .notReady = "Interstitial ad {} is not ready yet.",
};

// showOutOfBound and notReady stay null, so showSlot writes no text of its own for those refusals
// and the caller learns of them through its failed callback. The load texts have no "{}", so the
// unit index does not appear in them.
const SlotKind<platform::ads::RewardedAd, _RewardedAd> kRewarded{
    .slots = &AdmobManager::_rewardedAd,
    .ids = &AdmobManager::RewardedAdId,
    .showing = &AdmobManager::isShowingRewarded,
    .units = &AdmobManager::_RewardedAdUnit,
    .requestNoUnits = "_RewardedAdUnit is Null",
    .requestOutOfBound = "Rewarded Ad {} is Out of bound",
    .loadError = "Rewarded ad failed to load an ad with error : ",
    .loadedNothing = "Unexpected error: Rewarded load event fired with null ad and null error.",
    .paid = ", Formate = Rewarded video, Rewarded Ad Id = ",
    .opened = "Rewarded ad full screen content opened.",
    .closed = "Rewarded ad full screen content closed.",
    .failedToOpen = "Rewarded ad failed to open full screen content with error : ",
    .noUnits = "_RewardedAdUnit is Null",
};

// requestOutOfBound stays null, so the extra request made for a bad index writes nothing and
// showOutOfBound is the one line logged for it.
const SlotKind<platform::ads::RewardedInterstitialAd, _RewardedInterstitalAd> kRewardedInterstitial{
    .slots = &AdmobManager::_rewardedInterstitialAd,
    .ids = &AdmobManager::RewardedInterstitialAdId,
    .showing = &AdmobManager::isShowingRewardedInterstitial,
    .units = &AdmobManager::_RewardedInterstitalAdUnit,
    .requestNoUnits = "_RewardedInterstitalAdUnit is Null",
    .loadError = "RewardedInterstital ad failed to load with error: ",
    .loadErrorByMessage = true,
    .loadedNothing = "RewardedInterstital ad failed to load.",
    .paid = ", Formate = RewardedInterstitial, RewardedInterstitial Ad Id = ",
    .opened = "Rewarded interstitial ad full screen content opened.",
    .closed = "Rewarded interstitial ad full screen content closed.",
    .failedToOpen = "Rewarded interstitial ad failed to open full screen content with error : ",
    .noUnits = "_RewardedInterstitalAdUnit is Null",
    .requestWhenShowOutOfBound = true,
    .showOutOfBound = "Rewarded_Interstitalad is not ready yet, failed.",
    .shownEventId = ", RewardedInterstitial Ad Id = ",
};

// Writes text with "{}" replaced by index, followed by detail; nothing for a null text.
void report(AdmobManager& manager, const char* text, int index, const std::string& detail = {}) {
    // Has to come before the std::string is built, since constructing one from a null pointer is
    // undefined.
    if (!text) {
        return;
    }
    std::string line = text;
    // Only the first marker is replaced. With index 2, "Interstitial ad {} is not ready yet."
    // becomes "Interstitial ad 2 is not ready yet."; a text without a marker is written as it
    // stands and the index is dropped.
    if (size_t at = line.find("{}"); at != std::string::npos) {
        line.replace(at, 2, std::to_string(index));
    }
    manager.PrintStatus(line + detail);
}

void run(const AdmobManager::Action& action) {
    // Empty actions are normal input: ShowInterstitialAd passes nullptr for both of its callbacks,
    // and a caller may leave out its reward or failure.
    if (action) {
        action();
    }
}

template <class Item>
bool inRange(const std::vector<Item>& list, int index) {
    // For a list of two, 0 and 1 pass while -1 and 2 fail. The sign is tested first because the
    // cast would turn -1 into the largest size_t.
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

template <class Ad>
bool holds(const std::vector<std::shared_ptr<Ad>>& slots, int index) {
    return inRange(slots, index) && slots[static_cast<size_t>(index)] != nullptr;
}

template <class Ad>
bool ready(const std::vector<std::shared_ptr<Ad>>& slots, int index) {
    // holds must be asked first: it covers both the bad index and the empty slot, so the
    // dereference after it has a real ad.
    return holds(slots, index) && slots[static_cast<size_t>(index)]->canShowAd();
}

// Empties a slot before a new load. An ad that has been shown while its kind is
// on screen is the one the player is looking at: it is let go rather than
// destroyed, so its closed event still arrives and clears the showing flag.
template <class Ad>
void emptySlot(std::shared_ptr<Ad>& slot, bool kindShowing) {
    if (!slot) {
        return;
    }
    // The ad is kept from destroy() in one case only: kind showing and ad no longer showable. A
    // showable ad is destroyed even while the flag is set, and with the flag clear an expired or
    // already closed ad is destroyed too.
    if (!(kindShowing && !slot->canShowAd())) {
        slot->destroy();
    }
    slot = nullptr;
}

// The interstitial has no reward; the rewarded kinds hand the SDK a callback
// that runs the caller's reward, if any.
void putOnScreen(platform::ads::InterstitialAd& ad, const AdmobManager::Action&) {
    // For an InterstitialAd this plain function and the template below match equally well, and
    // overload resolution then prefers the non-template. That is how showSlot can make the same
    // call for each kind.
    ad.show();
}

template <class Ad>
void putOnScreen(Ad& ad, const AdmobManager::Action& reward) {
    // The action is captured by copy because the SDK may call back after showSlot has returned,
    // when the reference it was given is no longer valid.
    ad.show([reward](const platform::ads::Reward&) { run(reward); });
}

} // namespace

// These six wrappers let AdsController use the holds and ready templates, which are local to this
// file. The first says that an ad sits in the slot, even an expired one; the second also that it
// can be shown now. An index outside the list gives false for both.
bool AdmobManager::interstitialHolds(int index) const {
    return holds(_interstitialAd, index);
}
bool AdmobManager::interstitialReady(int index) const {
    return ready(_interstitialAd, index);
}
bool AdmobManager::rewardedHolds(int index) const {
    return holds(_rewardedAd, index);
}
bool AdmobManager::rewardedReady(int index) const {
    return ready(_rewardedAd, index);
}
bool AdmobManager::rewardedInterstitialHolds(int index) const {
    return holds(_rewardedInterstitialAd, index);
}
bool AdmobManager::rewardedInterstitialReady(int index) const {
    return ready(_rewardedInterstitialAd, index);
}

bool AdmobManager::AnyFullScreenAdShowing() const {
    // Both showSlot and ShowAppOpenAdIfAvailable refuse while one of these flags is set, which
    // keeps a second full-screen ad from starting over the first. A flag left set would therefore
    // block shows of all four kinds, so the closed and failed handlers must each clear theirs.
    return isShowingInterstitial || isShowingRewarded || isShowingRewardedInterstitial || isShowingAppopen;
}

void AdmobManager::raise(const std::vector<Action>& event) {
    // A listener may subscribe more listeners; only those present now are called.
    std::vector<Action> listeners = event;
    // Looping over the copy also keeps the iterators valid, since a push_back to the original list
    // during a call could move its storage. A listener added that way is first called at the next
    // raise.
    for (const Action& listener : listeners) {
        run(listener);
    }
}

void AdmobManager::logPaid(const platform::ads::AdValue& value, const std::string& formatAndId) {
    FirebaseAnalyticsHandler* analytics = FirebaseAnalyticsHandler::Instance;
    if (!analytics) {
        return;
    }
    // The amount goes out as its low 32 bits, a signed decimal, as the event
    // has always been read by the revenue reports.
    auto amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value.valueMicros)));
    // An amount up to 2147483647 goes out unchanged. Above that the upper bits are lost:
    // 3000000000 is sent as -1294967296, and 5000000000 as 705032704.
    analytics->LogFirebaseEvent("adValue.CurrencyCode = " + value.currencyCode,
                                ", adValue.Value = " + std::to_string(amount), formatAndId);
}

void AdmobManager::setBlackBackground(bool active) {
    if (AdsController::Instance) {
        setActive(AdsController::Instance->BlackBackgroundImage, active);
    }
}

// ---- Interstitial, rewarded and rewarded interstitial ----

template <class Kind>
void AdmobManager::requestAndLoad(const Kind& kind, int index) {
    // First loads, reloads after a show and replacements of expired ads all pass here. The checks
    // come before the slot is touched, so a refused request leaves the ad already held in place.
    if (lowRam) {
        PrintStatus(kLowRam);
        return;
    }
    if ((this->*kind.units).empty()) {
        report(*this, kind.requestNoUnits, index);
        return;
    }
    auto& ids = this->*kind.ids;
    auto& slots = this->*kind.slots;
    // The index must fit both lists, as they are separate vectors and may differ in length: with
    // three ids and two slots, index 2 is refused.
    if (!inRange(ids, index) || !inRange(slots, index)) {
        report(*this, kind.requestOutOfBound, index);
        return;
    }
    auto i = static_cast<size_t>(index);
    // The slot is emptied before the network is asked, so from here until the load callback stores
    // an ad, holds answers false. If there is no network, or the load fails, the slot stays empty
    // until another request.
    emptySlot(slots[i], this->*kind.showing);
    platform::ads::AdsNetwork* net = network();
    if (!net) {
        return;
    }
    using Ad = typename Kind::Ad;
    // The callback captures the index and goes back through the manager's lists, not through the
    // local references, which end with this call. It does not check the index again, so the slot
    // and id lists must not shrink while a load is under way.
    Ad::load(
        *net, ids[i], CreateAdRequest(),
        platform::whileAlive(*this, [this, &kind, index](std::shared_ptr<Ad> ad,
                                                         std::optional<platform::ads::LoadAdError> error) {
            // A failed load is not retried here. reloadExpired skips empty slots as well, so the
            // next attempt has to come from a show or a direct request.
            if (error) {
                report(*this, kind.loadError, index,
                       kind.loadErrorByMessage ? error->message : error->toString());
                return;
            }
            if (!ad) {
                report(*this, kind.loadedNothing, index);
                return;
            }
            (this->*kind.slots)[static_cast<size_t>(index)] = ad;
            // The handlers are attached in the same callback that stores the ad, so showSlot
            // cannot put an ad on screen that would not report its closing.
            registerSlotHandlers(kind, *ad, index);
        }));
}

template <class Kind>
void AdmobManager::registerSlotHandlers(const Kind& kind, typename Kind::Ad& ad, int index) {
    auto i = static_cast<size_t>(index);
    ad.onAdPaid = platform::whileAlive(*this, [this, &kind, i](const platform::ads::AdValue& value) {
        // paid is joined directly and does not pass through report, so unlike the optional texts
        // it must be set for each kind.
        logPaid(value, kind.paid + (this->*kind.ids)[i]);
    });
    ad.onAdFullScreenContentOpened = platform::whileAlive(*this, [this, &kind, index] {
        // showSlot sets the same flag right after show(); setting it twice does no harm.
        this->*kind.showing = true;
        report(*this, kind.opened, index);
    });
    // Closing and failing to open both end the show and load the next ad.
    auto ended = [this, &kind, index] {
        // For the interstitial the flag is still set at this point, so emptySlot lets the closed
        // ad go without destroy(). The rewarded kinds reload after the flag is cleared, and their
        // closed ad is destroyed. Swapping the two orders would change which ads get destroyed.
        if (kind.reloadBeforeClearingFlag) {
            requestAndLoad(kind, index);
        }
        this->*kind.showing = false;
        // The flag is cleared before the listeners run, so one that asks AnyFullScreenAdShowing no
        // longer finds this ad counted.
        raise(FullScreenAd_Closed);
        if (!kind.reloadBeforeClearingFlag) {
            requestAndLoad(kind, index);
        }
    };
    ad.onAdFullScreenContentClosed = platform::whileAlive(*this, [this, &kind, index, ended] {
        ended();
        report(*this, kind.closed, index);
    });
    ad.onAdFullScreenContentFailed =
        platform::whileAlive(*this, [this, &kind, index, ended](const platform::ads::AdError& failure) {
            ended();
            report(*this, kind.failedToOpen, index, failure.toString());
        });
}

template <class Kind>
void AdmobManager::showSlot(const Kind& kind, int index, const Action& reward, const Action& failed) {
    if (lowRam) {
        PrintStatus(kLowRam);
        return;
    }
    // The refusals for low memory, missing units and an ad already on screen return without
    // running reward or failed. Only the bad index and the ad that is not ready, further down, run
    // failed.
    if ((this->*kind.units).empty()) {
        report(*this, kind.noUnits, index);
        return;
    }
    // This tests the flags of all four kinds, so a rewarded ad also waits for an interstitial or
    // app-open ad to end.
    if (AnyFullScreenAdShowing()) {
        PrintStatus(kShowing);
        return;
    }
    auto& ids = this->*kind.ids;
    auto& slots = this->*kind.slots;
    if (!inRange(ids, index) || !inRange(slots, index)) {
        run(failed);
        if (kind.requestWhenShowOutOfBound) {
            requestAndLoad(kind, index);
        }
        report(*this, kind.showOutOfBound, index);
        return;
    }
    auto i = static_cast<size_t>(index);
    if (ready(slots, index)) {
        putOnScreen(*slots[i], reward);
        // Set here without waiting for the opened event, so that a second show request arriving in
        // between is already refused.
        this->*kind.showing = true;
        // AdsController listens to this event and hides the active banners; FullScreenAd_Closed
        // brings them back.
        raise(FullScreenAd_Shown);
        if (FirebaseAnalyticsHandler* analytics = FirebaseAnalyticsHandler::Instance;
            analytics && kind.shownEventId) {
            analytics->LogFirebaseEvent("Ad Action = Show", ", Ad Type = Banner ",
                                        kind.shownEventId + ids[i]);
        }
        return;
    }
    // The caller hears of the failure first, then the slot is refilled for a later attempt. The
    // new ad is not shown when it arrives; the caller has to ask again.
    run(failed);
    requestAndLoad(kind, index);
    report(*this, kind.notReady, index);
}

// A loaded ad the network no longer shows (it expired) and that is not the
// one on screen is loaded again, so the offers that wait for it come back.
template <class Kind>
void AdmobManager::reloadExpired(const Kind& kind) {
    auto& slots = this->*kind.slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        // An empty slot is passed over, as a load for it may still be under way. The showing flag
        // is needed because the ad on screen also answers false to canShowAd, and reloading its
        // slot would replace it in the middle of the show.
        if (slots[i] && !slots[i]->canShowAd() && !(this->*kind.showing)) {
            requestAndLoad(kind, static_cast<int>(i));
        }
    }
}

platform::Sequence AdmobManager::ReloadExpiredAds() {
    while (true) {
        // Waiting comes first, so the first check happens one full interval after the sequence
        // starts. App-open ads are not covered here; their age is tested when one is about to be
        // shown.
        co_await realSeconds(ExpiryCheckTime);
        reloadExpired(kInterstitial);
        reloadExpired(kRewarded);
        reloadExpired(kRewardedInterstitial);
    }
}

template <class Kind>
void AdmobManager::destroySlot(const Kind& kind, int index) {
    auto& slots = this->*kind.slots;
    if (lowRam) {
        PrintStatus(kLowRam);
    } else if ((this->*kind.units).empty()) {
        // Goes straight to PrintStatus, without the null check in report, so noUnits must be set
        // for each kind.
        PrintStatus(kind.noUnits);
    } else if (holds(slots, index)) {
        slots[static_cast<size_t>(index)]->destroy();
        slots[static_cast<size_t>(index)] = nullptr;
    }
}

void AdmobManager::RequestAndLoadInterstitialAd(int index) {
    requestAndLoad(kInterstitial, index);
}
void AdmobManager::ShowInterstitialAd(int index) {
    // An interstitial has neither a reward nor a failure callback, and showSlot accepts empty
    // actions for both.
    showSlot(kInterstitial, index, nullptr, nullptr);
}
void AdmobManager::DestroyInterstitialAd(int index) {
    destroySlot(kInterstitial, index);
}

void AdmobManager::RequestAndLoadRewardedAd(int index) {
    requestAndLoad(kRewarded, index);
}
void AdmobManager::ShowRewardedAd(int index, Action reward, Action failed) {
    showSlot(kRewarded, index, reward, failed);
}
void AdmobManager::DestroyRewardedlAd(int index) {
    destroySlot(kRewarded, index);
}

void AdmobManager::RequestAndLoadRewarded_InterstitalAd(int index) {
    requestAndLoad(kRewardedInterstitial, index);
}
void AdmobManager::ShowRewardedInterstitalAd(int index, Action reward, Action failed) {
    showSlot(kRewardedInterstitial, index, reward, failed);
}
void AdmobManager::DestroyRewarded_InterstitalAd(int index) {
    destroySlot(kRewardedInterstitial, index);
}

// ---- App open ----

void AdmobManager::LoadAppOpenAd() {
    PrintStatus("Loading app open ad.");
    if (lowRam) {
        PrintStatus(kLowRam);
        return;
    }
    // Tested again in ShowAppOpenAdIfAvailable, so turning the setting off also holds back an ad
    // that is already loaded.
    if (!CanShowAppOpen) {
        PrintStatus("CanShowAppOpen =false");
        return;
    }
    platform::ads::AdsNetwork* net = network();
    if (!net) {
        return;
    }
    platform::ads::AppOpenAd::load(
        *net, _AppOpenAdId, CreateAdRequest(),
        platform::whileAlive(*this, [this](std::shared_ptr<platform::ads::AppOpenAd> ad,
                                           std::optional<platform::ads::LoadAdError> error) {
            if (error) {
                PrintStatus("App open ad failed to load an ad with error : " + error->toString());
                return;
            }
            if (!ad) {
                PrintStatus("Unexpected error: App open ad load event fired with  null ad and null error.");
                return;
            }
            PrintStatus("App open ad loaded ");
            // The ad, its expiry time and its handlers must all be in place before the startup
            // show below, which reads the first two and relies on the third to clear the showing
            // flag.
            _appOpenAd = ad;
            _expireTime = now() + TIMEOUT;
            RegisterEventHandlers(*ad);
            // The startup show happens at most once, with the first ad that loads, and only if
            // scene 0 is still active by then. A failed load returns earlier and leaves the chance
            // to the next one.
            if (CanShowAppOpenAtStartup && scenes().activeSceneIndex() == 0) {
                ShowAppOpenAdIfAvailable();
            }
            CanShowAppOpenAtStartup = false;
        }));
}

void AdmobManager::RegisterEventHandlers(platform::ads::AppOpenAd& ad) {
    ad.onAdPaid = platform::whileAlive(*this, [this](const platform::ads::AdValue& value) {
        logPaid(value, ", Formate = AppOpen, _AppOpen AdId = " + _AppOpenAdId);
    });
    ad.onAdFullScreenContentOpened = platform::whileAlive(*this, [this] {
        isShowingAppopen = true;
        setBlackBackground(true);
        PrintStatus("App open ad full screen content opened.");
    });
    ad.onAdFullScreenContentClosed = platform::whileAlive(*this, [this] {
        // Clears the flag before raising the event, as the slot kinds do, then brings back the
        // banners hidden for this ad and loads its successor.
        isShowingAppopen = false;
        setBlackBackground(false);
        raise(FullScreenAd_Closed);
        ShowActiveBannersForAppOpen();
        LoadAppOpenAd();
        PrintStatus("App open ad full screen content closed.");
    });
    ad.onAdFullScreenContentFailed =
        platform::whileAlive(*this, [this](const platform::ads::AdError& failure) {
            // Needed because ShowAppOpenAdIfAvailable sets the flag and the black background
            // before calling show(); a failure has to undo both, or later shows would stay
            // blocked.
            isShowingAppopen = false;
            raise(FullScreenAd_Closed);
            ShowActiveBannersForAppOpen();
            LoadAppOpenAd();
            setBlackBackground(false);
            PrintStatus("App open ad failed to open full screen content with error : " + failure.toString());
        });
}

void AdmobManager::ShowAppOpenAdIfAvailable() {
    if (AdsController::Instance && AdsController::Instance->_adsRemoved) {
        PrintStatus("Ads Removed Through RemoveAds Function");
        return;
    }
    if (lowRam) {
        PrintStatus(kLowRam);
        return;
    }
    if (!CanShowAppOpen) {
        PrintStatus("CanShowAppOpen =false");
        return;
    }
    if (AnyFullScreenAdShowing()) {
        PrintStatus(kShowing);
        return;
    }
    if (now() > _expireTime) {
        DestroyAppOpenAd();
        PrintStatus("DateTime.Now > _expireTime ");
        return;
    }
    // Both comparisons are strict, so at the exact moment now() equals _expireTime the ad is
    // neither destroyed above nor shown here, and the fallback below requests a new one.
    if (_appOpenAd && _appOpenAd->canShowAd() && now() < _expireTime) {
        setBlackBackground(true);
        // Unlike in showSlot, the flag is set and the event raised before show(), so banners are
        // hidden and the background is black by the time the ad is asked to appear.
        isShowingAppopen = true;
        raise(FullScreenAd_Shown);
        _appOpenAd->show();
        HideActiveBannersForAppOpen();
        PrintStatus("Showing app open ad.");
        return;
    }
    // The ad still held, if there is one, is not destroyed first; _appOpenAd is overwritten once
    // the new load succeeds.
    isShowingAppopen = false;
    LoadAppOpenAd();
    PrintStatus("App open ad is not ready yet.");
}

void AdmobManager::DestroyAppOpenAd() {
    if (lowRam) {
        PrintStatus(kLowRam);
    } else if (_appOpenAd) {
        PrintStatus("Destroying app open ad.");
        _appOpenAd->destroy();
        _appOpenAd = nullptr;
    }
}

} // namespace fw
