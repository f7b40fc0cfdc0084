/*
 * Public face of the simulated ads network: most calls pass straight to one shared NetworkCore,
 * which holds the clock, settings, request configuration, screen and call log. The consent and
 * app-state objects are built on that same core. Only the choices about background pausing and the
 * event thread are stored in this class, and setting them is also recorded through the core.
 */
#include "platform/ads_sdk/AdsNetwork.h"

#include "platform/ads_sdk/detail/NetworkCore.h"

#include <string>

namespace fw::platform::ads {

namespace detail {
// Returns shared ownership, so a holder can keep the core alive after the AdsNetwork itself is
// gone.
std::shared_ptr<NetworkCore> coreOf(AdsNetwork& network) {
    return network.m_core;
}
} // namespace detail

namespace {

// Serves both tag enums, which share the values -1, 0 and 1; -1 takes the default branch.
std::string_view tagName(int tag) {
    switch (tag) {
    case 0:
        return "false";
    case 1:
        return "true";
    default:
        return "unspecified";
    }
}

} // namespace

// m_core must stay declared before the other two members: they are constructed from *m_core, and
// members are destroyed in reverse order, so the core is released after them.
AdsNetwork::AdsNetwork(const std::filesystem::path& dataFolder, uint64_t seed, Log* log)
    : m_core(std::make_shared<detail::NetworkCore>(seed)),
      m_consent(std::make_unique<ConsentInformation>(*m_core, dataFolder, log)),
      m_appState(std::make_unique<AppStateNotifier>(*m_core)) {}

AdsNetwork::~AdsNetwork() = default;

void AdsNetwork::update(int64_t realNowUs) {
    m_core->update(realNowUs);
}

int64_t AdsNetwork::nowUs() const {
    return m_core->nowUs();
}

void AdsNetwork::initialize(InitializationCallback onComplete) {
    m_core->initialize(std::move(onComplete));
}

void AdsNetwork::setRequestConfiguration(const RequestConfiguration& configuration) {
    // The whole configuration is replaced, not merged: a field the caller leaves at its default
    // overwrites an earlier choice.
    m_core->requestConfiguration() = configuration;
    // An empty optional reads "unset", distinct from "off". A child-directed True with the rest at
    // defaults is recorded as "child-directed true under-age unspecified first-party id unset".
    std::string firstPartyId = configuration.publisherFirstPartyIdEnabled
                                   ? (*configuration.publisherFirstPartyIdEnabled ? "on" : "off")
                                   : "unset";
    m_core->record("set request configuration child-directed " +
                   std::string(tagName(static_cast<int>(configuration.tagForChildDirectedTreatment))) +
                   " under-age " +
                   std::string(tagName(static_cast<int>(configuration.tagForUnderAgeOfConsent))) +
                   " first-party id " + firstPartyId);
}

const RequestConfiguration& AdsNetwork::requestConfiguration() const {
    return m_core->requestConfiguration();
}

void AdsNetwork::setPauseAppOnBackground(bool pause) {
    m_pauseAppOnBackground = pause;
    m_core->record(pause ? "pause app on background on" : "pause app on background off");
}

void AdsNetwork::setRaiseAdEventsOnMainThread(bool onMainThread) {
    m_raiseAdEventsOnMainThread = onMainThread;
    m_core->record(onMainThread ? "raise ad events on main thread on" : "raise ad events on main thread off");
}

// Hands out the core's own settings, so edits through the reference apply directly, without a
// setter call.
NetworkSettings& AdsNetwork::settings() {
    return m_core->settings();
}

void AdsNetwork::setOffline(bool offline) {
    m_core->setOffline(offline);
}

bool AdsNetwork::offline() const {
    return m_core->offline();
}

void AdsNetwork::failNextLoad(LoadErrorCode code, std::string adUnitId) {
    m_core->failNextLoad(code, std::move(adUnitId));
}

void AdsNetwork::failNextShow(ShowErrorCode code) {
    m_core->failNextShow(code);
}

void AdsNetwork::setScreen(const ScreenMetrics& screen) {
    m_core->screen() = screen;
}

const ScreenMetrics& AdsNetwork::screen() const {
    return m_core->screen();
}

std::optional<ShowingAd> AdsNetwork::showingAd() const {
    return m_core->showingAd();
}

bool AdsNetwork::closeShowingAd() {
    return m_core->closeShowingAd();
}

std::vector<BannerState> AdsNetwork::banners() const {
    return m_core->banners();
}

// A reference into the core, so the counts seen through it can change later; showingAd() and
// banners() return values instead.
const LoadTally& AdsNetwork::loadTally() const {
    return m_core->loadTally();
}

const CallLog& AdsNetwork::callLog() const {
    return m_core->callLog();
}

CallLog& AdsNetwork::callLog() {
    return m_core->callLog();
}

} // namespace fw::platform::ads
