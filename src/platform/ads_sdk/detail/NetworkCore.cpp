/*
 * Simulates an ad network on a clock that moves only when update is called. Calls from the game
 * are recorded at once, while their results go into the event queue and reach the game's callbacks
 * from a later update. A load is checked when it starts, waits in m_inFlight and is settled when
 * due. A shown ad takes the single on-screen slot until closeShowingAd frees it. Random values
 * come from one seeded generator, so the same seed, settings, calls and times give the same run.
 */
#include "platform/ads_sdk/detail/NetworkCore.h"

#include "platform/ads_sdk/BannerView.h"
#include "platform/ads_sdk/FullScreenAd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace fw::platform::ads::detail {

namespace {

constexpr std::string_view kDomain = "fw.ads";
// Named in a response when the settings list no adapters.
constexpr std::string_view kDefaultAdapter = "fw.ads.SimulatedNetworkAdapter";

struct TestUnit {
    std::string_view id;
    AdKind kind;
};

// The network's published test units; each loads only its own format.
constexpr std::array<TestUnit, 5> kTestUnits = {{
    {"ca-app-pub-3940256099942544/6300978111", AdKind::Banner},
    {"ca-app-pub-3940256099942544/1033173712", AdKind::Interstitial},
    {"ca-app-pub-3940256099942544/5224354917", AdKind::Rewarded},
    {"ca-app-pub-3940256099942544/5354046379", AdKind::RewardedInterstitial},
    {"ca-app-pub-3940256099942544/9257395921", AdKind::AppOpen},
}};

// Null means an ordinary unit, which may be loaded as any kind. The pointer refers to the constant
// table and stays valid.
const TestUnit* findTestUnit(const std::string& adUnitId) {
    for (const TestUnit& unit : kTestUnits) {
        if (unit.id == adUnitId) {
            return &unit;
        }
    }
    return nullptr;
}

bool wellFormedAdUnitId(const std::string& adUnitId) {
    if (adUnitId.empty()) {
        return false;
    }
    // Spaces, control characters and DEL are refused. Without the cast, a byte such as 0xC3 would
    // be -61 where char is signed and would be refused as well.
    return std::none_of(adUnitId.begin(), adUnitId.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

std::string_view loadErrorMessage(LoadErrorCode code) {
    switch (code) {
    case LoadErrorCode::InternalError:
        return "Internal error.";
    case LoadErrorCode::InvalidRequest:
        return "Invalid request.";
    case LoadErrorCode::NetworkError:
        return "Network error: the ad server could not be reached.";
    case LoadErrorCode::NoFill:
        return "No fill: the ad server returned no ad for this request.";
    case LoadErrorCode::Timeout:
        return "Request timed out.";
    }
    // Reached when a number outside the enum was cast to a code.
    return "Internal error.";
}

// An empty message selects the standard text for the code. The response info starts out empty;
// answer() fills it in for a no-fill.
LoadAdError loadError(LoadErrorCode code, std::string_view message = {}) {
    return LoadAdError{code, std::string(message.empty() ? loadErrorMessage(code) : message),
                       std::string(kDomain), std::nullopt};
}

AdError showError(ShowErrorCode code, std::string_view message) {
    return AdError{code, std::string(message), std::string(kDomain)};
}

int64_t secondsToUs(double seconds) {
    // Written as a negation so that NaN gives 0 too, since every comparison with NaN is false. 0.5
    // becomes 500000, and 100000 seconds are cut to 86400.
    if (!(seconds > 0)) {
        return 0;
    }
    // A day is far beyond any setting that makes sense and keeps the sum with the
    // clock from overflowing.
    return static_cast<int64_t>(std::llround(std::min(seconds, 86400.0) * 1e6));
}

std::string describeLoad(AdKind kind, const std::string& adUnitId, const AdRequest& request) {
    std::string text = "load " + std::string(adKindName(kind)) + " " + adUnitId;
    for (const auto& [key, value] : request.extras) {
        text += " " + key + "=" + value;
    }
    return text;
}

std::string describeAd(const FullScreenAd& ad) {
    return std::string(adKindName(ad.kind())) + " " + ad.adUnitId();
}

} // namespace

const FullScreenSettings& fullScreenSettings(const NetworkSettings& settings, AdKind kind) {
    switch (kind) {
    case AdKind::Rewarded:
        return settings.rewarded;
    case AdKind::RewardedInterstitial:
        return settings.rewardedInterstitial;
    case AdKind::AppOpen:
        return settings.appOpen;
    // A banner has no full-screen settings and falls back to the interstitial ones. The cases are
    // listed without a default so that a compiler can warn about a new kind.
    case AdKind::Banner:
    case AdKind::Interstitial:
        break;
    }
    return settings.interstitial;
}

NetworkCore::NetworkCore(uint64_t seed) : m_random(seed) {}

void NetworkCore::update(int64_t realNowUs) {
    // The real clock only moves forward; a value from the past is ignored.
    m_nowUs = std::max(m_nowUs, realNowUs);
    // Checked before the queue runs, so a reward that has just come due is delivered in this same
    // update. The other way round it would wait for the next one.
    grantRewardIfWatched();
    m_events.runDue(m_nowUs);
}

void NetworkCore::initialize(InitializationCallback onComplete) {
    record("initialize");
    // Once ready, the network stays ready: a repeated call neither returns to InProgress nor can
    // fail below, but still gets its callback.
    if (m_initState != InitState::Ready) {
        m_initState = InitState::InProgress;
    }
    int64_t due = m_nowUs + secondsToUs(m_settings.initializationLatencySeconds);
    m_events.schedule(due, [this, onComplete = std::move(onComplete)] {
        // The failure switch and the adapters are read when the answer is due, so changes made
        // meanwhile count. The delay was fixed at the call.
        if (m_initState != InitState::Ready && m_settings.initializationFails) {
            m_initState = InitState::Failed;
            record("initialization failed");
            if (onComplete) {
                onComplete(std::nullopt);
            }
            return;
        }
        m_initState = InitState::Ready;
        InitializationStatus status{m_settings.adapters};
        record("initialized");
        if (onComplete) {
            onComplete(status);
        }
    });
}

void NetworkCore::startLoad(AdKind kind, const std::string& adUnitId, const AdRequest& request,
                            bool sizeValid, LoadDone onDone) {
    record(describeLoad(kind, adUnitId, request));
    uint64_t loadId = m_nextLoadId++;
    // The refusal is decided now but reported when the load is due. Injected errors are therefore
    // used up in the order loads start, whichever answer comes first.
    InFlightLoad load{kind, adUnitId, refusalAtStart(kind, adUnitId, sizeValid), m_offline,
                      std::move(onDone)};
    bool timesOut = load.refusal && load.refusal->code == LoadErrorCode::Timeout;
    // With the default settings a timeout is reported after 10 seconds and any other answer after
    // 0.5. A timed-out load draws no jitter, so it does not advance the random generator here.
    int64_t due =
        m_nowUs + (timesOut ? secondsToUs(m_settings.timeoutSeconds) : latencyUs(m_settings.latencySeconds));
    m_inFlight.emplace(loadId, std::move(load));
    // The event carries just the id. The load itself stays in m_inFlight, where setOffline can
    // still mark it as cut off.
    m_events.schedule(due, [this, loadId] { completeLoad(loadId); });
}

std::optional<LoadAdError> NetworkCore::refusalAtStart(AdKind kind, const std::string& adUnitId,
                                                       bool sizeValid) {
    // Faults in the request itself are tested first, so a malformed id, a wrong format or a bad
    // size does not use up an injected error meant for a later load.
    if (!wellFormedAdUnitId(adUnitId)) {
        return loadError(LoadErrorCode::InvalidRequest,
                         "Invalid request: the ad unit id is empty or malformed.");
    }
    const TestUnit* testUnit = findTestUnit(adUnitId);
    if (testUnit && testUnit->kind != kind) {
        return loadError(LoadErrorCode::InvalidRequest,
                         "Invalid request: the ad unit id does not match the requested ad format.");
    }
    if (!sizeValid) {
        return loadError(LoadErrorCode::InvalidRequest, "Invalid request: the ad size is not valid.");
    }
    if (std::optional<LoadErrorCode> injected = takeInjectedError(adUnitId)) {
        return loadError(*injected);
    }
    if (m_settings.errorForEveryLoad) {
        return loadError(*m_settings.errorForEveryLoad);
    }
    return std::nullopt;
}

std::optional<LoadErrorCode> NetworkCore::takeInjectedError(const std::string& adUnitId) {
    // The oldest match wins, and an entry without a unit id matches every unit. With NoFill for
    // any unit queued before Timeout for unit A, the first load of A gets NoFill and the second
    // gets Timeout.
    auto found = std::find_if(m_injectedErrors.begin(), m_injectedErrors.end(), [&](const InjectedError& e) {
        return e.adUnitId.empty() || e.adUnitId == adUnitId;
    });
    if (found == m_injectedErrors.end()) {
        return std::nullopt;
    }
    // Copied out first, because erasing the entry invalidates the iterator. Erasing makes each
    // injected error fail a single load.
    LoadErrorCode code = found->code;
    m_injectedErrors.erase(found);
    return code;
}

void NetworkCore::setOffline(bool offline) {
    // Setting the same state again is not logged and marks no loads.
    if (offline == m_offline) {
        return;
    }
    m_offline = offline;
    record(offline ? "offline" : "online");
    if (offline) {
        // A connection that drops fails every load it was carrying, even if it
        // comes back before their answer is due.
        for (auto& [id, load] : m_inFlight) {
            load.connectionLost = true;
        }
    }
}

void NetworkCore::failNextLoad(LoadErrorCode code, std::string adUnitId) {
    m_injectedErrors.push_back(InjectedError{code, std::move(adUnitId)});
}

void NetworkCore::completeLoad(uint64_t loadId) {
    auto found = m_inFlight.find(loadId);
    if (found == m_inFlight.end()) {
        return;
    }
    // Taken out of the map before the callback runs, so a handler can start another load or go
    // offline without touching this finished one.
    InFlightLoad load = std::move(found->second);
    m_inFlight.erase(found);
    LoadOutcome outcome = answer(load);
    std::string what = std::string(adKindName(load.kind)) + " " + load.adUnitId;
    if (outcome.error) {
        record("load failed " + what + " code " + std::to_string(static_cast<int>(outcome.error->code)));
    } else {
        record("loaded " + what + " response " + outcome.response->responseId);
    }
    if (load.onDone) {
        load.onDone(outcome);
    }
}

LoadOutcome NetworkCore::answer(const InFlightLoad& load) {
    // The order of these tests decides which error is reported: a lost connection hides a refusal,
    // so a malformed id loaded while offline gives a network error. Loads that fail before the
    // fill test draw no random number here.
    if (load.connectionLost || m_offline) {
        ++m_loadTally.failed;
        return {std::nullopt, loadError(LoadErrorCode::NetworkError)};
    }
    if (load.refusal) {
        ++m_loadTally.failed;
        return {std::nullopt, load.refusal};
    }
    // Only a failed initialization blocks loads. One made before initialize, or while it is under
    // way, can still fill.
    if (m_initState == InitState::Failed) {
        ++m_loadTally.failed;
        return {std::nullopt,
                loadError(LoadErrorCode::InternalError, "Internal error: the SDK is not initialised.")};
    }
    // Test units follow the fill rate too: the network's settings hold for every unit.
    if (!(uniformUnit() < m_settings.fillRate)) {
        ++m_loadTally.unfilled;
        LoadAdError error = loadError(LoadErrorCode::NoFill);
        // A no-fill counts as an answer from the server, so it gets a response id of its own,
        // which costs one more draw.
        error.responseInfo = newResponse();
        return {std::nullopt, std::move(error)};
    }
    ++m_loadTally.filled;
    return {newResponse(), std::nullopt};
}

ResponseInfo NetworkCore::newResponse() {
    // Sixteen hexadecimal digits and the closing zero byte.
    char id[17];
    std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(m_random()));
    std::string adapter =
        m_settings.adapters.empty() ? std::string(kDefaultAdapter) : m_settings.adapters.begin()->first;
    return ResponseInfo{id, adapter};
}

bool NetworkCore::canShow(const FullScreenAd& ad) const {
    if (ad.m_destroyed || ad.m_shown) {
        return false;
    }
    int64_t expiryUs = secondsToUs(fullScreenSettings(m_settings, ad.kind()).expirySeconds);
    // An ad loaded at 0.5 s with an expiry of 3600 s can be shown at 3600.4 s but not at 3600.5 s.
    // The current setting is used, so changing it affects ads already loaded. Another ad being on
    // screen is not considered here; showRefusal tests that.
    return expiryUs == 0 || m_nowUs - ad.m_loadedAtUs < expiryUs;
}

std::optional<AdError> NetworkCore::showRefusal(const FullScreenAd& ad) {
    // Each queued failure is used by one attempt and comes before the other tests. It does not
    // mark the ad as shown, so the same ad can be tried again.
    if (!m_showFailures.empty()) {
        ShowErrorCode code = m_showFailures.front();
        m_showFailures.pop_front();
        return showError(code, "The ad could not be shown.");
    }
    if (ad.m_shown) {
        return showError(ShowErrorCode::AdAlreadyShown, "The ad has already been shown.");
    }
    // show has already turned away destroyed ads and the test above shown ones, so expiry is the
    // one reason left.
    if (!canShow(ad)) {
        return showError(ShowErrorCode::AdNotReady, "The ad has expired.");
    }
    if (m_onScreen) {
        return showError(ShowErrorCode::AnotherAdShowing, "Another full-screen ad is already showing.");
    }
    return std::nullopt;
}

void NetworkCore::show(const std::shared_ptr<FullScreenAd>& ad, RewardCallback onReward) {
    std::string what = describeAd(*ad);
    if (ad->m_destroyed) {
        record("show " + what + " ignored: destroyed");
        return;
    }
    record("show " + what);
    if (std::optional<AdError> refusal = showRefusal(*ad)) {
        // The refusal is delivered by an update like any other event. The captured pointer keeps
        // the ad alive until then, even if the game lets go of it.
        m_events.schedule(m_nowUs, [this, ad, error = std::move(*refusal), what] {
            if (ad->m_destroyed) {
                return;
            }
            record("failed to open " + what + " code " + std::to_string(static_cast<int>(error.code)));
            if (ad->onAdFullScreenContentFailed) {
                ad->onAdFullScreenContentFailed(error);
            }
        });
        return;
    }

    // Set at once, before the opened event goes out, so a second show in between is refused as
    // already shown.
    ad->m_shown = true;
    const FullScreenSettings& kindSettings = fullScreenSettings(m_settings, ad->kind());
    bool rewarding = ad->kind() == AdKind::Rewarded || ad->kind() == AdKind::RewardedInterstitial;
    // The delays are copied, so later changes to the settings do not affect the ad on screen. The
    // slot holds a shared pointer, which keeps the ad alive until it is closed.
    m_onScreen = OnScreen{ad,
                          m_nowUs,
                          secondsToUs(kindSettings.closeDelaySeconds),
                          rewarding,
                          rewarding ? secondsToUs(m_settings.rewardWatchSeconds) : 0,
                          false,
                          std::move(onReward)};

    // Opening counts the impression, and each impression is paid.
    AdValue value{m_settings.paidPrecision,
                  uniformInt(std::max<int64_t>(kindSettings.paidMinMicros, 0),
                             std::max<int64_t>(kindSettings.paidMaxMicros, 0)),
                  "USD"};
    // Opened and paid share a due time, and the queue keeps ties in the order they were scheduled,
    // so opened comes first. As separate events each tests the destroyed flag, so a handler that
    // destroys the ad on opening also stops the payment event. The value is drawn before either
    // runs, so that does not shift later random draws.
    m_events.schedule(m_nowUs, [this, ad, what] {
        if (ad->m_destroyed) {
            return;
        }
        record("opened " + what);
        if (ad->onAdFullScreenContentOpened) {
            ad->onAdFullScreenContentOpened();
        }
    });
    m_events.schedule(m_nowUs, [this, ad, what, value] {
        if (ad->m_destroyed) {
            return;
        }
        record("paid " + what + " " + std::to_string(value.valueMicros) + " " + value.currencyCode);
        if (ad->onAdPaid) {
            ad->onAdPaid(value);
        }
    });
}

void NetworkCore::grantRewardIfWatched() {
    // Reaching the watch length exactly is enough: with 5 seconds, an ad shown at 2 s earns its
    // reward from 7 s on.
    if (!m_onScreen || !m_onScreen->rewarding || m_onScreen->rewardEarned ||
        m_nowUs - m_onScreen->shownAtUs < m_onScreen->watchLengthUs) {
        return;
    }
    // Marked when the reward is queued, not when it is delivered, so that closing the ad before
    // the next update cannot queue it twice.
    m_onScreen->rewardEarned = true;
    Reward reward = m_settings.reward;
    // The ad and the callback are copied into the event, because closing the ad may empty the slot
    // before it runs.
    m_events.schedule(m_nowUs, [this, ad = m_onScreen->ad, onReward = m_onScreen->onReward, reward] {
        if (ad->m_destroyed) {
            return;
        }
        record("earned reward " + describeAd(*ad) + " " + reward.type);
        if (onReward) {
            onReward(reward);
        }
    });
}

std::optional<ShowingAd> NetworkCore::showingAd() const {
    if (!m_onScreen) {
        return std::nullopt;
    }
    // Measured on the clock as of the last update, so the time stands still between updates.
    int64_t onScreenUs = m_nowUs - m_onScreen->shownAtUs;
    return ShowingAd{m_onScreen->ad->kind(),
                     m_onScreen->ad->adUnitId(),
                     onScreenUs,
                     onScreenUs >= m_onScreen->closeDelayUs,
                     m_onScreen->watchLengthUs,
                     m_onScreen->rewardEarned};
}

bool NetworkCore::closeShowingAd() {
    if (!m_onScreen) {
        record("close refused: nothing on screen");
        return false;
    }
    std::string what = describeAd(*m_onScreen->ad);
    // An ad shown at 2 s with a close delay of 5 s is refused at 6.9 s and can be closed from 7 s
    // on.
    if (m_nowUs - m_onScreen->shownAtUs < m_onScreen->closeDelayUs) {
        record("close refused: " + what + " may not be closed yet");
        return false;
    }
    // Closing at the very moment the watch length is reached still pays.
    grantRewardIfWatched();
    // The slot is emptied only after the reward check above, which still needs it. Because the
    // reward was queued first, the game hears of it before the closed event. With the slot free at
    // once, the next ad can be shown without waiting for that event.
    std::shared_ptr<FullScreenAd> ad = std::move(m_onScreen->ad);
    m_onScreen.reset();
    record("close " + what);
    m_events.schedule(m_nowUs, [this, ad, what] {
        if (ad->m_destroyed) {
            return;
        }
        record("closed " + what);
        if (ad->onAdFullScreenContentClosed) {
            ad->onAdFullScreenContentClosed();
        }
    });
    return true;
}

void NetworkCore::addBanner(const std::shared_ptr<BannerView>& view) {
    // Views that were destroyed or let go are cleared out at each addition, so the list does not
    // grow with every banner ever made.
    std::erase_if(m_banners, [](const std::weak_ptr<BannerView>& w) {
        auto banner = w.lock();
        return !banner || banner->m_destroyed;
    });
    m_banners.push_back(view);
}

std::vector<BannerState> NetworkCore::banners() const {
    std::vector<BannerState> states;
    for (const std::weak_ptr<BannerView>& weak : m_banners) {
        std::shared_ptr<BannerView> view = weak.lock();
        // Destroyed views may still be in the list until the next addition, so they are skipped
        // here as well. Hidden or unloaded banners are reported, but as not visible.
        if (!view || view->m_destroyed) {
            continue;
        }
        states.push_back(BannerState{view->adUnitId(), view->position(), view->size(), view->pixels(),
                                     view->m_loaded, view->m_loaded && !view->m_hidden});
    }
    return states;
}

int64_t NetworkCore::latencyUs(double seconds) {
    int64_t base = secondsToUs(seconds);
    int64_t jitter = secondsToUs(m_settings.latencyJitterSeconds);
    // Half a second with 0.2 of jitter gives 500000 to 700000 microseconds. Without jitter no
    // number is drawn, so switching it on or off changes the later draws of a seeded run.
    return jitter > 0 ? base + uniformInt(0, jitter) : base;
}

double NetworkCore::uniformUnit() {
    // Keeps the top 53 bits of a 64-bit draw, as many as a double holds exactly, and scales them
    // by 2 to the power -53. The largest result is therefore just below 1.
    return static_cast<double>(m_random() >> 11) * 0x1.0p-53;
}

int64_t NetworkCore::uniformInt(int64_t low, int64_t high) {
    if (high < low) {
        std::swap(low, high);
    }
    // Both ends are included: 1000 to 12000 gives a span of 11001 and draws from 0 to 11000.
    // Unsigned arithmetic keeps the difference from overflowing. A range covering all 64-bit
    // values wraps the span to 0, and the raw draw is then used, as a remainder by zero is
    // undefined.
    uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
    uint64_t draw = span == 0 ? m_random() : m_random() % span;
    return static_cast<int64_t>(static_cast<uint64_t>(low) + draw);
}

} // namespace fw::platform::ads::detail
