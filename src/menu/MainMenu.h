#pragma once

#include "menu/LifeGuard.h"
#include "menu/MenuLinks.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineValue.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {

namespace platform {
class AsyncLoad;
class AudioSource;
class SceneObject;
class Slider;
class Text;
} // namespace platform

// The main menu of scene 1: owns every menu page, answers the buttons' string
// commands, runs the garage, the level and weather choice, music and the
// profile step, and loads the gameplay scene behind the loading panel.
class MainMenu : public platform::Behaviour {
public:
    MainMenu();

    // Process-wide values of the running engine; they outlive the menu scene and are never stored.
    static platform::EngineValue<MainMenu*> Instance;
    static platform::EngineValue<int> carNumber; // garage tractor on display, 1..3
    static platform::EngineValue<int> levelNo;   // 1-based number of the chosen level
    static platform::EngineValue<int> ModeNo;    // 0 at start, 1 or 2 after a mode button
    static platform::EngineValue<int> SoundNo;   // 1 after the music was switched off, 0 after on

    // Designer references, in the menu's declaration order.
    std::shared_ptr<platform::AsyncLoad> async; // the gameplay scene's load, once begun
    platform::Slider* loadingBar = nullptr;
    platform::SceneObject* mainMenuPanel = nullptr;
    platform::SceneObject* loadingPanel = nullptr;
    platform::SceneObject* settingPanel = nullptr;
    platform::SceneObject* exitPanel = nullptr;
    platform::SceneObject* VehicleSelectionPanel = nullptr;
    platform::SceneObject* ModeSelectionPanel = nullptr;
    platform::SceneObject* PrivacyPanel = nullptr;
    platform::SceneObject* AdPanel = nullptr;
    platform::SceneObject* AssetsLoad = nullptr;
    std::vector<platform::SceneObject*>
        LevelSelectPanel; // 0: the level list; 1: hidden when the level stage ends
    std::vector<platform::SceneObject*> Player;
    std::vector<platform::SceneObject*> DummyPlanes;
    std::vector<platform::SceneObject*> Specs;
    platform::SceneObject* left = nullptr;
    platform::SceneObject* right = nullptr;
    platform::SceneObject* PlaneUnlockRewardBtn = nullptr;
    platform::SceneObject* musicOn = nullptr;
    platform::SceneObject* musicOff = nullptr;
    platform::SceneObject* musicSource = nullptr;
    platform::AudioSource* BtnTapSound = nullptr;
    platform::SceneObject* SelectButton = nullptr;
    platform::SceneObject* BuyButton = nullptr;
    platform::SceneObject* Lock = nullptr;
    platform::SceneObject* PopUpEnough = nullptr;
    platform::SceneObject* PopUpSuccess = nullptr;
    platform::Text* CarCoins = nullptr;
    platform::Text* TotalCoins = nullptr;
    platform::Text* TotalCoinsMenu = nullptr;
    platform::Text* CoinsLevelSelection = nullptr;
    platform::Text* CoinsModeSelection = nullptr;
    platform::Text* CoinsWeatherSelection = nullptr;
    platform::SceneObject* weatherselection = nullptr;
    platform::SceneObject* ADSNOTAVAILABLE = nullptr;

    MenuLinks links;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Navigation and links.
    void MainMenuSelection(std::string value);
    void ExitSelection(std::string value);
    void PlayerSelection(std::string value);
    void CityMode();
    void ParkingMode();
    void PassengerMode();
    void WeatherSelection(std::string value);
    void InterstitialAd();
    void InstallNow();
    void CrossPromotionOne();
    void CrossPromotionTwo();
    void CointUpdated();

    // Garage.
    void CarNumberIncrease();
    void CarNumberDecrease();
    void BuyMethod();
    void CarRewardAd();
    void CoinRewardBtn();
    void SelectCar();
    void PlaneUnlockOnReward();
    void RewardFailedCoins();
    void RewardFailMethod();
    void AdsNotAvailableFalseMethod();

    // Level list, music, profile.
    void LevelsSelection(std::string value);
    void JustMusic(std::string value);
    void updatevolume(float volume);
    void CountrySaveBtn();

    float musicVolume() const { return m_musicVolume; }
    // Whether the gameplay scene's loading has begun; later weather presses are ignored.
    bool loadingStarted() const { return m_loadingStarted; }

private:
    void GiveCarReward();
    void RewardFail();
    void GiveCoinReward();

    platform::Sequence AdDelay();
    platform::Sequence load_Scene();
    platform::Sequence LoadScene(float maxLoadingTime);
    platform::Sequence LoadingProgress(float maxLoadingTime);
    platform::Sequence PanelDelay();
    platform::Sequence successLoad();
    platform::Sequence NotEnoughLoad();
    platform::Sequence CntrySvBtn();

    void tapSound();
    void openLink(const std::string& url);
    void showPriceTag(const std::string& label);
    void hidePriceTag();
    platform::SceneObject* levelStage(int element) const;

    float m_musicVolume = 1.0f;
    bool m_loadingStarted = false;
    LifeGuard m_guard;
};

} // namespace fw
