// Stored values a player (or a damaged disk, or an older build) may leave in the
// data folder: out of range, unknown names, the wrong type. The game must start,
// play a level and from then on store only valid values.

#include "support/ReliabilityPlay.h"

#include "platform/prefs/FilePreferenceBackend.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace fw {
namespace {

// One bad state of the store: the name ends up in the test's name and messages, and the function
// writes its values over progress that is already sound.
struct StoredCase {
    const char* name;
    std::function<void(platform::PreferenceStore&)> store;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoredCase; without it a failing parameter is printed as raw bytes.
void PrintTo(const StoredCase& stored, std::ostream* out) {
    *out << stored.name;
}

// Progress as a player who has finished three levels has it, so that the
// bad value is the only thing out of the ordinary.
void storeSoundProgress(platform::PreferenceStore& prefs) {
    write(prefs, keys::ProfilePanel, 1);
    write(prefs, keys::UnlockedLevel, 4);
    write(prefs, keys::Level, 3);
    write(prefs, keys::Coin, 1500);
}

// These writes come after storeSoundProgress, so they replace its value where both use the same
// key. CoinNearTheTop leaves room for exactly 100 more coins: 2147483547 + 101 no longer fits an
// int, so a reward can push the total over the edge.
const StoredCase kCases[] = {
    {"Level42", [](platform::PreferenceStore& p) { write(p, keys::Level, 42); }},
    {"LevelMinus1", [](platform::PreferenceStore& p) { write(p, keys::Level, -1); }},
    {"UnlockedLevel0", [](platform::PreferenceStore& p) { write(p, keys::UnlockedLevel, 0); }},
    {"UnlockedLevel99", [](platform::PreferenceStore& p) { write(p, keys::UnlockedLevel, 99); }},
    {"Tractor7", [](platform::PreferenceStore& p) { write(p, keys::Tractor, 7); }},
    {"ControlJoystick", [](platform::PreferenceStore& p) { write(p, keys::Control, "Joystick"); }},
    {"WeatherSnow", [](platform::PreferenceStore& p) { write(p, keys::Weather, "Snow"); }},
    {"CoinMinus5", [](platform::PreferenceStore& p) { write(p, keys::Coin, -5); }},
    {"CoinNearTheTop", [](platform::PreferenceStore& p) { write(p, keys::Coin, INT_MAX - 100); }},
    {"WrongTypes",
     [](platform::PreferenceStore& p) {
         // The typed setters put a different type under a known key: Level and Coin were stored as
         // whole numbers by storeSoundProgress and become a string and a fraction here.
         p.setString("Level", "3");
         p.setFloat("UnlockedLevel", 5.5f);
         p.setFloat("Coin", 2.5f);
         p.setString("Tractor", "1");
         p.setInt("Control", 1);
         p.setInt("Weather", 2);
         p.setString("ProfilePanel", "yes");
         p.setString("AdsRemoved", "1");
     }},
    {"EverythingAtOnce",
     [](platform::PreferenceStore& p) {
         write(p, keys::Level, 42);
         write(p, keys::UnlockedLevel, 0);
         write(p, keys::Tractor, 7);
         write(p, keys::Control, "Joystick");
         write(p, keys::Weather, "Snow");
         write(p, keys::Coin, -5);
         write(p, keys::Truck1, 9);
         write(p, keys::Night, -3);
     }},
};

class BadStoredValue : public ::testing::TestWithParam<std::tuple<StoredCase, ReliabilityPlay::Start>> {
protected:
    void SetUp() override {
        const auto& [stored, start] = GetParam();
        {
            // The inner block ends this store's life before the game opens the same prefs.txt, and
            // save() has to come before that end so that the game starts from the bad values.
            platform::PreferenceStore prefs(
                std::make_unique<platform::FilePreferenceBackend>(m_folder.path() / "prefs.txt"));
            storeSoundProgress(prefs);
            stored.store(prefs);
            prefs.save();
        }
        GameOptions options;
        options.dataDir = m_folder.path();
        m_play = std::make_unique<ReliabilityPlay>(options, 1, start);
    }

    // Declared before m_play and therefore destroyed after it: the game is gone before its data
    // folder goes.
    TempFolder m_folder;
    std::unique_ptr<ReliabilityPlay> m_play;
};

TEST_P(BadStoredValue, TheGamePlaysALevelAndStoresOnlyValidValues) {
    ASSERT_TRUE(m_play->play()) << m_play->transcript();
    SCOPED_TRACE(m_play->transcript());
    EXPECT_GE(m_play->levelsCompleted, 1);
    EXPECT_TRUE(m_play->badWrites.empty()) << ::testing::PrintToString(m_play->badWrites);

    // What the next start reads is a sound file holding the completed level.
    m_play.reset();
    // The fresh store reports into this log, so an empty log means that loading the file raised no
    // complaint.
    platform::Log log;
    platform::PreferenceStore stored(
        std::make_unique<platform::FilePreferenceBackend>(m_folder.path() / "prefs.txt"), &log);
    EXPECT_TRUE(log.entries().empty());
    // The bound is 2 and not 5 because a case may replace the sound 4, for example with 0, and the
    // level played then need not be level 3.
    EXPECT_GE(read(stored, keys::UnlockedLevel), 2);
    EXPECT_GE(read(stored, keys::Coin), 0);
}

INSTANTIATE_TEST_SUITE_P(Reliability, BadStoredValue,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(ReliabilityPlay::Start::Splash,
                                                              ReliabilityPlay::Start::Gameplay)),
                         [](const auto& info) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, which is why minus signs are spelled out: the pair
                             // becomes LevelMinus1FromTheSplash.
                             const bool splash = std::get<1>(info.param) == ReliabilityPlay::Start::Splash;
                             return std::string(std::get<0>(info.param).name) +
                                    (splash ? "FromTheSplash" : "InTheGameplayScene");
                         });

} // namespace
} // namespace fw
