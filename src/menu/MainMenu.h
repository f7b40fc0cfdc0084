#pragma once

#include "menu/LifeGuard.h"
#include "menu/MenuLinks.h"
#include "platform/engine/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {

class AsyncLoad;
class AudioSource;
class SceneObject;
class Slider;
class Text;

// The main menu of scene 1: owns every menu page, answers the buttons' string
// commands, runs the garage, the level and weather choice, music and the
// profile step, and loads the gameplay scene behind the loading panel.
class MainMenu : public Behaviour {
public:
    MainMenu();

    // Process-wide values; they outlive the menu scene and are never stored.
    static MainMenu* Instance;
    static int carNumber; // garage tractor on display, 1..3
    static int levelNo;   // 1-based number of the chosen level
    static int ModeNo;    // 0 at start, 1 or 2 after a mode button
    static int SoundNo;   // 1 after the music was switched off, 0 after on

    // Designer references, in the menu's declaration order.
    std::shared_ptr<AsyncLoad> async; // the gameplay scene's load, once begun
    Slider* loadingBar = nullptr;
    SceneObject* mainMenuPanel = nullptr;
    SceneObject* loadingPanel = nullptr;
    SceneObject* settingPanel = nullptr;
    SceneObject* exitPanel = nullptr;
    SceneObject* VehicleSelectionPanel = nullptr;
    SceneObject* ModeSelectionPanel = nullptr;
    SceneObject* PrivacyPanel = nullptr;
    SceneObject* AdPanel = nullptr;
    SceneObject* AssetsLoad = nullptr;
    std::vector<SceneObject*> LevelSelectPanel; // 0: the level list; 1: hidden when the level stage ends
    std::vector<SceneObject*> Player;
    std::vector<SceneObject*> DummyPlanes;
    std::vector<SceneObject*> Specs;
    SceneObject* left = nullptr;
    SceneObject* right = nullptr;
    SceneObject* PlaneUnlockRewardBtn = nullptr;
    SceneObject* musicOn = nullptr;
    SceneObject* musicOff = nullptr;
    SceneObject* musicSource = nullptr;
    AudioSource* BtnTapSound = nullptr;
    SceneObject* SelectButton = nullptr;
    SceneObject* BuyButton = nullptr;
    SceneObject* Lock = nullptr;
    SceneObject* PopUpEnough = nullptr;
    SceneObject* PopUpSuccess = nullptr;
    Text* CarCoins = nullptr;
    Text* TotalCoins = nullptr;
    Text* TotalCoinsMenu = nullptr;
    Text* CoinsLevelSelection = nullptr;
    Text* CoinsModeSelection = nullptr;
    Text* CoinsWeatherSelection = nullptr;
    SceneObject* weatherselection = nullptr;
    SceneObject* ADSNOTAVAILABLE = nullptr;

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

    Sequence AdDelay();
    Sequence load_Scene();
    Sequence LoadScene(float maxLoadingTime);
    Sequence LoadingProgress(float maxLoadingTime);
    Sequence PanelDelay();
    Sequence successLoad();
    Sequence NotEnoughLoad();
    Sequence CntrySvBtn();

    void tapSound();
    void openLink(const std::string& url);
    void showPriceTag(const std::string& label);
    void hidePriceTag();
    SceneObject* levelStage(int element) const;

    float m_musicVolume = 1.0f;
    bool m_loadingStarted = false;
    LifeGuard m_guard;
};

} // namespace fw
