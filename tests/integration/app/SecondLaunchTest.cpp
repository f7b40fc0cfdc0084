#include "ads/AdmobManager.h"
#include "ads/AdsController.h"
#include "app/Autopilot.h"
#include "app/Game.h"
#include "common/StoredKeys.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"
#include "scenes/menu/MenuLabels.h"
#include "support/MenuScenePlayer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fw {
namespace {

namespace label = menulabels;

// One start of the program on a data folder, played the way a player does:
// the consent form answered, full-screen ads watched to the end and closed.
class Launch {
public:
    explicit Launch(const std::filesystem::path& dataDir) : m_game(options(dataDir), registerScenes) {
        m_game.start();
    }

    Game& game() { return m_game; }
    test::MenuScenePlayer& player() { return m_player; }
    platform::ads::AdsNetwork& network() { return m_game.adsNetwork(); }
    AdmobManager& manager() { return *AdsController::Instance.get()->_admobManager; }

    void step() {
        if (network().consent().formShowing()) {
            network().consent().answerForm(platform::ads::ConsentChoice::Consent);
        }
        if (auto ad = network().showingAd();
            ad && ad->closable && (ad->watchLengthUs == 0 || ad->rewardEarned)) {
            network().closeShowingAd();
        }
        m_game.step();
    }
    // Steps until `done` holds; false when it did not within `seconds`.
    bool until(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / platform::kFixedFrameSeconds); ++i) {
            if (done()) {
                return true;
            }
            step();
        }
        return done();
    }
    void play(double seconds) {
        until([] { return false; }, seconds);
    }
    bool inMenu() { return m_game.activeScene() == 1 && m_player.shows("MainMenuPanel"); }

private:
    static GameOptions options(const std::filesystem::path& dataDir) {
        GameOptions options;
        options.dataDir = dataDir;
        return options;
    }

    Game m_game;
    test::MenuScenePlayer m_player{m_game.engine()};
};

// A returning player (consent and profile stored by the first start) meets
// every ad kind loaded within a few seconds of the main menu, and the reward
// buttons enabled and paying.
TEST(SecondLaunch, EveryAdKindIsReadySoonAfterTheMenuAndTheRewardButtonsPay) {
    TempFolder folder;
    {
        Launch first(folder.path());
        ASSERT_TRUE(first.until([&] { return first.player().canPress(label::Save); }, 10));
        first.player().press(label::Save);
        ASSERT_TRUE(first.until([&] { return first.inMenu(); }, 15));
        first.play(2);
    }

    Launch second(folder.path());
    ASSERT_TRUE(second.until([&] { return second.inMenu(); }, 10));
    AdmobManager& manager = second.manager();
    auto bannersOnScreen = [&] {
        size_t visible = 0;
        for (const platform::ads::BannerState& banner : second.network().banners()) {
            visible += banner.visible ? 1 : 0;
        }
        return visible;
    };
    EXPECT_TRUE(second.until(
        [&] {
            return manager.interstitialReady(0) && manager.rewardedReady(0) &&
                   manager.rewardedInterstitialReady(0) && bannersOnScreen() == 2;
        },
        5))
        << "interstitial " << manager.interstitialReady(0) << ", rewarded " << manager.rewardedReady(0)
        << ", rewarded interstitial " << manager.rewardedInterstitialReady(0) << ", banners "
        << bannersOnScreen();
    EXPECT_TRUE(manager._appOpenAd) << "the app-open ad shown at the splash has loaded again";
    for (const platform::LogEntry& entry : second.game().log().entries()) {
        EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.text;
    }

    // The garage's coin gift.
    ASSERT_TRUE(second.player().press(label::Play));
    ASSERT_TRUE(second.until([&] { return second.player().canPress(label::FreeCoins); }, 3));
    const int coins = read(second.game().prefs(), keys::Coin);
    ASSERT_TRUE(second.player().press(label::FreeCoins));
    ASSERT_TRUE(second.network().showingAd().has_value());
    second.until([&] { return !second.network().showingAd(); }, 15);
    second.play(1);
    EXPECT_EQ(read(second.game().prefs(), keys::Coin), coins + 1000);

    // A weather unlock, once the rewarded ad has loaded again.
    ASSERT_TRUE(second.player().press(label::Select));
    second.play(0.5);
    ASSERT_TRUE(second.player().press(label::CityMode));
    second.play(0.5);
    ASSERT_TRUE(second.player().press(std::string(label::LevelPrefix) + "1"));
    ASSERT_TRUE(second.until([&] { return second.player().canPress(label::UnlockNight); }, 5));
    EXPECT_FALSE(second.player().canPress(label::Night));
    ASSERT_TRUE(second.player().press(label::UnlockNight));
    second.until([&] { return !second.network().showingAd(); }, 15);
    second.play(1);
    EXPECT_TRUE(second.player().canPress(label::Night));
}

// The volumes set on the settings page are the volumes of the next start: the
// sliders show them, and the menu's and a level's sources play at them.
TEST(SecondLaunch, TheVolumesSetInTheSettingsComeBackOnTheNextStart) {
    TempFolder folder;
    {
        Launch first(folder.path());
        ASSERT_TRUE(first.until([&] { return first.player().canPress(label::Save); }, 10));
        first.player().press(label::Save);
        ASSERT_TRUE(first.until([&] { return first.inMenu(); }, 15));
        ASSERT_TRUE(first.player().press(label::Settings));
        first.play(0.5);
        first.player().object("MusicVolumeSlider")->getComponent<platform::Slider>()->setValue(0.3f);
        first.player().object("SoundVolumeSlider")->getComponent<platform::Slider>()->setValue(0.4f);
        first.play(0.5);
    }

    Launch second(folder.path());
    ASSERT_TRUE(second.until([&] { return second.inMenu(); }, 10));
    auto source = [&](const char* object) {
        return second.player().object(object)->getComponent<platform::AudioSource>();
    };
    EXPECT_FLOAT_EQ(source("MenuMusic")->volume, 0.3f);
    EXPECT_FLOAT_EQ(source("TapSound")->volume, 0.4f);
    ASSERT_TRUE(second.player().press(label::Settings));
    second.play(0.5);
    EXPECT_FLOAT_EQ(second.player().object("MusicVolumeSlider")->getComponent<platform::Slider>()->value(), 0.3f);
    EXPECT_FLOAT_EQ(second.player().object("SoundVolumeSlider")->getComponent<platform::Slider>()->value(), 0.4f);

    // Into a level: its music at the music volume, its effects at the sound volume.
    second.game().engine().scenes().loadScene(2);
    second.play(1);
    EXPECT_FLOAT_EQ(source("LevelMusic")->volume, 0.3f);
    EXPECT_TRUE(source("LevelMusic")->isPlaying()) << "a level has music of its own";
    EXPECT_FLOAT_EQ(second.player().object("Tractor1")->getComponent<platform::AudioSource>()->volume, 0.25f * 0.4f)
        << "the engine";
    EXPECT_FLOAT_EQ(source("HornSound")->volume, 0.4f);
    EXPECT_FLOAT_EQ(source("TrainSoundZone")->volume, 0.4f);
}

// Next pressed while the level-done interstitial is up and cannot be closed
// yet: that one press pays once and opens the next level, and nothing pressed
// after it, before the load, pays again.
TEST(LevelDone, ANextPressedUnderTheLevelDoneInterstitialPaysOnceAndOpensOneLevel) {
    TempFolder folder;
    Launch launch(folder.path());
    Autopilot autopilot;
    // The autopilot plays to the level-complete panel; from there the test presses.
    ASSERT_TRUE(launch.until(
        [&] {
            autopilot.act(launch.game().engine(), &launch.network());
            return launch.game().activeScene() == 2 && launch.player().shows("LevelCompletePanel");
        },
        120));
    const int coins = read(launch.game().prefs(), keys::Coin);
    const int level = read(launch.game().prefs(), keys::Level);
    ASSERT_TRUE(launch.until([&] { return launch.network().showingAd().has_value(); }, 5));
    ASSERT_FALSE(launch.network().showingAd()->closable);
    ASSERT_TRUE(launch.player().press("Next"));
    for (int i = 0; i < 600 && !launch.game().engine().scenes().loadPending(); ++i) {
        launch.step();
        launch.player().press("Next");
    }
    launch.play(2);
    EXPECT_EQ(read(launch.game().prefs(), keys::Coin), coins + 500);
    EXPECT_EQ(read(launch.game().prefs(), keys::Level), level + 1);
    EXPECT_FALSE(launch.player().shows("LevelCompletePanel"));
}

} // namespace
} // namespace fw
