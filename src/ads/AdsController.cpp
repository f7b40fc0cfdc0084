/*
 * Carries the game's ad requests to AdmobManager, refusing banners and interstitials once ads have
 * been removed. A request either tries at once to show a ready ad, or first runs a countdown that
 * asks for a load, waits behind a panel and then tries. The _All variants walk adPriority, where
 * only AdMob is acted on; the Max and EngineAds methods show no ad. awake has to run first, as it
 * publishes Instance, starts the manager and reads the stored removal flag. Instance is also how
 * the functions in AdRequest find the controller.
 */
#include "ads/AdsController.h"

#include "ads/AdmobManager.h"
#include "common/StatusMessages.h"
#include "common/StoredKeys.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/AdsNetworkSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Widgets.h"

namespace fw {

namespace {
constexpr const char* kAdsRemoved = "Ads Removed Through RemoveAds Function";
constexpr const char* kMaxRemoved = "Max SDK is removed from project, Please Add";
} // namespace

// Null until a controller wakes and again once that one is destroyed, so code reading it has to
// check first.
platform::EngineValue<AdsController*> AdsController::Instance{nullptr};

AdsController::AdsController() : platform::Behaviour("AdsController") {
    registerOperations();
}

// Each name is paired by hand with its method, so a renamed method needs its string considered
// too. Rewarded requests take callbacks and are not listed themselves; the Test_ methods, which
// take no arguments, are listed in their place.
void AdsController::registerOperations() {
    operation("ShowBannerAd_Admob", &AdsController::ShowBannerAd_Admob);
    operation("HideBannerAd_Admob", &AdsController::HideBannerAd_Admob);
    operation("HideAllBanners_Admob", &AdsController::HideAllBanners_Admob);
    operation("DestroyBannerAd_Admob", &AdsController::DestroyBannerAd_Admob);
    operation("ShowInterstitialAd_Admob", &AdsController::ShowInterstitialAd_Admob);
    operation("ShowInterstitialAd_Loading_Admob", &AdsController::ShowInterstitialAd_Loading_Admob);
    operation("Test_ShowReward_Admob", &AdsController::Test_ShowReward_Admob);
    operation("Test_ShowRewardLoading_Admob", &AdsController::Test_ShowRewardLoading_Admob);
    operation("Test_ShowRewardInter_Admob", &AdsController::Test_ShowRewardInter_Admob);
    operation("Test_ShowRewardInterLoading_Admob", &AdsController::Test_ShowRewardInterLoading_Admob);

    operation("HideAllBanners_ALL", &AdsController::HideAllBanners_ALL);
    operation("ShowInterstitialAd_All", &AdsController::ShowInterstitialAd_All);
    operation("ShowInterstitialAd_Loading_All", &AdsController::ShowInterstitialAd_Loading_All);
    operation("Test_ShowReward_All", &AdsController::Test_ShowReward_All);
    operation("Test_ShowRewardedAd_Loading_All", &AdsController::Test_ShowRewardedAd_Loading_All);
    operation("Test_ShowRewardedInsterstitialAd_All", &AdsController::Test_ShowRewardedInsterstitialAd_All);
    operation("RemoveAds", &AdsController::RemoveAds);
    operation("scenechange", &AdsController::scenechange);
    operation("HideActiveBanners_All", &AdsController::HideActiveBanners_All);
    operation("ShowActiveBanners_All", &AdsController::ShowActiveBanners_All);

    operation("ShowBannerAd_Max", &AdsController::ShowBannerAd_Max);
    operation("HideBannerAd_Max", &AdsController::HideBannerAd_Max);
    operation("HideAllBanners_Max", &AdsController::HideAllBanners_Max);
    operation("ShowInterstitialAd_Max", &AdsController::ShowInterstitialAd_Max);
    operation("ShowInterstitialAd_Loading_Max", &AdsController::ShowInterstitialAd_Loading_Max);
    operation("Test_ShowReward_Max", &AdsController::Test_ShowReward_Max);
    operation("Test_ShowRewardedAd_Loading_Max", &AdsController::Test_ShowRewardedAd_Loading_Max);
    operation("Test_ShowRewardedInsterstitialAd_Max", &AdsController::Test_ShowRewardedInsterstitialAd_Max);

    operation("ShowBannerAd_EngineAds", &AdsController::ShowBannerAd_EngineAds);
    operation("HideBannerAd_EngineAds", &AdsController::HideBannerAd_EngineAds);
    operation("DestroyBannerAd_EngineAds", &AdsController::DestroyBannerAd_EngineAds);
    operation("ShowInterstitialAd_EngineAds", &AdsController::ShowInterstitialAd_EngineAds);
    operation("ShowInterstitialAd_Loading_EngineAds", &AdsController::ShowInterstitialAd_Loading_EngineAds);
    operation("Test_ShowReward_EngineAds", &AdsController::Test_ShowReward_EngineAds);
    operation("Test_ShowRewardedAd_Loading_EngineAds", &AdsController::Test_ShowRewardedAd_Loading_EngineAds);

    operation("Test_Reward", &AdsController::Test_Reward);
    operation("Test_Reward_Max", &AdsController::Test_Reward_Max);
    operation("Test_Reward_EngineAds", &AdsController::Test_Reward_EngineAds);
    operation("Test_Reward_All", &AdsController::Test_Reward_All);
}

// ---- Lifecycle ----

void AdsController::awake() {
    // The first controller to wake keeps the role. A later one destroys its own object and returns
    // before touching the manager, the stored key or the debug switch, which belong to the first.
    if (Instance && Instance != this) {
        engine().destroy(object());
        return;
    }
    Instance = this;
    // Hands out the address of a member, so onDestroy must withdraw it before this object is gone.
    StatusMessages::follow(&DebugMode);
    // Only an object at the root is marked to survive scene loads; one with a parent is left to
    // the parent's lifetime.
    if (!object().parent()) {
        scenes().dontDestroyOnLoad(object());
    }
    if (_admobManager) {
        // Set before StartFunctions so that the manager already has the right mode when it starts.
        _admobManager->_TestMode = TestMode;
        _admobManager->StartFunctions();
    } else {
        log().warning("AdsController: no AdmobManager is set; no ad will be served");
    }
    if (prefs().hasKey(keys::AdsRemoved.name)) {
        // Only a stored 1 counts as removed. On a first run the key is missing, so 0 is written
        // and later runs take this branch.
        _adsRemoved = read(prefs(), keys::AdsRemoved) == 1;
    } else {
        write(prefs(), keys::AdsRemoved, 0);
        _adsRemoved = false;
    }
}

void AdsController::onEnable() {
    // A duplicate that awake has turned away may still be enabled before its destruction takes
    // effect. Without the first test it would subscribe as well, and each event would be handled
    // twice.
    if (Instance != this || !_admobManager) {
        return;
    }
    // The manager may outlast this controller: its listeners go quiet with it.
    _admobManager->FullScreenAd_Shown.push_back(
        platform::whileAlive(*this, [this] { HideActiveBanners_All(); }));
    _admobManager->FullScreenAd_Closed.push_back(
        platform::whileAlive(*this, [this] { ShowActiveBanners_All(); }));
}

void AdsController::start() {
    setActive(_LoadingAdStuff._Timer_Panel, false);
}

void AdsController::onDestroy() {
    // A duplicate also ends up here, and without this test its destruction would clear the
    // Instance of the controller that is still in use.
    if (Instance == this) {
        Instance = nullptr;
        StatusMessages::follow(nullptr);
    }
}

void AdsController::PrintStatus(const std::string& text) {
    if (DebugMode) {
        log().message(text);
    }
}

// Returns true when the caller must stop, and logs why. Banner and interstitial requests ask this;
// rewarded ones do not, so rewarded ads remain available after ads are removed.
bool AdsController::adsRemovedRefuses() {
    if (_adsRemoved) {
        PrintStatus(kAdsRemoved);
    }
    return _adsRemoved;
}

// Runs for FullScreenAd_Shown, and ShowActiveBanners_All undoes it for FullScreenAd_Closed. The
// background is set even without a manager, so the pair stays balanced.
void AdsController::HideActiveBanners_All() {
    if (_admobManager) {
        _admobManager->HideActiveBanners();
    }
    setActive(BlackBackgroundImage, true);
}

void AdsController::ShowActiveBanners_All() {
    setActive(BlackBackgroundImage, false);
    if (_admobManager) {
        _admobManager->ShowActiveBanners();
    }
}

// ---- AdMob ----

void AdsController::ShowBannerAd_Admob(int index) {
    if (adsRemovedRefuses() || !_admobManager) {
        return;
    }
    _admobManager->Show_BannerAd(index);
}

// There is no check for removed ads here, and there must not be: RemoveAds sets the flag first and
// then hides the banners through this method.
void AdsController::HideBannerAd_Admob(int index) {
    if (_admobManager) {
        _admobManager->Hide_BannerAd(index);
    }
}

void AdsController::HideAllBanners_Admob() {
    if (!_admobManager) {
        return;
    }
    for (size_t i = 0; i < _admobManager->_BannerAdUnit.size(); ++i) {
        _admobManager->Hide_BannerAd(static_cast<int>(i));
    }
}

void AdsController::DestroyBannerAd_Admob(int index) {
    if (_admobManager) {
        _admobManager->Destroy_BannerAd(index);
    }
}

void AdsController::ShowInterstitialAd_Admob() {
    if (adsRemovedRefuses()) {
        return;
    }
    interstitialStep(0);
}

// Shows the ad or prepares one, not both: when none is ready this call only starts a load, and a
// later call can show it. For an index outside the lists interstitialReady is false and the
// request then stops at its own index check.
void AdsController::interstitialStep(int index) {
    if (!_admobManager || _admobManager->_InterstitialAdUnit.empty()) {
        PrintStatus("_InterstitialAdUnit is Null");
        return;
    }
    if (_admobManager->interstitialReady(index)) {
        _admobManager->ShowInterstitialAd(index);
    } else {
        _admobManager->RequestAndLoadInterstitialAd(index);
    }
}

void AdsController::ShowRewardedAd_Admob(Action reward, Action failed) {
    rewardedStep(0, std::move(reward), std::move(failed));
}

// Prefers a rewarded ad, falls back to a rewarded interstitial at the same index, and otherwise
// reports failure. The same reward and failure callbacks serve either kind, so the caller cannot
// tell which one was shown.
void AdsController::rewardedStep(int index, Action reward, Action failed) {
    if (!_admobManager || _admobManager->_RewardedAdUnit.empty()) {
        PrintStatus("_RewardedAdUnit is Null");
        return;
    }
    AdmobManager& manager = *_admobManager;
    if (manager.rewardedReady(index)) {
        manager.ShowRewardedAd(index, std::move(reward), std::move(failed));
        return;
    }
    // The units are tested as well because the manager's show refuses an empty unit list without
    // running failed; testing here sends that case on to the failure call below.
    if (!manager._RewardedInterstitalAdUnit.empty() && manager.rewardedInterstitialReady(index)) {
        // The rewarded slot is refilled before the substitute goes on screen, so its load can
        // proceed while the player watches.
        manager.RequestAndLoadRewardedAd(index);
        manager.ShowRewardedInterstitalAd(index, std::move(reward), std::move(failed));
        return;
    }
    // The callbacks are still intact here, as the branches that move them away return at once.
    if (failed) {
        failed();
    }
    manager.RequestAndLoadRewarded_InterstitalAd(index);
}

void AdsController::ShowRewardedInterstitialAd_Admob(Action reward, Action failed) {
    rewardedInterstitialStep(0, std::move(reward), std::move(failed));
}

// With no manager at all the failure still runs, so the caller is not left waiting; only the
// request for a new ad is skipped.
void AdsController::rewardedInterstitialStep(int index, Action reward, Action failed) {
    if (_admobManager && _admobManager->rewardedInterstitialReady(index)) {
        _admobManager->ShowRewardedInterstitalAd(index, std::move(reward), std::move(failed));
        return;
    }
    if (failed) {
        failed();
    }
    if (_admobManager) {
        _admobManager->RequestAndLoadRewarded_InterstitalAd(index);
    }
}

void AdsController::ShowInterstitialAd_Loading_Admob() {
    if (adsRemovedRefuses()) {
        return;
    }
    if (!_admobManager || _admobManager->_InterstitialAdUnit.empty()) {
        PrintStatus("_InterstitialAdUnit is Null");
        return;
    }
    // The units are checked before the sequence starts, so the panel does not appear and the time
    // scale is not changed when there is nothing to load.
    startSequence("Countdown_Admob", Countdown_Admob(0));
}

void AdsController::ShowRewardedAd_Loading_Admob(Action reward, Action failed) {
    if (!_admobManager || _admobManager->_RewardedAdUnit.empty()) {
        PrintStatus("_RewardedAdUnit is Null");
        return;
    }
    startSequence("Countdown_Admob", Countdown_Admob(0, std::move(reward), std::move(failed)));
}

void AdsController::ShowRewardedInterstitial_Loading_Admob(Action reward, Action failed) {
    if (!_admobManager || _admobManager->_RewardedInterstitalAdUnit.empty()) {
        PrintStatus("_RewardedInterstitalAdUnit is Null");
        return;
    }
    startSequence("Countdown_Admob_RewardedInterstitial",
                  Countdown_Admob_RewardedInterstitial(0, std::move(reward), std::move(failed)));
}

void AdsController::Test_ShowReward_Admob() {
    // Passes a reward that only writes a log line and no failure callback, so the rewarded path
    // can be tried without game code.
    rewardedStep(
        0, [this] { Test_Reward(); }, nullptr);
}
void AdsController::Test_ShowRewardLoading_Admob() {
    ShowRewardedAd_Loading_Admob([this] { Test_Reward(); }, nullptr);
}
void AdsController::Test_ShowRewardInter_Admob() {
    rewardedInterstitialStep(
        0, [this] { Test_Reward(); }, nullptr);
}
void AdsController::Test_ShowRewardInterLoading_Admob() {
    ShowRewardedInterstitial_Loading_Admob([this] { Test_Reward(); }, nullptr);
}

// ---- Priority walks ----

void AdsController::HideAllBanners_ALL() {
    if (_admobManager) {
        HideAllBanners_Admob();
    }
}

void AdsController::ShowInterstitialAd_All() {
    if (adsRemovedRefuses()) {
        return;
    }
    // Takes the first entry that can show an ad. An entry for another network logs an error and
    // the walk goes on, so with such an entry first and AdMob second, AdMob is still tried. Unlike
    // ShowInterstitialAd_Admob, this requests no load when nothing is ready.
    for (AdNetwork network : adPriority) {
        if (network != AdNetwork::AdMob) {
            log().error("No Ad Network is available");
            continue;
        }
        if (_admobManager && _admobManager->interstitialReady(0)) {
            ShowInterstitialAd_Admob();
            return;
        }
    }
}

void AdsController::ShowRewardedAd_All(Action reward, Action failed) {
    for (AdNetwork network : adPriority) {
        if (network != AdNetwork::AdMob) {
            log().error("No Ad Network is available");
            continue;
        }
        if (_admobManager && _admobManager->rewardedReady(0)) {
            // Each branch that moves the callbacks returns right after it, so a later turn of the
            // loop does not meet emptied ones.
            rewardedStep(0, std::move(reward), std::move(failed));
            return;
        }
        // Asked here separately because rewardedStep stops when there are no rewarded units; going
        // to the other step directly lets a ready rewarded interstitial show even then.
        if (_admobManager && _admobManager->rewardedInterstitialReady(0)) {
            rewardedInterstitialStep(0, std::move(reward), std::move(failed));
            return;
        }
    }
}

void AdsController::ShowRewardedInterstitialAd_All(Action reward, Action failed) {
    for (AdNetwork network : adPriority) {
        if (network != AdNetwork::AdMob) {
            log().error("No Ad Network is available");
            continue;
        }
        if (_admobManager && _admobManager->rewardedInterstitialReady(0)) {
            rewardedInterstitialStep(0, std::move(reward), std::move(failed));
            return;
        }
    }
}

void AdsController::ShowInterstitialAd_Loading_All() {
    // Asked before the countdown so that no panel appears, and again in ShowInterstitialAd_All at
    // its end, which covers ads being removed while it runs.
    if (adsRemovedRefuses()) {
        return;
    }
    startSequence("CountdownInterstitial_All", CountdownInterstitial_All());
}

void AdsController::ShowRewardedAd_Loading_All(Action reward, Action failed) {
    startSequence("CountdownRewarded_All", CountdownRewarded_All(std::move(reward), std::move(failed)));
}

void AdsController::ShowRewardedInterstitialAd_Loading_All(Action reward, Action failed) {
    startSequence("CountdownRewardedInterstitial_All",
                  CountdownRewardedInterstitial_All(std::move(reward), std::move(failed)));
}

void AdsController::Test_ShowReward_All() {
    ShowRewardedAd_All([this] { Test_Reward_All(); }, nullptr);
}
void AdsController::Test_ShowRewardedAd_Loading_All() {
    ShowRewardedAd_Loading_All([this] { Test_Reward_All(); }, nullptr);
}
void AdsController::Test_ShowRewardedInsterstitialAd_All() {
    ShowRewardedInterstitialAd_All([this] { Test_Reward_All(); }, nullptr);
}

void AdsController::RemoveAds() {
    write(prefs(), keys::AdsRemoved, 1);
    // The flag goes up before the banners are hidden, so a show request made from then on is
    // already refused. The stored value makes the choice last into the next run.
    _adsRemoved = true;
    HideAllBanners_ALL();
}

void AdsController::scenechange() {
    scenes().loadScene(1);
}

// ---- Countdowns ----

platform::Sequence AdsController::runCountdown(bool admobCountdown, Action requestLoads,
                                               std::function<bool()> awaitedHolds, Action finalStep) {
    // This is a coroutine, and it takes its actions by value so that its frame owns them: the
    // method that built them has returned by the time the wait ends. This reference and the
    // captured this still need the controller to outlive the sequence.
    _loadingAdStuff& stuff = _LoadingAdStuff;
    setActive(stuff._Timer_Panel, true);
    setActive(stuff._BackGround, stuff.ShowBackground);
    // Must be read before the next line overwrites the scale, as the decision at the end depends
    // on what it was.
    double timeScaleBefore = time().timeScale();
    time().setTimeScale(stuff.PauseTimeScale ? 0.0 : 1.0);
    // Called once, before the first wait, so the load has the whole countdown to finish.
    requestLoads();
    int secondsLeft = stuff._CountdownTime;
    // A _CountdownTime of 3 shows 3, 2 and 1 for a second each. With 0 or less the loop is
    // skipped, and the final step follows the requests at once with no time for a load.
    while (secondsLeft > 0) {
        if (stuff._CountdownDisplay) {
            stuff._CountdownDisplay->text = std::to_string(secondsLeft);
        }
        // This wait has to pass even when the time scale was just set to 0, which is why it is
        // counted in real seconds.
        co_await realSeconds(1);
        // Looked at once a second, after the wait, so an ad already held at the start still leaves
        // the panel up for one second. If the countdown starts at 5 and an ad arrives while 3 is
        // displayed, it ends after three seconds. The test is for an ad held, not ready; the final
        // step judges whether it can be shown.
        if (stuff.ShowWhenLoaded && awaitedHolds()) {
            secondsLeft = 0;
        } else {
            --secondsLeft;
        }
    }
    if (stuff._CountdownDisplay) {
        stuff._CountdownDisplay->text = "0";
    }
    setActive(stuff._Timer_Panel, false);
    // A game paused before an AdMob countdown stays as the countdown left it.
    if (!admobCountdown || timeScaleBefore != 0.0) {
        // The old value is not restored: a game at 0.5 goes on at 1. For an AdMob countdown that
        // began at 0 this line is skipped, which leaves 0 with PauseTimeScale set and 1 without
        // it.
        time().setTimeScale(1.0);
    }
    // Comes last, so the panel is gone and the time scale settled before an ad covers the screen.
    finalStep();
}

platform::Sequence AdsController::Countdown_Admob(int index) {
    return runCountdown(
        true,
        [this, index] {
            // An ad already held is not requested again, because a request empties the slot before
            // loading.
            if (_admobManager && !_admobManager->interstitialHolds(index)) {
                _admobManager->RequestAndLoadInterstitialAd(index);
            }
        },
        [this, index] { return _admobManager && _admobManager->interstitialHolds(index); },
        [this, index] {
            // Tested with ready, where the wait used holds: the countdown may have run out with no
            // ad, or the one held may have expired.
            if (_admobManager && _admobManager->interstitialReady(index)) {
                _admobManager->ShowInterstitialAd(index);
            }
        });
}

platform::Sequence AdsController::Countdown_Admob(int index, Action reward, Action failed) {
    // An id counts as set only if the index is inside the list and the string is not empty, so a
    // unit left blank is not requested.
    auto idSet = [](const std::vector<std::string>& ids, int i) {
        return i >= 0 && static_cast<size_t>(i) < ids.size() && !ids[static_cast<size_t>(i)].empty();
    };
    return runCountdown(
        true,
        [this, index, idSet] {
            AdmobManager* manager = _admobManager;
            if (!manager) {
                return;
            }
            // At most one load is started. The rewarded interstitial is requested only when the
            // rewarded ad is already held or has no id, and it has an id of its own and an empty
            // slot.
            if (idSet(manager->RewardedAdId, index) && !manager->rewardedHolds(index)) {
                manager->RequestAndLoadRewardedAd(index);
            } else if (idSet(manager->RewardedInterstitialAdId, index) &&
                       !manager->rewardedInterstitialHolds(index)) {
                manager->RequestAndLoadRewarded_InterstitalAd(index);
            }
        },
        [this, index] {
            // Either kind ends the wait, since rewardedStep can show one in place of the other.
            return _admobManager &&
                   (_admobManager->rewardedHolds(index) || _admobManager->rewardedInterstitialHolds(index));
        },
        [this, index, reward, failed] { rewardedStep(index, reward, failed); });
}

platform::Sequence AdsController::Countdown_Admob_RewardedInterstitial(int index, Action reward,
                                                                       Action failed) {
    return runCountdown(
        true,
        [this, index] {
            AdmobManager* manager = _admobManager;
            // Performs the same test as idSet in the rewarded countdown: index in range and id not
            // blank, and then only if the slot is empty.
            if (manager && index >= 0 &&
                static_cast<size_t>(index) < manager->RewardedInterstitialAdId.size() &&
                !manager->RewardedInterstitialAdId[static_cast<size_t>(index)].empty() &&
                !manager->rewardedInterstitialHolds(index)) {
                manager->RequestAndLoadRewarded_InterstitalAd(index);
            }
        },
        [this, index] { return _admobManager && _admobManager->rewardedInterstitialHolds(index); },
        [this, index, reward, failed] { rewardedInterstitialStep(index, reward, failed); });
}

// The countdowns for all networks pass false to runCountdown, so the time scale is always put back
// to 1, even if the game was paused before. They work on index 0, the one the priority walks look
// at.
platform::Sequence AdsController::CountdownInterstitial_All() {
    return runCountdown(
        false,
        [this] {
            if (_admobManager && !_admobManager->interstitialHolds(0)) {
                _admobManager->RequestAndLoadInterstitialAd(0);
            }
        },
        [this] { return _admobManager && _admobManager->interstitialHolds(0); },
        [this] { ShowInterstitialAd_All(); });
}

platform::Sequence AdsController::CountdownRewarded_All(Action reward, Action failed) {
    return runCountdown(
        false,
        [this] {
            if (!_admobManager) {
                return;
            }
            // Both kinds are requested independently here, unlike in Countdown_Admob, where the
            // second is only an alternative to the first. The walk at the end can then use
            // whichever arrived.
            if (!_admobManager->rewardedHolds(0)) {
                _admobManager->RequestAndLoadRewardedAd(0);
            }
            if (!_admobManager->rewardedInterstitialHolds(0)) {
                _admobManager->RequestAndLoadRewarded_InterstitalAd(0);
            }
        },
        [this] {
            return _admobManager &&
                   (_admobManager->rewardedHolds(0) || _admobManager->rewardedInterstitialHolds(0));
        },
        [this, reward, failed] { ShowRewardedAd_All(reward, failed); });
}

platform::Sequence AdsController::CountdownRewardedInterstitial_All(Action reward, Action failed) {
    // Waits for this kind alone, because ShowRewardedInterstitialAd_All does not fall back to a
    // rewarded ad.
    return runCountdown(
        false,
        [this] {
            if (_admobManager && !_admobManager->rewardedInterstitialHolds(0)) {
                _admobManager->RequestAndLoadRewarded_InterstitalAd(0);
            }
        },
        [this] { return _admobManager && _admobManager->rewardedInterstitialHolds(0); },
        [this, reward, failed] { ShowRewardedInterstitialAd_All(reward, failed); });
}

// ---- Max ----

void AdsController::ShowBannerAd_Max(int) {
    // With ads removed only the removal message is written, as adsRemovedRefuses has already
    // logged it; otherwise the missing SDK is reported.
    if (!adsRemovedRefuses()) {
        PrintStatus(kMaxRemoved);
    }
}
void AdsController::HideBannerAd_Max(int) {
    PrintStatus(kMaxRemoved);
}
void AdsController::HideAllBanners_Max() {
    PrintStatus(kMaxRemoved);
}
void AdsController::ShowInterstitialAd_Max() {
    if (!adsRemovedRefuses()) {
        PrintStatus(kMaxRemoved);
    }
}
void AdsController::ShowInterstitialAd_Loading_Max() {
    if (!adsRemovedRefuses()) {
        PrintStatus(kMaxRemoved);
    }
}
// The parameters of the rewarded methods here are unnamed because the callbacks are not used: the
// call logs the missing SDK and runs neither reward nor failure.
void AdsController::ShowRewardedAd_Max(Action) {
    PrintStatus(kMaxRemoved);
}
void AdsController::ShowRewardedAd_Max(Action, Action) {
    PrintStatus(kMaxRemoved);
}
void AdsController::ShowRewardedAd_Loading_Max(Action, Action) {
    PrintStatus(kMaxRemoved);
}
void AdsController::ShowRewardedAd_Loading_Max(int, Action, Action) {
    PrintStatus(kMaxRemoved);
}
void AdsController::ShowRewardedInterstitialAd_Max(Action) {
    PrintStatus(kMaxRemoved);
}
void AdsController::ShowRewardedInterstitialAd_Max(Action, Action) {
    PrintStatus(kMaxRemoved);
}
void AdsController::ShowRewardedInterstitialAd_Max(int, Action, Action) {
    PrintStatus(kMaxRemoved);
}
void AdsController::ShowRewardedInterstitialAd_Loading_Max(int, Action, Action) {
    PrintStatus(kMaxRemoved);
}
void AdsController::Test_ShowReward_Max() {
    ShowRewardedAd_Max([this] { Test_Reward_Max(); });
}
void AdsController::Test_ShowRewardedAd_Loading_Max() {
    ShowRewardedAd_Loading_Max([this] { Test_Reward_Max(); }, nullptr);
}
void AdsController::Test_ShowRewardedInsterstitialAd_Max() {
    ShowRewardedInterstitialAd_Max([this] { Test_Reward_Max(); });
}

// ---- EngineAds ----

void AdsController::ShowBannerAd_EngineAds(int) {
    // Called only for the message it logs when ads have been removed; the result is not needed, as
    // there is nothing further to stop.
    adsRemovedRefuses();
}
void AdsController::HideBannerAd_EngineAds(int) {}
void AdsController::DestroyBannerAd_EngineAds(int) {}
void AdsController::ShowInterstitialAd_EngineAds() {
    adsRemovedRefuses();
}
void AdsController::ShowInterstitialAd_Loading_EngineAds() {
    adsRemovedRefuses();
}
void AdsController::ShowRewardedAd_EngineAds(Action) {}
void AdsController::ShowRewardedAd_EngineAds(Action, Action) {}
void AdsController::ShowRewardedAd_Loading_EngineAds(Action, Action) {}
void AdsController::Test_ShowReward_EngineAds() {}
void AdsController::Test_ShowRewardedAd_Loading_EngineAds() {}

void AdsController::Test_Reward() {
    PrintStatus("Reward Given");
}
void AdsController::Test_Reward_Max() {
    PrintStatus("Reward Given Max");
}
void AdsController::Test_Reward_EngineAds() {
    PrintStatus("Reward Given EngineAds");
}
void AdsController::Test_Reward_All() {
    PrintStatus("Reward Given All");
}

bool AdsController::FullScreenAdCovers() const {
    // Asks the ad network itself and not the manager's showing flags, so the answer does not
    // depend on when those are set or cleared. A missing system or network counts as no ad on
    // screen.
    auto* system = engine().findSystem<platform::ads::AdsNetworkSystem>();
    return system && system->network() && system->network()->showingAd().has_value();
}

// ---- Requests of game code ----

namespace AdRequest {

// Looks up the controller for the request functions below. When there is none it logs which
// request was lost and returns null, so each caller tests the result and the game runs on without
// ads.
static AdsController* controller(platform::Log& log, const char* request) {
    if (!AdsController::Instance) {
        log.warning(std::string(request) + " dropped: no ads controller exists");
    }
    return AdsController::Instance;
}

void showBanner(platform::Log& log, int index) {
    if (auto* ads = controller(log, "ShowBannerAd_Admob")) {
        ads->ShowBannerAd_Admob(index);
    }
}

void hideBanner(platform::Log& log, int index) {
    if (auto* ads = controller(log, "HideBannerAd_Admob")) {
        ads->HideBannerAd_Admob(index);
    }
}

void showInterstitial(platform::Log& log) {
    if (auto* ads = controller(log, "ShowInterstitialAd_Admob")) {
        ads->ShowInterstitialAd_Admob();
    }
}

void showRewarded(platform::Log& log, AdsController::Action reward, AdsController::Action failure) {
    if (auto* ads = controller(log, "ShowRewardedAd_Admob")) {
        ads->ShowRewardedAd_Admob(std::move(reward), std::move(failure));
    } else if (failure) {
        failure();
    }
}

bool fullScreenAdCovers() {
    // Reads Instance directly and not through controller(): this is a question and not a request,
    // so a missing controller means false and no warning.
    return AdsController::Instance && AdsController::Instance->FullScreenAdCovers();
}

} // namespace AdRequest
} // namespace fw
