/*
 * Turns button commands into page changes, stored preferences and, at the end, the load of the
 * gameplay scene. Buttons reach the methods by the names registered in the constructor, some with
 * a string that picks the action. A level choice is stored and opens the weather page; the weather
 * choice is stored and starts load_Scene, which runs LoadingProgress for the bar and then
 * LoadScene for the load itself. The static selections outlive the menu, while coins and settings
 * live in the preference store. start resets the selections before SelectCar draws the garage from
 * them.
 */
#include "menu/MainMenu.h"

#include "ads/AdsController.h"
#include "common/StoredKeys.h"
#include "menu/MenuObjects.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

namespace fw {

platform::EngineValue<MainMenu*> MainMenu::Instance{nullptr};
// carNumber and levelNo count from 1, but the values written under keys::Tractor and keys::Level
// count from 0, so each write subtracts 1: level 4 is stored as 3.
platform::EngineValue<int> MainMenu::carNumber{1};
platform::EngineValue<int> MainMenu::levelNo{1};
platform::EngineValue<int> MainMenu::ModeNo{0};
platform::EngineValue<int> MainMenu::SoundNo{0};

namespace {
// Scene number that LoadScene hands to the scene manager; the menu itself is scene 1.
constexpr int kGameplayScene = 2;
} // namespace

MainMenu::MainMenu() : platform::Behaviour("MainMenu") {
    // Each string is the name by which a button or a delayed invoke reaches the method, so a
    // renamed entry cuts off whatever still uses the old name. GiveCoinReward is private yet
    // listed because RewardFailedCoins invokes it by name.
    operation("MainMenuSelection", &MainMenu::MainMenuSelection);
    operation("ExitSelection", &MainMenu::ExitSelection);
    operation("PlayerSelection", &MainMenu::PlayerSelection);
    operation("CityMode", &MainMenu::CityMode);
    operation("ParkingMode", &MainMenu::ParkingMode);
    operation("PassengerMode", &MainMenu::PassengerMode);
    operation("WeatherSelection", &MainMenu::WeatherSelection);
    operation("InterstitialAd", &MainMenu::InterstitialAd);
    operation("InstallNow", &MainMenu::InstallNow);
    operation("CrossPromotionOne", &MainMenu::CrossPromotionOne);
    operation("CrossPromotionTwo", &MainMenu::CrossPromotionTwo);
    operation("CointUpdated", &MainMenu::CointUpdated);
    operation("CarNumberIncrease", &MainMenu::CarNumberIncrease);
    operation("CarNumberDecrease", &MainMenu::CarNumberDecrease);
    operation("BuyMethod", &MainMenu::BuyMethod);
    operation("CarRewardAd", &MainMenu::CarRewardAd);
    operation("CoinRewardBtn", &MainMenu::CoinRewardBtn);
    operation("SelectCar", &MainMenu::SelectCar);
    operation("PlaneUnlockOnReward", &MainMenu::PlaneUnlockOnReward);
    operation("RewardFailedCoins", &MainMenu::RewardFailedCoins);
    operation("RewardFailMethod", &MainMenu::RewardFailMethod);
    operation("AdsNotAvailableFalseMethod", &MainMenu::AdsNotAvailableFalseMethod);
    operation("GiveCoinReward", &MainMenu::GiveCoinReward);
    operation("LevelsSelection", &MainMenu::LevelsSelection);
    operation("JustMusic", &MainMenu::JustMusic);
    operation("updatevolume", &MainMenu::updatevolume);
    operation("CountrySaveBtn", &MainMenu::CountrySaveBtn);
}

void MainMenu::awake() {
    Instance = this;
    CointUpdated();
}

void MainMenu::onDestroy() {
    // A newer menu may already have put itself into Instance; the old one's end must not wipe that
    // pointer.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void MainMenu::start() {
    // The profile page is offered once per installation.
    if (read(prefs(), keys::ProfilePanel) != 0) {
        setActive(mainMenuPanel, true);
    } else {
        setActive(PrivacyPanel, true);
        // Written when the page is shown, not when the player finishes it; from then on start
        // takes the branch above.
        write(prefs(), keys::ProfilePanel, 1);
    }

    auto& quality = engine().system<platform::QualitySettings>();
    quality.sleepTimeout = platform::SleepTimeout::NeverSleep;
    quality.targetFrameRate = 0;
    time().setTimeScale(1.0); // the gameplay scene may have left the game paused

    // The statics keep their values across scenes, so a return from the game would bring back the
    // last choice. The reset has to precede SelectCar, which displays carNumber and also stores it
    // as the tractor to drive.
    carNumber = 1;
    levelNo = 1;
    SelectCar();

    AdRequest::showBanner(log(), 0);
    AdRequest::showBanner(log(), 1);
}

void MainMenu::update() {
    if (TotalCoins) {
        // Set on every update with two leading spaces, so this padded text replaces what
        // CointUpdated wrote into the same label.
        TotalCoins->text = "  " + std::to_string(read(prefs(), keys::Coin));
    }
    // The back key opens the exit page only while the main page is showing; elsewhere it has no
    // effect here.
    if (engine().system<platform::Device>().backKeyDown() && mainMenuPanel &&
        mainMenuPanel->activeInHierarchy()) {
        mainMenuPanel->setActive(false);
        setActive(exitPanel, true);
    }
}

void MainMenu::CointUpdated() {
    // Call this after a change of keys::Coin: within this class update refreshes TotalCoins alone,
    // and the other four labels change only here.
    std::string coins = std::to_string(read(prefs(), keys::Coin));
    for (platform::Text* label :
         {TotalCoins, TotalCoinsMenu, CoinsLevelSelection, CoinsModeSelection, CoinsWeatherSelection}) {
        if (label) {
            label->text = coins;
        }
    }
}

void MainMenu::tapSound() {
    if (BtnTapSound) {
        BtnTapSound->play();
    }
}

void MainMenu::openLink(const std::string& url) {
    engine().system<platform::Device>().openLink(url);
}

platform::SceneObject* MainMenu::levelStage(int element) const {
    // A LevelSelectPanel list that is too short gives null here instead of a read past its end.
    return elementAt(LevelSelectPanel, element);
}

void MainMenu::MainMenuSelection(std::string value) {
    // The match is exact and case-sensitive ("setting" but "Steering"), so the strings must equal
    // those set on the buttons. An unknown command changes nothing and makes no sound.
    auto command = [&](const char* name) { return value == name; };
    if (command("play")) {
        tapSound();
        setActive(mainMenuPanel, false);
        setActive(VehicleSelectionPanel, true);
    } else if (command("setting")) {
        tapSound();
        setActive(mainMenuPanel, false);
        setActive(settingPanel, true);
    } else if (command("backfromsetting")) {
        tapSound();
        setActive(mainMenuPanel, true);
        setActive(settingPanel, false);
    } else if (command("backfrommodeselection")) {
        tapSound();
        setActive(mainMenuPanel, true);
        setActive(ModeSelectionPanel, false);
    } else if (command("backfromlevel")) {
        tapSound();
        // Both stages go off, whichever of them is showing.
        setActive(levelStage(0), false);
        setActive(levelStage(1), false);
        setActive(VehicleSelectionPanel, true);
    } else if (command("backfromweather")) {
        // The weather page is the one page the menu gave no way back from: back
        // is the level list it was opened from (level 1 hides that list).
        tapSound();
        setActive(weatherselection, false);
        setActive(levelStage(0), true);
        setActive(levelStage(1), true);
    } else if (command("exit")) {
        tapSound();
        setActive(mainMenuPanel, false);
        setActive(exitPanel, true);
    } else if (command("rateus")) {
        tapSound();
        // The running app's own identifier completes the prefix, so the link leads to this app's
        // page.
        openLink(links.storeDetailsPrefix + engine().system<platform::Device>().applicationIdentifier);
    } else if (command("more")) {
        tapSound();
        openLink(links.developerPage);
    } else if (command("policy")) {
        tapSound();
        openLink(links.privacyPolicy);
    } else if (command("Steering")) {
        tapSound();
        // OldControl holds 1 for steering and 0 for arrows. SettingManagerMenu keeps its choice as
        // text through keys::Control instead.
        write(prefs(), keys::OldControl, 1);
        log().message("Steering");
    } else if (command("Arrows")) {
        tapSound();
        write(prefs(), keys::OldControl, 0);
        log().message("Arrows");
    }
}

void MainMenu::ExitSelection(std::string value) {
    if (value == "yes") {
        tapSound();
        engine().system<platform::Device>().quit();
    } else if (value == "no") {
        tapSound();
        setActive(exitPanel, false);
        setActive(mainMenuPanel, true);
    }
}

void MainMenu::PlayerSelection(std::string value) {
    if (value == "select" || value == "backfromGarage") {
        tapSound();
        setActive(VehicleSelectionPanel, false);
        setActive(ModeSelectionPanel, true);
    }
}

void MainMenu::CityMode() {
    // Being static, ModeNo can still be read after the gameplay scene has replaced the menu.
    ModeNo = 1;
    setActive(ModeSelectionPanel, false);
    setActive(levelStage(0), true);
}

void MainMenu::ParkingMode() {
    ModeNo = 2;
    setActive(ModeSelectionPanel, false);
    setActive(VehicleSelectionPanel, true);
}

void MainMenu::PassengerMode() {
    ModeNo = 2;
    setActive(ModeSelectionPanel, false);
    setActive(levelStage(1), false);
}

void MainMenu::WeatherSelection(std::string value) {
    // The menu is on its way out: a second press would start a second load.
    if (m_loadingStarted) {
        log().message("Weather '" + value + "' ignored: the game is already loading");
        return;
    }
    setActive(levelStage(1), false);
    // Stored as the button sent it, and before the load begins, so the choice is in place when the
    // next scene starts.
    write(prefs(), keys::Weather, value);
    // The flag is set only when the sequence really started; if it did not, the next press can try
    // again.
    m_loadingStarted = startSequence("load_Scene", load_Scene()).valid();
}

void MainMenu::InterstitialAd() {
    startSequence("AdDelay", AdDelay());
}

void MainMenu::InstallNow() {
    openLink(links.otherAppPage);
}
void MainMenu::CrossPromotionOne() {
    openLink("");
}
void MainMenu::CrossPromotionTwo() {
    openLink("");
}

platform::Sequence MainMenu::AdDelay() {
    // AdPanel shows for 1.8 s before the ad is requested and 0.2 s after, 2.0 s in all. The
    // request is not awaited, so the panel closes whether or not an ad appears.
    setActive(AdPanel, true);
    co_await seconds(1.8);
    AdRequest::showInterstitial(log());
    co_await seconds(0.2);
    setActive(AdPanel, false);
}

platform::Sequence MainMenu::load_Scene() {
    setActive(loadingPanel, true);
    // The bar fills over 3.0 s from here. LoadScene starts after 1.0 s and waits another 1.5 s, so
    // the real load begins at about 2.5 s, with the bar near 2.5 / 3.0 = 83 %.
    startSequence("LoadingProgress", LoadingProgress(3.0f));
    co_await seconds(1.0);
    startSequence("LoadScene", LoadScene(1.5f));
}

platform::Sequence MainMenu::LoadScene(float maxLoadingTime) {
    co_await seconds(maxLoadingTime);
    async = scenes().loadSceneAsync(kGameplayScene);
    // The engine switches scenes by itself when the load completes, which ends this sequence.
    while (!async->isDone()) {
        co_await nextFrame();
    }
}

platform::Sequence MainMenu::LoadingProgress(float maxLoadingTime) {
    float elapsed = 0.0f;
    // The bar follows elapsed time, not the load's real progress: 1.5 s of 3.0 s shows 0.5. Time
    // is added before the value is set, so the last pass reaches at least 1 and the bar ends full.
    while (elapsed < maxLoadingTime) {
        elapsed += static_cast<float>(time().deltaTime());
        if (loadingBar) {
            loadingBar->setValue(maxLoadingTime > 0 ? elapsed / maxLoadingTime : 1.0f);
        }
        // One step per frame, because deltaTime covers a single frame.
        co_await endOfFrame();
    }
}

void MainMenu::LevelsSelection(std::string value) {
    tapSound();
    if (value == "Level1") {
        levelNo = 1;
        tapSound();
        setActive(levelStage(0), false);
        write(prefs(), keys::Level, 0);
    } else {
        for (int n = 2; n <= keys::kLevelCount; ++n) {
            // Names are built and compared, not parsed: "Level7" sets levelNo to 7 and stores 6,
            // while "Level07" or a number above kLevelCount matches nothing and keeps the previous
            // choice.
            if (value == "Level" + std::to_string(n)) {
                levelNo = n;
                tapSound();
                write(prefs(), keys::Level, n - 1);
                break;
            }
        }
    }
    setActive(weatherselection, true);
}

void MainMenu::JustMusic(std::string value) {
    // The command names the state being left, not the one wanted: "musicon" switches the music off
    // and swaps the musicOn object for musicOff.
    if (value == "musicon") {
        setActive(musicSource, false);
        setActive(musicOn, false);
        setActive(musicOff, true);
        SoundNo = 1;
    } else if (value == "musicoff") {
        setActive(musicSource, true);
        setActive(musicOn, true);
        setActive(musicOff, false);
        SoundNo = 0;
    }
}

void MainMenu::updatevolume(float volume) {
    // The member serves musicVolume(), the stored value later runs; no audio source is touched
    // here.
    m_musicVolume = volume;
    write(prefs(), keys::Volume, volume);
}

void MainMenu::CountrySaveBtn() {
    startSequence("CntrySvBtn", CntrySvBtn());
}

platform::Sequence MainMenu::CntrySvBtn() {
    setActive(AssetsLoad, true);
    // Runs alongside this sequence. Its 1.8 + 0.2 s equal the 2.0 s wait below, so AdPanel and
    // AssetsLoad close at about the same time; change the durations together.
    startSequence("AdDelay", AdDelay());
    co_await seconds(2.0);
    setActive(mainMenuPanel, true);
    setActive(AssetsLoad, false);
}

} // namespace fw
