// Whole games from an empty data folder through every level and back to the
// main menu, while the ad network and the device misbehave at random: any fill
// rate, every load error, ads that fail to open, answers up to ten seconds
// late, the network dropping and coming back, consent errors, and a device with
// little memory or plenty. Every game must finish and store only valid values.
//
// FIELDWORK_SOAK_GAMES sets the number of games (default 3); tools/soak.sh runs
// many in parallel shards and adds up the figures each game prints.

#include "support/ReliabilityPlay.h"

#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/device/Device.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace fw {
namespace {

int soakGames() {
    const char* text = std::getenv("FIELDWORK_SOAK_GAMES");
    const int games = text ? std::atoi(text) : 3;
    return games > 0 ? games : 3;
}

constexpr std::array kLoadErrors = {
    platform::ads::LoadErrorCode::InternalError, platform::ads::LoadErrorCode::InvalidRequest,
    platform::ads::LoadErrorCode::NetworkError, platform::ads::LoadErrorCode::NoFill,
    platform::ads::LoadErrorCode::Timeout};
constexpr std::array kShowErrors = {
    platform::ads::ShowErrorCode::InternalError, platform::ads::ShowErrorCode::AdAlreadyShown,
    platform::ads::ShowErrorCode::AdNotReady, platform::ads::ShowErrorCode::AnotherAdShowing};
constexpr std::array kFormErrors = {
    platform::ads::FormErrorCode::InternalError, platform::ads::FormErrorCode::NetworkError,
    platform::ads::FormErrorCode::InvalidOperation, platform::ads::FormErrorCode::Timeout};

constexpr int kLowMemoryMB = 1024;
constexpr int kAmpleMemoryMB = 8192;

// Decides, once a second of game time, which faults start or end, from a seed
// of its own so each game's faults repeat exactly.
class FaultSchedule {
public:
    explicit FaultSchedule(uint64_t seed) : m_random(seed) {}

    GameOptions options(const std::filesystem::path& dataDir, uint64_t seed) {
        GameOptions options;
        options.dataDir = dataDir;
        options.seed = seed;
        options.adsFill = uniform(0, 1);
        options.adsLatency = uniform(0, 10);
        options.memoryMB = chance(0.3) ? kLowMemoryMB : kAmpleMemoryMB;
        options.offline = chance(0.1);
        return options;
    }

    // Before the game's first frame: a consent form that cannot be gathered, sometimes.
    void beforeStart(Game& game) {
        if (chance(0.4)) {
            game.adsNetwork().consent().setGatherError(
                platform::ads::FormError{pick(kFormErrors), "simulated form error"});
            m_consentFailing = true;
            ++injected.consent;
        }
    }

    void beforeFrame(Game& game, int64_t frame) {
        if (frame % 60 != 0) {
            return;
        }
        platform::ads::AdsNetwork& network = game.adsNetwork();
        platform::ads::NetworkSettings& settings = network.settings();
        if (chance(0.05)) {
            settings.fillRate = uniform(0, 1);
            ++injected.fill;
        }
        if (chance(0.05)) {
            settings.latencySeconds = uniform(0, 10);
            settings.latencyJitterSeconds = uniform(0, 2);
            ++injected.latency;
        }
        if (chance(0.04)) {
            network.failNextLoad(pick(kLoadErrors));
            ++injected.loadError;
        }
        if (settings.errorForEveryLoad ? chance(0.2) : chance(0.02)) {
            settings.errorForEveryLoad =
                settings.errorForEveryLoad ? std::nullopt : std::optional(pick(kLoadErrors));
            injected.everyLoadFails += settings.errorForEveryLoad ? 1 : 0;
        }
        if (chance(0.04)) {
            network.failNextShow(pick(kShowErrors));
            ++injected.showError;
        }
        platform::Device& device = game.device();
        if (network.offline() ? chance(0.15) : chance(0.02)) {
            const bool offline = !network.offline();
            network.setOffline(offline);
            device.reachability = offline ? platform::NetworkReachability::NotReachable
                                          : platform::NetworkReachability::ViaLocalAreaNetwork;
            injected.networkDrop += offline ? 1 : 0;
        }
        if (chance(0.02)) {
            device.memoryMB = device.memoryMB == kLowMemoryMB ? kAmpleMemoryMB : kLowMemoryMB;
            ++injected.memory;
        }
        if (m_consentFailing && chance(0.1)) {
            network.consent().setGatherError(std::nullopt);
            m_consentFailing = false;
        }
    }

    struct Tally {
        int fill = 0;
        int latency = 0;
        int loadError = 0;
        int everyLoadFails = 0;
        int showError = 0;
        int networkDrop = 0;
        int memory = 0;
        int consent = 0;

        int total() const {
            return fill + latency + loadError + everyLoadFails + showError + networkDrop + memory + consent;
        }
    } injected;

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(m_random);
    }
    template <class Array>
    typename Array::value_type pick(const Array& values) {
        return values[std::uniform_int_distribution<size_t>(0, values.size() - 1)(m_random)];
    }

    std::mt19937_64 m_random;
    bool m_consentFailing = false;
};

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, AWholeGameWithRandomFaultsFinishesAndStoresOnlyValidValues) {
    const int game = GetParam();
    const uint64_t seed = 1000 + static_cast<uint64_t>(game);
    TempFolder folder;
    FaultSchedule faults(seed);
    ReliabilityPlay play(faults.options(folder.path() / "data", seed), 0);
    faults.beforeStart(play.game());

    const bool finished = play.play([&](Game& g, int64_t frame) { faults.beforeFrame(g, frame); });
    const auto& t = faults.injected;
    // One line per game for tools/soak.sh to add up.
    std::printf("soak game %d seed %llu: %s, %d levels, %d faults (fill %d, latency %d, load error %d, "
                "every load failing %d, show error %d, network drop %d, memory %d, consent %d)\n",
                game, static_cast<unsigned long long>(seed), finished ? "finished" : "NOT FINISHED",
                play.levelsCompleted, t.total(), t.fill, t.latency, t.loadError, t.everyLoadFails,
                t.showError, t.networkDrop, t.memory, t.consent);

    // What the faults did to the ads, and what the game did then: how many
    // loads went unfilled, the ad covers that came and went with no ad behind
    // them, the interstitials shown and the rewarded unlock.
    const platform::ads::LoadTally& loads = play.game().adsNetwork().loadTally();
    auto linesWith = [&](const std::string& text) {
        return std::count_if(play.lines.begin(), play.lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    std::printf("soak ads game %d: %d filled, %d unfilled, %d failed, %ld interstitials shown, "
                "%ld covers without an ad, %ld rewarded ads shown, %ld rewarded\n",
                game, loads.filled, loads.unfilled, loads.failed, linesWith("ad shown: interstitial"),
                linesWith("ad failed: none to show"), linesWith("ad shown: rewarded"),
                linesWith("rewarded: "));

    ASSERT_TRUE(finished) << play.transcript();
    EXPECT_EQ(play.levelsCompleted, keys::kLevelCount) << play.transcript();
    EXPECT_TRUE(play.badWrites.empty()) << ::testing::PrintToString(play.badWrites);
    EXPECT_EQ(read(play.game().prefs(), keys::UnlockedLevel), keys::kLevelCount + 1);
    EXPECT_EQ(read(play.game().prefs(), keys::Coin), 500 * keys::kLevelCount);
}

INSTANTIATE_TEST_SUITE_P(Reliability, Soak, ::testing::Range(0, soakGames()),
                         [](const auto& info) { return "Game" + std::to_string(info.param); });

} // namespace
} // namespace fw
