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

constexpr const char* kLowRam = "LowRAM so returning without destroy banner";
constexpr const char* kShowing = "AnyFullScreenAdShowing == true";

template <class Ad>
bool inRange(const std::vector<std::shared_ptr<Ad>>& slots, int index) {
    return index >= 0 && static_cast<size_t>(index) < slots.size();
}

bool inRange(const std::vector<std::string>& ids, int index) {
    return index >= 0 && static_cast<size_t>(index) < ids.size();
}

template <class Ad>
bool holds(const std::vector<std::shared_ptr<Ad>>& slots, int index) {
    return inRange(slots, index) && slots[static_cast<size_t>(index)] != nullptr;
}

template <class Ad>
bool ready(const std::vector<std::shared_ptr<Ad>>& slots, int index) {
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
    if (!(kindShowing && !slot->canShowAd())) {
        slot->destroy();
    }
    slot = nullptr;
}

} // namespace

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
    return isShowingInterstitial || isShowingRewarded || isShowingRewardedInterstitial || isShowingAppopen;
}

void AdmobManager::raise(const std::vector<Action>& event) {
    // A listener may subscribe more listeners; only those present now are called.
    std::vector<Action> listeners = event;
    for (const Action& listener : listeners) {
        if (listener) {
            listener();
        }
    }
}

void AdmobManager::logPaid(const ads::AdValue& value, const std::string& formatAndId) {
    auto* analytics = FirebaseAnalyticsHandler::Instance;
    if (!analytics) {
        return;
    }
    // The amount goes out as its low 32 bits, a signed decimal, as the event
    // has always been read by the revenue reports.
    auto amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value.valueMicros)));
    analytics->LogFirebaseEvent("adValue.CurrencyCode = " + value.currencyCode,
                                ", adValue.Value = " + std::to_string(amount), formatAndId);
}

void AdmobManager::setBlackBackground(bool active) {
    if (AdsController::Instance) {
        setActive(AdsController::Instance->BlackBackgroundImage, active);
    }
}

// ---- Interstitial ----

void AdmobManager::RequestAndLoadInterstitialAd(int index) {
    if (lowRam) {
        PrintStatus(kLowRam);
        return;
    }
    if (_InterstitialAdUnit.empty()) {
        return;
    }
    if (!inRange(InterstitialAdId, index) || !inRange(_interstitialAd, index)) {
        PrintStatus("_interstitialAd " + std::to_string(index) + " is Out of bound");
        return;
    }
    auto i = static_cast<size_t>(index);
    emptySlot(_interstitialAd[i], isShowingInterstitial);
    ads::AdsNetwork* net = network();
    if (!net) {
        return;
    }
    ads::InterstitialAd::load(
        *net, InterstitialAdId[i], CreateAdRequest(),
        whileAlive([this, index, i](std::shared_ptr<ads::InterstitialAd> ad,
                                    std::optional<ads::LoadAdError> error) {
            if (error) {
                PrintStatus("Interstitial ad " + std::to_string(index) +
                            " failed to load an ad with error : " + error->toString());
                return;
            }
            if (!ad) {
                PrintStatus("Unexpected error: Interstitial ad  " + std::to_string(index) +
                            " load event fired with null ad and null error.");
                return;
            }
            _interstitialAd[i] = ad;
            ad->onAdPaid = whileAlive([this, i](const ads::AdValue& value) {
                logPaid(value, ", Formate = AppOpen, _AppOpenAdUnit Id = " + InterstitialAdId[i]);
            });
            ad->onAdFullScreenContentOpened = whileAlive([this] { isShowingInterstitial = true; });
            auto closed = [this, index] {
                RequestAndLoadInterstitialAd(index);
                isShowingInterstitial = false;
                raise(FullScreenAd_Closed);
            };
            ad->onAdFullScreenContentClosed = whileAlive([this, index, closed] {
                closed();
                PrintStatus("Interstitial ad " + std::to_string(index) + " full screen content closed. ");
            });
            ad->onAdFullScreenContentFailed = whileAlive([this, index, closed](const ads::AdError& failure) {
                closed();
                PrintStatus("Interstitial ad " + std::to_string(index) +
                            " failed to open full screen content with error : " + failure.toString());
            });
        }));
}

void AdmobManager::ShowInterstitialAd(int index) {
    if (lowRam) {
        PrintStatus(kLowRam);
        return;
    }
    if (_InterstitialAdUnit.empty()) {
        PrintStatus("_InterstitialAdUnit is Null");
        return;
    }
    if (AnyFullScreenAdShowing()) {
        PrintStatus(kShowing);
        return;
    }
    if (!inRange(InterstitialAdId, index) || !inRange(_interstitialAd, index)) {
        PrintStatus("Interstitial Ad " + std::to_string(index) + " is Out of bound");
        return;
    }
    if (ready(_interstitialAd, index)) {
        _interstitialAd[static_cast<size_t>(index)]->show();
        isShowingInterstitial = true;
        raise(FullScreenAd_Shown);
        return;
    }
    RequestAndLoadInterstitialAd(index);
    PrintStatus("Interstitial ad " + std::to_string(index) + " is not ready yet.");
}

void AdmobManager::DestroyInterstitialAd(int index) {
    if (lowRam) {
        PrintStatus(kLowRam);
    } else if (_InterstitialAdUnit.empty()) {
        PrintStatus("_InterstitialAdUnit is Null");
    } else if (holds(_interstitialAd, index)) {
        _interstitialAd[static_cast<size_t>(index)]->destroy();
        _interstitialAd[static_cast<size_t>(index)] = nullptr;
    }
}

// ---- Rewarded ----

void AdmobManager::RequestAndLoadRewardedAd(int index) {
    if (lowRam) {
        PrintStatus(kLowRam);
        return;
    }
    if (_RewardedAdUnit.empty()) {
        PrintStatus("_RewardedAdUnit is Null");
        return;
    }
    if (!inRange(RewardedAdId, index) || !inRange(_rewardedAd, index)) {
        PrintStatus("Rewarded Ad " + std::to_string(index) + " is Out of bound");
        return;
    }
    auto i = static_cast<size_t>(index);
    emptySlot(_rewardedAd[i], isShowingRewarded);
    ads::AdsNetwork* net = network();
    if (!net) {
        return;
    }
    ads::RewardedAd::load(
        *net, RewardedAdId[i], CreateAdRequest(),
        whileAlive(
            [this, index, i](std::shared_ptr<ads::RewardedAd> ad, std::optional<ads::LoadAdError> error) {
                if (error) {
                    PrintStatus("Rewarded ad failed to load an ad with error : " + error->toString());
                    return;
                }
                if (!ad) {
                    PrintStatus("Unexpected error: Rewarded load event fired with null ad and null error.");
                    return;
                }
                _rewardedAd[i] = ad;
                ad->onAdPaid = whileAlive([this, i](const ads::AdValue& value) {
                    logPaid(value, ", Formate = Rewarded video, Rewarded Ad Id = " + RewardedAdId[i]);
                });
                ad->onAdFullScreenContentOpened = whileAlive([this] {
                    isShowingRewarded = true;
                    PrintStatus("Rewarded ad full screen content opened.");
                });
                auto closed = [this, index] {
                    isShowingRewarded = false;
                    raise(FullScreenAd_Closed);
                    RequestAndLoadRewardedAd(index);
                };
                ad->onAdFullScreenContentClosed = whileAlive([this, closed] {
                    closed();
                    PrintStatus("Rewarded ad full screen content closed.");
                });
                ad->onAdFullScreenContentFailed = whileAlive([this, closed](const ads::AdError& failure) {
                    closed();
                    PrintStatus("Rewarded ad failed to open full screen content with error : " +
                                failure.toString());
                });
            }));
}

void AdmobManager::ShowRewardedAd(int index, Action reward, Action failed) {
    if (lowRam) {
        PrintStatus(kLowRam);
        return;
    }
    if (_RewardedAdUnit.empty()) {
        PrintStatus("_RewardedAdUnit is Null");
        return;
    }
    if (AnyFullScreenAdShowing()) {
        PrintStatus(kShowing);
        return;
    }
    if (!inRange(_rewardedAd, index)) {
        if (failed) {
            failed();
        }
        return;
    }
    if (ready(_rewardedAd, index)) {
        _rewardedAd[static_cast<size_t>(index)]->show([reward](const ads::Reward&) {
            if (reward) {
                reward();
            }
        });
        isShowingRewarded = true;
        raise(FullScreenAd_Shown);
        return;
    }
    if (failed) {
        failed();
    }
    RequestAndLoadRewardedAd(index);
}

void AdmobManager::DestroyRewardedlAd(int index) {
    if (lowRam) {
        PrintStatus(kLowRam);
    } else if (_RewardedAdUnit.empty()) {
        PrintStatus("_RewardedAdUnit is Null");
    } else if (holds(_rewardedAd, index)) {
        _rewardedAd[static_cast<size_t>(index)]->destroy();
        _rewardedAd[static_cast<size_t>(index)] = nullptr;
    }
}

// ---- Rewarded interstitial ----

void AdmobManager::RequestAndLoadRewarded_InterstitalAd(int index) {
    if (lowRam) {
        PrintStatus(kLowRam);
        return;
    }
    if (_RewardedInterstitalAdUnit.empty()) {
        PrintStatus("_RewardedInterstitalAdUnit is Null");
        return;
    }
    if (!inRange(RewardedInterstitialAdId, index) || !inRange(_rewardedInterstitialAd, index)) {
        return;
    }
    auto i = static_cast<size_t>(index);
    emptySlot(_rewardedInterstitialAd[i], isShowingRewardedInterstitial);
    ads::AdsNetwork* net = network();
    if (!net) {
        return;
    }
    ads::RewardedInterstitialAd::load(
        *net, RewardedInterstitialAdId[i], CreateAdRequest(),
        whileAlive([this, index, i](std::shared_ptr<ads::RewardedInterstitialAd> ad,
                                    std::optional<ads::LoadAdError> error) {
            if (error) {
                PrintStatus("RewardedInterstital ad failed to load with error: " + error->message);
                return;
            }
            if (!ad) {
                PrintStatus("RewardedInterstital ad failed to load.");
                return;
            }
            _rewardedInterstitialAd[i] = ad;
            ad->onAdPaid = whileAlive([this, i](const ads::AdValue& value) {
                logPaid(value, ", Formate = RewardedInterstitial, RewardedInterstitial Ad Id = " +
                                   RewardedInterstitialAdId[i]);
            });
            ad->onAdFullScreenContentOpened = whileAlive([this] {
                isShowingRewardedInterstitial = true;
                PrintStatus("Rewarded interstitial ad full screen content opened.");
            });
            auto closed = [this, index] {
                isShowingRewardedInterstitial = false;
                raise(FullScreenAd_Closed);
                RequestAndLoadRewarded_InterstitalAd(index);
            };
            ad->onAdFullScreenContentClosed = whileAlive([this, closed] {
                closed();
                PrintStatus("Rewarded interstitial ad full screen content closed.");
            });
            ad->onAdFullScreenContentFailed = whileAlive([this, closed](const ads::AdError& failure) {
                closed();
                PrintStatus("Rewarded interstitial ad failed to open full screen content with error : " +
                            failure.toString());
            });
        }));
}

void AdmobManager::ShowRewardedInterstitalAd(int index, Action reward, Action failed) {
    if (lowRam) {
        PrintStatus(kLowRam);
        return;
    }
    if (_RewardedInterstitalAdUnit.empty()) {
        PrintStatus("_RewardedInterstitalAdUnit is Null");
        return;
    }
    if (AnyFullScreenAdShowing()) {
        PrintStatus(kShowing);
        return;
    }
    if (!inRange(_rewardedInterstitialAd, index)) {
        if (failed) {
            failed();
        }
        RequestAndLoadRewarded_InterstitalAd(index);
        PrintStatus("Rewarded_Interstitalad is not ready yet, failed.");
        return;
    }
    auto i = static_cast<size_t>(index);
    if (ready(_rewardedInterstitialAd, index)) {
        _rewardedInterstitialAd[i]->show([reward](const ads::Reward&) {
            if (reward) {
                reward();
            }
        });
        isShowingRewardedInterstitial = true;
        raise(FullScreenAd_Shown);
        if (auto* analytics = FirebaseAnalyticsHandler::Instance;
            analytics && inRange(RewardedInterstitialAdId, index)) {
            analytics->LogFirebaseEvent("Ad Action = Show", ", Ad Type = Banner ",
                                        ", RewardedInterstitial Ad Id = " + RewardedInterstitialAdId[i]);
        }
        return;
    }
    if (failed) {
        failed();
    }
    RequestAndLoadRewarded_InterstitalAd(index);
}

void AdmobManager::DestroyRewarded_InterstitalAd(int index) {
    if (lowRam) {
        PrintStatus(kLowRam);
    } else if (_RewardedInterstitalAdUnit.empty()) {
        PrintStatus("_RewardedInterstitalAdUnit is Null");
    } else if (holds(_rewardedInterstitialAd, index)) {
        _rewardedInterstitialAd[static_cast<size_t>(index)]->destroy();
        _rewardedInterstitialAd[static_cast<size_t>(index)] = nullptr;
    }
}

// ---- App open ----

void AdmobManager::LoadAppOpenAd() {
    PrintStatus("Loading app open ad.");
    if (lowRam) {
        PrintStatus(kLowRam);
        return;
    }
    if (!CanShowAppOpen) {
        PrintStatus("CanShowAppOpen =false");
        return;
    }
    ads::AdsNetwork* net = network();
    if (!net) {
        return;
    }
    ads::AppOpenAd::load(
        *net, _AppOpenAdId, CreateAdRequest(),
        whileAlive([this](std::shared_ptr<ads::AppOpenAd> ad, std::optional<ads::LoadAdError> error) {
            if (error) {
                PrintStatus("App open ad failed to load an ad with error : " + error->toString());
                return;
            }
            if (!ad) {
                PrintStatus("Unexpected error: App open ad load event fired with  null ad and null error.");
                return;
            }
            PrintStatus("App open ad loaded ");
            _appOpenAd = ad;
            _expireTime = now() + TIMEOUT;
            RegisterEventHandlers(*ad);
            if (CanShowAppOpenAtStartup && scenes().activeSceneIndex() == 0) {
                ShowAppOpenAdIfAvailable();
            }
            CanShowAppOpenAtStartup = false;
        }));
}

void AdmobManager::RegisterEventHandlers(ads::AppOpenAd& ad) {
    ad.onAdPaid = whileAlive([this](const ads::AdValue& value) {
        logPaid(value, ", Formate = AppOpen, _AppOpen AdId = " + _AppOpenAdId);
    });
    ad.onAdFullScreenContentOpened = whileAlive([this] {
        isShowingAppopen = true;
        setBlackBackground(true);
        PrintStatus("App open ad full screen content opened.");
    });
    ad.onAdFullScreenContentClosed = whileAlive([this] {
        isShowingAppopen = false;
        setBlackBackground(false);
        raise(FullScreenAd_Closed);
        ShowActiveBannersForAppOpen();
        LoadAppOpenAd();
        PrintStatus("App open ad full screen content closed.");
    });
    ad.onAdFullScreenContentFailed = whileAlive([this](const ads::AdError& failure) {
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
    if (_appOpenAd && _appOpenAd->canShowAd() && now() < _expireTime) {
        setBlackBackground(true);
        isShowingAppopen = true;
        raise(FullScreenAd_Shown);
        _appOpenAd->show();
        HideActiveBannersForAppOpen();
        PrintStatus("Showing app open ad.");
        return;
    }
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
