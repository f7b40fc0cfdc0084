#include "ads/AdmobManager.h"
#include "ads/AdsController.h"
#include "analytics/FireBaseInitializer.h"
#include "analytics/FirebaseAnalyticsHandler.h"
#include "common/StoredKeys.h"
#include "menu/AlertMessage.h"
#include "menu/MainMenu.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/AdsNetworkSystem.h"
#include "platform/analytics_sdk/AnalyticsService.h"
#include "platform/analytics_sdk/AnalyticsSystem.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Render.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/menu/MenuLabels.h"
#include "scenes/splash/SplashScene.h"
#include "support/MenuScenePlayer.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>

namespace fw::test {
namespace {

namespace label = menulabels;

using test::kFrame;

// What the gameplay scene found in the store when it was built.
struct GameplayStart {
    // The -1 defaults cannot be mistaken for a real hand-over, since level and tractor are counted
    // from 0 and a first game really does hand over 0 for both.
    int loads = 0;
    int level = -1;
    int tractor = -1;
    std::string weather;
};

// The game from its first scene: scenes 0 and 1 as built for the program, the
// simulated ads network and analytics stepped by the engine, and a stand-in
// scene 2 that records what the menu handed it.
class MenuScenesTest : public ::testing::Test {
protected:
    // Order matters from here on: members are destroyed in reverse, so the engine in the world
    // goes before the network and the analytics service that SetUp hands to its systems. The
    // references and the player below are bound to the world, so they must follow it.
    platform::ads::AdsNetwork network{{}, 11};
    platform::analytics::AnalyticsService analytics{{}, nullptr};
    test::TestEngine world{test::Physics::With};
    platform::Engine& engine = world.engine;
    platform::PreferenceStore& store = world.store;
    MenuScenePlayer player{engine};
    GameplayStart gameplay;

    // Registers everything but loads nothing, which leaves a test free to fill the store and set
    // up the device before the first scene is built.
    void SetUp() override {
        engine.addSystem<platform::ads::AdsNetworkSystem>().use(network);
        engine.addSystem<platform::analytics::AnalyticsSystem>().use(analytics);
        engine.scenes().registerScene(0, "Splash", buildSplashScene);
        engine.scenes().registerScene(1, "MainMenu", buildMainMenuScene);
        // Runs at each load of scene 2, so a count of 1 also shows that the menu did not start the
        // game twice. The values are copied here, at the moment a real level would read them.
        engine.scenes().registerScene(2, "Gameplay", [this](platform::Scene& scene) {
            ++gameplay.loads;
            gameplay.level = read(store, keys::Level);
            gameplay.tractor = read(store, keys::Tractor);
            gameplay.weather = read(store, keys::Weather);
            // The stored level counts from 0 and the text from 1: a stored 2 reads "Level 3".
            scene.createObject("GameplayCanvas")
                .addComponent<platform::Text>("Level " + std::to_string(gameplay.level + 1));
        });
    }

    // The engine's log is printed for a failed test alone, with the frame of each entry, so that a
    // failure can be matched to what the game was doing.
    void TearDown() override {
        if (HasFailure()) {
            for (const platform::LogEntry& e : engine.log().entries()) {
                std::cout << "log[" << e.frame << "] " << e.text << "\n";
            }
        }
    }

    platform::Device& device() { return engine.system<platform::Device>(); }
    int sceneIndex() const { return engine.scenes().activeSceneIndex(); }

    // Any stored value that decides how the game opens has to be written before this call.
    void startGame() {
        engine.scenes().loadScene(0);
        engine.frame(kFrame);
    }
    bool runUntil(const std::function<bool()>& done, double seconds) { return world.runUntil(done, seconds); }
    // Watches a full-screen ad on screen until it may be closed (and, for a
    // rewarded one, until it has paid), then closes it.
    bool watchAndCloseAd() {
        // False here means that no ad was on screen, so a test that asserts the result also proves
        // that an ad had appeared.
        if (!network.showingAd()) {
            return false;
        }
        // The outcome of the wait is not looked at: after 60 s without an end the close is tried
        // all the same, and its result is what the caller gets.
        runUntil(
            [&] {
                // Asked for anew at each check, because the state changes as frames pass and the
                // ad may go away by itself, which ends the wait too.
                auto ad = network.showingAd();
                // A watch length of 0 means there is nothing to sit through, so being closable is
                // enough. With any other length the reward must have been earned as well, or
                // closing would come before the payment.
                return !ad || (ad->closable && (ad->watchLengthUs == 0 || ad->rewardEarned));
            },
            60);
        return network.closeShowingAd();
    }
    // Plays on for a while as a player would: answers the consent form and
    // closes each ad once it has been watched.
    void playFor(double seconds) {
        // The number of frames is fixed at the start, and frames spent watching an ad are not
        // taken from it. Playing for 0.5 s with an ad that takes 5 s therefore moves the game on
        // by about 5.5 s.
        for (int i = 0, n = world.framesIn(seconds); i < n; ++i) {
            if (network.consent().formShowing()) {
                network.consent().answerForm(platform::ads::ConsentChoice::Consent);
            }
            if (network.showingAd()) {
                watchAndCloseAd();
            }
            engine.frame(kFrame);
        }
    }
    // A start of the game up to the menu's first page, handling what shows up on the way.
    void startToMenu() {
        // Needs a start that asks for consent, since a form that does not show within 2 s fails
        // the helper. Cases without ads use startGame and playFor instead.
        startGame();
        ASSERT_TRUE(runUntil([&] { return network.consent().formShowing(); }, 2));
        network.consent().answerForm(platform::ads::ConsentChoice::Consent);
        // Goes in steps of one frame length so that the loop stops soon after the menu becomes
        // active. The bound of 600 steps turns a splash that never ends into a failure rather than
        // a hang.
        for (int i = 0; i < 10 * 60 && sceneIndex() != 1; ++i) {
            playFor(kFrame);
        }
        ASSERT_EQ(sceneIndex(), 1);
        // Gives the menu half a second to open its first page and clears away an ad that comes up
        // meanwhile, which could otherwise be in the way of the first press.
        playFor(0.5);
    }
    // A fatal assertion returns from the function it stands in, which is why this and the other
    // asserting helpers return void. The frame after the press lets its effects reach the scene
    // before the caller looks at them.
    void pressOrFail(std::string_view buttonLabel) {
        ASSERT_TRUE(player.press(buttonLabel)) << "no pressable button \"" << buttonLabel << "\"";
        engine.frame(kFrame);
    }
    // From the main page through the garage (tractor 1) and the mode page to the level list.
    void goToLevelList() {
        // Has to start on the main page with the selected tractor owned, because Select cannot be
        // pressed for a locked one.
        pressOrFail(label::Play);
        pressOrFail(label::Select);
        pressOrFail(label::CityMode);
        ASSERT_TRUE(player.shows("LevelSelectionPanel"));
    }
};

// Starts on an empty store, so it covers what the other tests skip by storing the profile flag:
// the profile page, the ad behind its save and the locked state of nearly everything.
TEST_F(MenuScenesTest, FirstStartWalksFromTheSplashThroughEveryStepToTheGameplayScene) {
    startGame();
    EXPECT_EQ(sceneIndex(), 0);
    EXPECT_TRUE(player.shows("ProgressBar"));

    // The consent form is asked for on the splash; ads start once it is answered.
    ASSERT_TRUE(runUntil([&] { return network.consent().formShowing(); }, 2));
    network.consent().answerForm(platform::ads::ConsentChoice::Consent);
    // Initialisation is waited for after the answer, not before it, because the ads start depends
    // on the consent given.
    ASSERT_TRUE(runUntil([&] { return AdmobManager::_isInitialized.get() == true; }, 2));

    // The splash fills its bar and hands over to the menu; the services stay.
    world.run(0.5);
    EXPECT_EQ(sceneIndex(), 0);
    bool appOpenOnSplash = false;
    for (int i = 0; i < 5 * 60 && sceneIndex() == 0; ++i) {
        // Looked at before playFor, which closes an ad within the same call; checked afterwards,
        // the app-open ad would be gone unseen. The flag keeps a sighting once made.
        auto ad = network.showingAd();
        appOpenOnSplash = appOpenOnSplash || (ad && ad->kind == platform::ads::AdKind::AppOpen);
        playFor(kFrame);
    }
    ASSERT_EQ(sceneIndex(), 1);
    EXPECT_TRUE(appOpenOnSplash) << "the splash lasts long enough for the start-up app-open ad";
    // Being found is not enough for these services: an object of the same name built by the menu
    // would pass. Comparing the owning scene shows that they live where a scene load does not
    // remove them.
    platform::Scene& lasting = engine.scenes().persistentScene();
    for (const char* service : {"AdsController", "FireBase", "PluginManager", "FirebaseRemoteConfig"}) {
        platform::SceneObject* o = player.object(service);
        ASSERT_NE(o, nullptr) << service;
        EXPECT_EQ(&o->scene(), &lasting) << service << " did not survive the load of the menu";
    }
    ASSERT_NE(AdsController::Instance, nullptr);
    ASSERT_NE(AdsController::Instance->_admobManager, nullptr);
    EXPECT_EQ(AdsController::Instance->_admobManager->InterstitialAdId,
              std::vector<std::string>{"ca-app-pub-3940256099942544/1033173712"});
    EXPECT_EQ(AdsController::Instance->_admobManager->_BannerAdId.size(), 3u);
    // The instance is tested first because it can still be null while these frames run.
    ASSERT_TRUE(runUntil(
        [] {
            return FirebaseAnalyticsHandler::Instance && FirebaseAnalyticsHandler::Instance->isInitialized;
        },
        2));

    // First start: the profile page, not the main page; banners 0 and 1 asked for.
    engine.frame(kFrame);
    EXPECT_TRUE(player.shows("PrivacyPanel"));
    EXPECT_FALSE(player.shows("MainMenuPanel"));
    // The flag is already 1 while the page is open and before Save is pressed, so it records that
    // the page was shown, not that a profile was saved. Later starts in these tests store it to go
    // straight to the main page.
    EXPECT_EQ(read(store, keys::ProfilePanel), 1);
    // Counts the banners on screen rather than those in the list, since a listed banner can be
    // hidden.
    auto visibleBanners = [&] {
        int n = 0;
        for (const platform::ads::BannerState& banner : network.banners()) {
            n += banner.visible ? 1 : 0;
        }
        return n;
    };
    EXPECT_TRUE(runUntil([&] { return visibleBanners() == 2; }, 3));

    pressOrFail("Avatar 3");
    pressOrFail("Germany");
    platform::SceneObject* avatars = player.object("AvatarRow");
    // Both sides are checked: the mark has to appear on the new choice and be absent from another
    // one.
    EXPECT_TRUE(avatars->findChild("Choice3")->findChild("Selected")->activeSelf());
    EXPECT_FALSE(avatars->findChild("Choice1")->findChild("Selected")->activeSelf());
    pressOrFail(label::Save);
    EXPECT_FALSE(player.shows("PrivacyPanel"));
    EXPECT_TRUE(player.shows("AssetsLoadPanel"));
    EXPECT_TRUE(player.shows("AdPanel"));
    // Plain frames, not playFor: that helper would close the interstitial as soon as it appeared,
    // and the check that it is showing would fail.
    world.run(2.0);
    EXPECT_TRUE(player.shows("MainMenuPanel"));
    EXPECT_FALSE(player.shows("AssetsLoadPanel"));
    EXPECT_FALSE(player.shows("AdPanel"));
    EXPECT_TRUE(network.showingAd().has_value()) << "the interstitial behind the save cover";
    // The ad is closed before the walk goes on to the garage.
    watchAndCloseAd();
    engine.frame(kFrame);

    // Garage: tractor 1 is owned, tractor 2 is for sale.
    pressOrFail(label::Play);
    EXPECT_TRUE(player.shows("VehicleSelectionPanel"));
    EXPECT_TRUE(player.shows("Tractor1"));
    EXPECT_TRUE(player.canPress(label::Select));
    EXPECT_FALSE(player.canPress(label::PreviousTractor));
    // Browsing reaches a tractor that is not owned; the lock and the disabled Select are what keep
    // it from being driven.
    pressOrFail(label::NextTractor);
    EXPECT_TRUE(player.shows("Tractor2"));
    EXPECT_FALSE(player.shows("Tractor1"));
    EXPECT_TRUE(player.shows("TractorLock"));
    EXPECT_EQ(player.textAt("MenuCanvas/VehicleSelectionPanel/PriceTag/Price"), "3000$");
    EXPECT_FALSE(player.canPress(label::Select));
    EXPECT_TRUE(player.canPress(label::Buy));
    // Looking at a tractor already stores it, owned or not. The test steps back to tractor 1
    // below, which stores 0 again, before it can select.
    EXPECT_EQ(read(store, keys::Tractor), 1);
    // Buy stays pressable without the money and answers with a panel; the price is not a reason to
    // disable it.
    pressOrFail(label::Buy); // no coins yet
    EXPECT_TRUE(player.shows("NotEnoughCoinsPanel"));
    pressOrFail(label::PreviousTractor);
    EXPECT_EQ(read(store, keys::Tractor), 0);
    pressOrFail(label::Select);

    // Mode page, then the level list of a fresh installation.
    EXPECT_TRUE(player.shows("ModeSelectionPanel"));
    pressOrFail(label::CityMode);
    EXPECT_TRUE(player.shows("LevelSelectionPanel"));
    EXPECT_TRUE(player.shows("LevelStageBackdrop"));
    EXPECT_TRUE(player.canPress("Level 1"));
    // Covers levels 2 to 10, so one level opened too early is reported by its number.
    for (int n = 2; n <= 10; ++n) {
        EXPECT_FALSE(player.canPress("Level " + std::to_string(n))) << n;
    }
    EXPECT_TRUE(player.object("Level1Button")->findChild("Selected")->activeSelf());

    // Weather page: only the day can be chosen.
    pressOrFail("Level 1");
    EXPECT_TRUE(player.shows("WeatherSelectionPanel"));
    EXPECT_FALSE(player.shows("LevelSelectionPanel"));
    EXPECT_TRUE(player.canPress(label::Day));
    for (const char* locked : {label::Night, label::Rain, label::Thunder}) {
        EXPECT_FALSE(player.canPress(locked)) << locked;
    }
    pressOrFail(label::Day);
    EXPECT_TRUE(player.shows("LoadingPanel"));
    EXPECT_FALSE(player.shows("LevelStageBackdrop"));

    // The loading panel stays up for a while, so the scene change is waited for, with 4 s as the
    // limit.
    ASSERT_TRUE(runUntil([&] { return sceneIndex() == 2; }, 4));
    EXPECT_EQ(gameplay.loads, 1);
    EXPECT_EQ(gameplay.level, 0);
    EXPECT_EQ(gameplay.tractor, 0);
    EXPECT_EQ(gameplay.weather, "Day");
    EXPECT_NE(AdsController::Instance, nullptr) << "the ads controller outlives the menu";
}

TEST_F(MenuScenesTest, LaterStartOpensTheMainPageAndCarriesProgressIntoTheGame) {
    // Stored before the start because the menu chooses its first page from the profile flag.
    // UnlockedLevel 3 is the number of open levels, while the level handed to the game counts from
    // 0.
    write(store, keys::ProfilePanel, 1);
    write(store, keys::Coin, 3500);
    write(store, keys::UnlockedLevel, 3);
    write(store, keys::Night, 1);
    startToMenu();

    EXPECT_TRUE(player.shows("MainMenuPanel"));
    EXPECT_FALSE(player.shows("PrivacyPanel"));
    EXPECT_EQ(player.textAt("MenuCanvas/MainMenuPanel/Coins"), "3500");

    // Buy tractor 2 with coins and drive it.
    pressOrFail(label::Play);
    // Labels are compared to the letter, and the garage puts two spaces before the amount where
    // the main page and the level list have none.
    EXPECT_EQ(player.textAt("MenuCanvas/VehicleSelectionPanel/Coins"), "  3500");
    pressOrFail(label::NextTractor);
    pressOrFail(label::Buy);
    EXPECT_TRUE(player.shows("PurchaseSuccessPanel"));
    // The price of 3000 is taken from 3500. The same purchase sets Truck1, which marks tractor 2
    // as owned.
    EXPECT_EQ(read(store, keys::Coin), 500);
    EXPECT_EQ(read(store, keys::Truck1), 1);
    EXPECT_EQ(player.textAt("MenuCanvas/VehicleSelectionPanel/Coins"), "  500");
    pressOrFail(label::Select);
    pressOrFail(label::CityMode);
    EXPECT_EQ(player.textAt("MenuCanvas/LevelSelectionPanel/Coins"), "500");

    // Levels 1 to 3 are open and the newest is highlighted.
    for (int n = 1; n <= 10; ++n) {
        // Compares in both directions: levels 1 to 3 must be pressable and 4 to 10 must not, so an
        // opening too many fails as surely as one too few.
        EXPECT_EQ(player.canPress("Level " + std::to_string(n)), n <= 3) << n;
    }
    platform::SceneObject* level3 = player.object("Level3Button");
    ASSERT_NE(level3, nullptr);
    EXPECT_TRUE(level3->findChild("Selected")->activeSelf());
    EXPECT_TRUE(level3->getComponent<platform::Animator>()->enabled());
    EXPECT_FALSE(player.object("Level1Button")->findChild("Selected")->activeSelf());

    // A level past the first keeps the list under the weather page.
    pressOrFail("Level 3");
    EXPECT_TRUE(player.shows("WeatherSelectionPanel"));
    EXPECT_TRUE(player.shows("LevelSelectionPanel"));
    EXPECT_TRUE(player.canPress(label::Night)) << "night was unlocked before";
    EXPECT_FALSE(player.canPress(label::Rain));
    pressOrFail(label::Night);
    // The press itself still has to land, or the helper would fail; what is checked next is that
    // the first choice stands.
    pressOrFail(label::Day); // too late: the game is already loading
    EXPECT_EQ(read(store, keys::Weather), "Night");

    ASSERT_TRUE(runUntil([&] { return sceneIndex() == 2; }, 4));
    // "Level 3" is handed over as 2 and tractor 2 as 1, both counted from 0.
    EXPECT_EQ(gameplay.level, 2);
    EXPECT_EQ(gameplay.tractor, 1);
    EXPECT_EQ(gameplay.weather, "Night");

    // Back to the menu from the game: one controller, the main page again.
    engine.scenes().loadScene(1);
    playFor(0.5);
    EXPECT_EQ(sceneIndex(), 1);
    EXPECT_TRUE(player.shows("MainMenuPanel"));
    int controllers = 0;
    // All scenes are searched, the lasting one included, since a duplicate could sit in either.
    // Objects no longer alive are passed over because they may still be listed.
    engine.scenes().forEachScene([&](const platform::Scene& scene) {
        for (auto& o : scene.objects()) {
            if (o->isAlive() && o->getComponent<AdsController>()) {
                ++controllers;
            }
        }
    });
    EXPECT_EQ(controllers, 1);
}

TEST_F(MenuScenesTest, RewardButtonsWaitForARewardedAdAndPayOnceItIsWatched) {
    write(store, keys::ProfilePanel, 1);
    startToMenu();
    goToLevelList();
    pressOrFail("Level 1");

    // The unlock button is disabled, its ad icon hidden, until a rewarded ad is loaded.
    platform::SceneObject* rainLock = player.object("RainLock");
    ASSERT_NE(rainLock, nullptr);
    // The rewarded ad loads in the background, so the button is polled for up to 10 s instead of
    // being expected at once.
    ASSERT_TRUE(runUntil([&] { return player.canPress(label::UnlockRain); }, 10));
    EXPECT_TRUE(rainLock->findChild("UnlockButton")->findChild("AdIcon")->activeSelf());

    pressOrFail(label::UnlockRain);
    ASSERT_TRUE(network.showingAd().has_value());
    EXPECT_EQ(network.showingAd()->kind, platform::ads::AdKind::Rewarded);
    // Separates showing from paying: the ad is already on screen here, and the lock must hold
    // until it has been watched.
    EXPECT_TRUE(rainLock->activeSelf()) << "no reward before the ad is watched";
    ASSERT_TRUE(watchAndCloseAd());
    engine.frame(kFrame);
    EXPECT_FALSE(rainLock->activeSelf());
    EXPECT_EQ(read(store, keys::Rain), 1);
    EXPECT_TRUE(player.canPress(label::Rain));
    // The reward is for rain alone, so the neighbouring weather has to stay locked.
    EXPECT_FALSE(player.canPress(label::Thunder));
}

TEST_F(MenuScenesTest, GarageCoinRewardAddsAThousandCoins) {
    write(store, keys::ProfilePanel, 1);
    startToMenu();
    pressOrFail(label::Play);
    ASSERT_TRUE(runUntil([&] { return player.canPress(label::FreeCoins); }, 10));
    pressOrFail(label::FreeCoins);
    ASSERT_TRUE(watchAndCloseAd());
    engine.frame(kFrame);
    // Nothing was stored under Coin before, so the total is the reward itself: 0 + 1000.
    EXPECT_EQ(read(store, keys::Coin), 1000);
    EXPECT_EQ(player.textAt("MenuCanvas/VehicleSelectionPanel/Coins"), "  1000");
}

// A rewarded ad expires an hour after it loaded; one loaded again in its place
// brings the coin gift back however long the player stayed on the menu.
TEST_F(MenuScenesTest, CoinGiftComesBackAfterTwoHoursOnTheMenuEachTime) {
    write(store, keys::ProfilePanel, 1);
    startToMenu();
    // The second visit shows that the ad is replaced again after one has been used, not just after
    // the first load.
    for (int visit = 1; visit <= 2; ++visit) {
        // 7200 frames of one second pass the one-hour expiry on each visit while keeping the
        // number of frames small.
        for (int second = 0; second < 2 * 3600; ++second) {
            engine.frame(1.0);
        }
        pressOrFail(label::Play);
        ASSERT_TRUE(runUntil([&] { return player.canPress(label::FreeCoins); }, 10)) << "visit " << visit;
        pressOrFail(label::FreeCoins);
        ASSERT_TRUE(watchAndCloseAd()) << "visit " << visit;
        engine.frame(kFrame);
        // The total grows by one reward for each visit: 1000 after the first and 2000 after the
        // second.
        EXPECT_EQ(read(store, keys::Coin), 1000 * visit);
        pressOrFail(label::Back); // to the mode page
        pressOrFail(label::Back); // to the main page
        // The next pass presses Play again, so each one has to end on the main page.
        ASSERT_TRUE(player.canPress(label::Play)) << "visit " << visit;
    }
}

TEST_F(MenuScenesTest, SettingsStoreTheSteeringAndDriveTheVolumesAndMusic) {
    write(store, keys::ProfilePanel, 1);
    startToMenu();
    pressOrFail(label::Settings);
    ASSERT_TRUE(player.shows("SettingPanel"));
    engine.frame(kFrame); // the page's first frame sets up highlights and sliders

    platform::SceneObject* wheel = player.object("SteeringWheelButton");
    platform::SceneObject* tilt = player.object("TiltButton");
    // No control has been stored yet, so this is the default: the steering wheel.
    EXPECT_TRUE(wheel->findChild("Highlight")->activeSelf());
    EXPECT_FALSE(tilt->findChild("Highlight")->activeSelf());
    pressOrFail(label::Tilt);
    EXPECT_EQ(read(store, keys::Control), "Gyro");
    EXPECT_TRUE(tilt->findChild("Highlight")->activeSelf());
    EXPECT_FALSE(wheel->findChild("Highlight")->activeSelf());
    pressOrFail(label::TouchButtons);
    EXPECT_EQ(read(store, keys::Control), "TouchScreen");
    // OldControl is 0 after the touch buttons and 1 after the wheel, which is why both are pressed
    // in turn and checked.
    EXPECT_EQ(read(store, keys::OldControl), 0);
    pressOrFail(label::SteeringWheel);
    EXPECT_EQ(read(store, keys::Control), "SteeringWheel");
    EXPECT_EQ(read(store, keys::OldControl), 1);

    // The two sliders drive their own sources; the music one is also stored.
    auto* music = player.object("MenuMusic")->getComponent<platform::AudioSource>();
    auto* effects = player.object("TapSound")->getComponent<platform::AudioSource>();
    // Kept to show that moving the music slider leaves the other source alone, whatever volume it
    // started with.
    float effectsBefore = effects->volume;
    // No frame is run before the checks, so the volume and the stored value have to change within
    // the call itself.
    player.object("MusicVolumeSlider")->getComponent<platform::Slider>()->setValue(0.25f);
    EXPECT_FLOAT_EQ(music->volume, 0.25f);
    EXPECT_FLOAT_EQ(effects->volume, effectsBefore);
    EXPECT_FLOAT_EQ(read(store, keys::Volume), 0.25f);
    player.object("SoundVolumeSlider")->getComponent<platform::Slider>()->setValue(0.5f);
    EXPECT_FLOAT_EQ(effects->volume, 0.5f);

    // The music toggle and the track list.
    EXPECT_TRUE(music->isPlaying());
    pressOrFail(label::NextTrack);
    EXPECT_EQ(music->clip, "menu_theme_harvest");
    // The button names the state it shows, not what it does: pressing "on" stops the music and
    // puts the "off" button in its place. SoundNo runs the other way round from what one might
    // expect, 1 for silent and 0 for playing.
    pressOrFail(label::MusicOn);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(player.canPress(label::MusicOff));
    EXPECT_EQ(MainMenu::SoundNo, 1);
    pressOrFail(label::MusicOff);
    EXPECT_TRUE(player.canPress(label::MusicOn));
    EXPECT_EQ(MainMenu::SoundNo, 0);

    pressOrFail(label::Back);
    EXPECT_TRUE(player.shows("MainMenuPanel"));
    EXPECT_FALSE(player.shows("SettingPanel"));
}

TEST_F(MenuScenesTest, ExitPageAndLinksFromTheMainPage) {
    write(store, keys::ProfilePanel, 1);
    startToMenu();
    pressOrFail(label::RateUs);
    pressOrFail(label::PrivacyPolicy);
    // Fatal, because the next line indexes the list. The rating link was opened first, so it is
    // entry 0 and has to carry the application's own identifier.
    ASSERT_EQ(device().openedLinks().size(), 2u);
    EXPECT_NE(device().openedLinks()[0].find("id=" + device().applicationIdentifier), std::string::npos);

    pressOrFail(label::Exit);
    EXPECT_TRUE(player.shows("ExitPanel"));
    pressOrFail(label::No);
    EXPECT_TRUE(player.shows("MainMenuPanel"));
    device().pressBackKey();
    // The back key is a device input, so a frame has to pass before the menu acts on it.
    engine.frame(kFrame);
    EXPECT_TRUE(player.shows("ExitPanel"));
    EXPECT_FALSE(player.shows("MainMenuPanel"));
    pressOrFail(label::Yes);
    // Quitting is a recorded request here; the engine and the test keep running after it.
    EXPECT_TRUE(device().quitRequested());
}

TEST_F(MenuScenesTest, AlertPanelOfTheMenuShowsAndClosesWithItsButtons) {
    write(store, keys::ProfilePanel, 1);
    startToMenu();
    ASSERT_NE(AlertMessage::Instance, nullptr);
    AlertMessage::Instance->ShowAlert_Ok("Garage", "Tractor unlocked");
    EXPECT_TRUE(player.shows("AlertPanel"));
    EXPECT_EQ(player.textAt("MenuCanvas/AlertMessage/AlertPanel/DialogueBox/Message"), "Tractor unlocked");
    // The alert with a single button must not offer the buttons of the yes/no one, which uses the
    // same panel.
    EXPECT_FALSE(player.canPress(label::Yes));
    pressOrFail(label::Ok);
    EXPECT_FALSE(player.shows("AlertPanel"));

    bool answered = false;
    // The callback captures a local by reference, so the alert has to be answered before the test
    // returns. No handler is given for the other answer, which is not pressed.
    AlertMessage::Instance->ShowAlert_YesNo(
        "", "Quit?", [&] { answered = true; }, nullptr);
    EXPECT_FALSE(player.shows("TitleBox"));
    pressOrFail(label::Yes);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(player.shows("AlertPanel"));
}

// Without ads (no network, or a device too small for them) the menu still
// leads into the game; reward buttons stay disabled.
struct NoAdsCase {
    const char* name;
    bool offline;
    // Each case changes one condition: the offline one has 4096 MB, so memory is not the cause,
    // and the 512 MB one keeps its network.
    int memoryMB;
};

// Adds the parameter to a fixture that is already a test class, hence the interface rather than
// TestWithParam. The tests of the base fixture are not run again for these cases.
class MenuScenesWithoutAdsTest : public MenuScenesTest, public ::testing::WithParamInterface<NoAdsCase> {};

TEST_P(MenuScenesWithoutAdsTest, MenuStillLeadsIntoTheGame) {
    const NoAdsCase& c = GetParam();
    network.setOffline(c.offline);
    // The simulated network and the device report the connection separately, so both are set to
    // tell the same story.
    if (c.offline) {
        device().reachability = platform::NetworkReachability::NotReachable;
    }
    device().memoryMB = c.memoryMB;
    write(store, keys::ProfilePanel, 1);
    // The consent form is not required here as it is in startToMenu; playFor answers it if it
    // comes up.
    startGame();
    playFor(5);
    ASSERT_EQ(sceneIndex(), 1);

    pressOrFail(label::Play);
    // Gives a rewarded ad time to arrive, so a disabled button means that none came and not that
    // it was looked at too early. Plain frames also leave any ad open for the check below.
    world.run(5);
    EXPECT_FALSE(player.canPress(label::FreeCoins));
    EXPECT_FALSE(network.showingAd().has_value());
    pressOrFail(label::Select);
    pressOrFail(label::CityMode);
    pressOrFail("Level 1");
    pressOrFail(label::Day);
    ASSERT_TRUE(runUntil([&] { return sceneIndex() == 2; }, 4));
    EXPECT_EQ(gameplay.weather, "Day");
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuScenesWithoutAdsTest,
                         ::testing::Values(NoAdsCase{"Offline", true, 4096},
                                           NoAdsCase{"LowMemory", false, 512}),
                         [](const auto& info) { return std::string(info.param.name); });

// The garage has a camera of its own on the turntable: it is the one the menu
// is seen through while the garage shows, and with it its hint.
TEST_F(MenuScenesTest, TheGarageIsSeenThroughItsOwnCameraWithItsHint) {
    write(store, keys::ProfilePanel, 1);
    startToMenu();
    platform::Scene& menu = engine.scenes().activeScene();
    // Compares the objects themselves, so it fails if another camera is the main one even when
    // both exist.
    EXPECT_EQ(&platform::Camera::main(engine)->object(), menu.find("MenuCamera"));
    EXPECT_FALSE(menu.find("MenuCanvas/PlayerData")->activeInHierarchy());
    pressOrFail(label::Play);
    ASSERT_TRUE(runUntil([&] { return player.canPress(label::Back); }, 10));
    EXPECT_EQ(&platform::Camera::main(engine)->object(),
              menu.find("MenuCanvas/VehicleSelectionPanel/GarageCamera"));
    EXPECT_TRUE(menu.find("MenuCanvas/PlayerData")->activeInHierarchy());
    pressOrFail(label::Back);
    // One more frame after the press lets the change of camera settle before it is read.
    engine.frame(kFrame);
    EXPECT_EQ(&platform::Camera::main(engine)->object(), menu.find("MenuCamera"));
    EXPECT_FALSE(menu.find("MenuCanvas/PlayerData")->activeInHierarchy());
}

} // namespace
} // namespace fw::test
