/*
 * Builds the menu scene and a small gameplay scene on the test engine, and gives tests short
 * helpers to drive the one and look into the other. SetUp() registers a builder for each scene; a
 * builder runs when its scene loads, so openMenu() must come before any use of `scene` or menu().
 * MenuScene::build() creates the objects, keeps pointers to them for the checks and wires the same
 * pointers into the components. press() then calls the menu by operation name, and what the menu
 * stores is read by the gameplay components after scene 2 loads.
 */
#pragma once

#include "core/GameManager.h"
#include "core/LevelHandler.h"
#include "menu/AvatarSelection.h"
#include "menu/CountrySelection.h"
#include "menu/LevelUnlockSystem.h"
#include "menu/MainMenu.h"
#include "menu/SettingManagerMenu.h"
#include "menu/WeatherManager.h"
#include "menu/weatherselection.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"
#include "support/RecordingAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw::test {

// What the menu scene holds, wired as the designer wires scene 1: every page
// starts hidden (the menu's first frame opens the right one), the garage shows
// its right arrow only, pop-ups and covers are hidden.
struct MenuScene {
    // The pointers own nothing: the objects belong to the loaded scene and go with it. Apart from
    // this one, the raw pointers hold no value until build() has run.
    MainMenu* menu = nullptr;
    platform::SceneObject *mainPage, *loadingPanel, *settingPage, *exitPage, *garage, *modePage, *profilePage,
        *adPanel, *assetsLoad, *levelList, *levelStage, *weatherPage, *adsNotAvailable;
    platform::Slider* loadingBar;
    platform::AudioSource* tap;
    platform::Text *totalCoins, *coinsMenu, *coinsLevel, *coinsMode, *coinsWeather;
    std::vector<platform::SceneObject*> players, dummies, specs;
    platform::SceneObject *left, *right, *unlockByAd, *selectButton, *buyButton, *lock, *popUpEnough,
        *popUpSuccess, *priceTag;
    platform::Text* price;
    platform::SceneObject *musicOn, *musicOff, *musicSource;
    LevelUnlockSystem* levels;
    // This list and the three after it share an index: entry i is level i + 1.
    std::vector<platform::Button*> levelButtons;
    std::vector<platform::SceneObject*> levelLocks, levelHighlights;
    std::vector<platform::Animator*> levelAnimations;
    weatherselection* weather;
    platform::SceneObject *weatherNotice, *nightLock, *rainLock, *thunderLock;
    SettingManagerMenu* settings;
    // In both lists entry 0 is the wheel, 1 the buttons and 2 tilt.
    std::vector<platform::Button*> optionButtons;
    std::vector<platform::Image*> optionHighlights;
    platform::AudioSource *music, *effects;
    platform::Slider *musicSlider, *effectsSlider;
    AvatarSelection* avatars;
    CountrySelection* countries;

    // Parents are created before their children, and MainMenu comes last, when everything it is
    // wired to exists. Components receive their fields after being added, so they must not rely on
    // them before their first frame.
    void build(platform::Scene& s) {
        platform::SceneObject& canvas = s.createObject("Canvas");
        // A page starts hidden, and a null parent puts it directly under the canvas. The flag is
        // the object's own, so children made with createObject() keep theirs on beneath a hidden
        // page.
        auto page = [&](const char* name, platform::SceneObject* parent = nullptr) {
            platform::SceneObject& o = s.createObject(name, parent ? parent : &canvas);
            o.setActive(false);
            return &o;
        };
        auto text = [&](const char* name, platform::SceneObject* parent) {
            return &s.createObject(name, parent).addComponent<platform::Text>();
        };
        // Names count from 0: the prefix Player with n = 3 gives Player0, Player1 and Player2, all
        // hidden. The temporary string lives until page() returns, which keeps the c_str() pointer
        // valid for the call.
        auto list = [&](const char* prefix, platform::SceneObject* parent, int n) {
            std::vector<platform::SceneObject*> out;
            for (int i = 0; i < n; ++i) {
                out.push_back(page((prefix + std::to_string(i)).c_str(), parent));
            }
            return out;
        };

        mainPage = page("MainMenuPanel");
        loadingPanel = page("LoadingPanel");
        settingPage = page("SettingPanel");
        exitPage = page("ExitPanel");
        garage = page("VehicleSelectionPanel");
        modePage = page("ModeSelectionPanel");
        profilePage = page("PrivacyPanel");
        adPanel = page("AdPanel");
        assetsLoad = page("AssetsLoad");
        levelList = page("LevelList");
        levelStage = page("LevelStage");
        weatherPage = page("WeatherPage");
        adsNotAvailable = page("AdsNotAvailable", garage);
        loadingBar = &s.createObject("LoadingBar", loadingPanel).addComponent<platform::Slider>();
        tap = &s.createObject("TapSound", &canvas).addComponent<platform::AudioSource>();
        totalCoins = text("TotalCoins", garage);
        coinsMenu = text("CoinsMenu", mainPage);
        coinsLevel = text("CoinsLevel", levelList);
        coinsMode = text("CoinsMode", modePage);
        coinsWeather = text("CoinsWeather", weatherPage);

        players = list("Player", garage, 3);
        dummies = list("Dummy", garage, 3);
        specs = list("Specs", garage, 3);
        left = page("Left", garage);
        // Not made with page(), which would hide it.
        right = &s.createObject("Right", garage);
        unlockByAd = page("UnlockByAd", garage);
        selectButton = page("Select", garage);
        buyButton = page("Buy", garage);
        lock = page("Lock", garage);
        popUpEnough = page("PopUpEnough", garage);
        popUpSuccess = page("PopUpSuccess", garage);
        priceTag = page("PriceTag", garage);
        price = text("Price", priceTag);
        musicSource = &s.createObject("Music", &canvas);
        musicOn = &s.createObject("MusicOn", settingPage);
        musicOff = page("MusicOff", settingPage);

        levels = &levelList->addComponent<LevelUnlockSystem>();
        // Names count from 1 and indexes from 0, so index 3 is Level4. Each level starts with its
        // lock shown and its highlight hidden; the animator sits on the button itself.
        for (int i = 0; i < 10; ++i) {
            platform::SceneObject& button = s.createObject("Level" + std::to_string(i + 1), levelList);
            levelButtons.push_back(&button.addComponent<platform::Button>());
            levelLocks.push_back(&s.createObject("Lock", &button));
            levelHighlights.push_back(page("Selected", &button));
            levelAnimations.push_back(&button.addComponent<platform::Animator>());
        }
        levels->levelButtons = levelButtons;
        levels->lockImages = levelLocks;
        levels->selectedImages = levelHighlights;
        levels->animators = levelAnimations;

        weather = &weatherPage->addComponent<weatherselection>();
        // Shares its name with the notice under the garage, so the two are told apart by pointer:
        // this one goes to the weather component, the other to MainMenu.
        weatherNotice = page("AdsNotAvailable", weatherPage);
        nightLock = &s.createObject("NightLock", weatherPage);
        rainLock = &s.createObject("RainLock", weatherPage);
        thunderLock = &s.createObject("ThunderLock", weatherPage);
        weather->ADSNOTAVAILABLE = weatherNotice;
        weather->nightLock = nightLock;
        weather->rainLock = rainLock;
        weather->thunderLock = thunderLock;

        settings = &settingPage->addComponent<SettingManagerMenu>();
        // The order of the names fixes the indexes that the bindings below and the settings tests
        // rely on.
        for (const char* name : {"SteeringOption", "ButtonsOption", "TiltOption"}) {
            platform::SceneObject& button = s.createObject(name, settingPage);
            optionButtons.push_back(&button.addComponent<platform::Button>());
            optionHighlights.push_back(&s.createObject("Highlight", &button).addComponent<platform::Image>());
        }
        optionButtons[0]->onClick.bind(*settings, "Steering");
        optionButtons[1]->onClick.bind(*settings, "Buttons");
        optionButtons[2]->onClick.bind(*settings, "Tilt");
        // The source sits on the object that JustMusic switches off, so the toggle acts on the
        // object and the slider on the volume.
        music = &musicSource->addComponent<platform::AudioSource>();
        // Differs from the 0.6 of the effects, so a slider wired to the wrong source shows up in
        // the tests.
        music->volume = 0.8f;
        effects = &s.createObject("Effects", &canvas).addComponent<platform::AudioSource>();
        effects->volume = 0.6f;
        musicSlider = &s.createObject("MusicSlider", settingPage).addComponent<platform::Slider>();
        effectsSlider = &s.createObject("EffectsSlider", settingPage).addComponent<platform::Slider>();
        settings->buttons = optionButtons;
        settings->buttonImages = optionHighlights;
        settings->targetAudioSource = music;
        settings->volumeSlider = musicSlider;
        settings->SFXtargetAudioSource = effects;
        settings->SFXvolumeSlider = effectsSlider;

        avatars = &profilePage->addComponent<AvatarSelection>();
        avatars->SelectedPngs = list("Avatar", profilePage, 3);
        countries = &profilePage->addComponent<CountrySelection>();
        countries->SelectedPngs = list("Country", profilePage, 4);

        // Sits on the canvas, which is not hidden here, so the menu keeps running while its pages
        // are closed.
        MainMenu& m = canvas.addComponent<MainMenu>();
        menu = &m;
        m.loadingBar = loadingBar;
        m.mainMenuPanel = mainPage;
        m.loadingPanel = loadingPanel;
        m.settingPanel = settingPage;
        m.exitPanel = exitPage;
        m.VehicleSelectionPanel = garage;
        m.ModeSelectionPanel = modePage;
        m.PrivacyPanel = profilePage;
        m.AdPanel = adPanel;
        m.AssetsLoad = assetsLoad;
        // Index 0 is the list and index 1 the stage; going back from the levels hides both.
        m.LevelSelectPanel = {levelList, levelStage};
        m.Player = players;
        m.DummyPlanes = dummies;
        m.Specs = specs;
        m.left = left;
        m.right = right;
        m.PlaneUnlockRewardBtn = unlockByAd;
        m.musicOn = musicOn;
        m.musicOff = musicOff;
        m.musicSource = musicSource;
        m.BtnTapSound = tap;
        m.SelectButton = selectButton;
        m.BuyButton = buyButton;
        m.Lock = lock;
        m.PopUpEnough = popUpEnough;
        m.PopUpSuccess = popUpSuccess;
        m.CarCoins = price;
        m.TotalCoins = totalCoins;
        m.TotalCoinsMenu = coinsMenu;
        m.CoinsLevelSelection = coinsLevel;
        m.CoinsModeSelection = coinsMode;
        m.CoinsWeatherSelection = coinsWeather;
        // This field takes the page object, not the component of the same name that sits on it.
        m.weatherselection = weatherPage;
        m.ADSNOTAVAILABLE = adsNotAvailable;
    }
};

// Scene 1 is the menu above; scene 2 stands for the gameplay scene with the
// behaviours that read what the menu stored. The ads controller survives loads.
class MenuTest : public EngineTest {
protected:
    RecordingAds* ads = nullptr;
    MenuScene scene;
    // Counts runs of the scene 2 builder, which lets tests tell a finished load from a pending one
    // and notice a second.
    int gameplayLoads = 0;
    // Without it a load of scene 2 never completes and the menu stays on screen.
    bool withGameplayScene = true;

    void SetUp() override {
        platform::SceneObject& adsObject = engine.scenes().activeScene().createObject("Ads");
        ads = &adsObject.addComponent<RecordingAds>();
        // openMenu() replaces the active scene, so without this `ads` would point at a destroyed
        // object.
        engine.scenes().dontDestroyOnLoad(adsObject);
        engine.scenes().registerScene(1, "MainMenu", [this](platform::Scene& s) {
            // Starts from an empty MenuScene, because build() appends to levelButtons and its
            // sibling lists: a second openMenu() would otherwise leave 20 entries, the first ten
            // pointing into the scene that was replaced.
            scene = MenuScene{};
            scene.build(s);
        });
        if (!withGameplayScene) {
            return;
        }
        engine.scenes().registerScene(2, "Gameplay", [this](platform::Scene& s) {
            ++gameplayLoads;
            platform::SceneObject& canvas = s.createObject("Canvas");
            canvas.addComponent<GameManager>();
            auto& setup = s.createObject("LevelSetup").addComponent<LevelHandler>();
            for (int i = 0; i < 10; ++i) {
                setup.Level.push_back(&s.createObject("Level" + std::to_string(i + 1)));
                // Levels and tractors start hidden, so one found active was switched on by the
                // gameplay code.
                setup.Level.back()->setActive(false);
            }
            for (int i = 0; i < 3; ++i) {
                setup.Tractors.push_back(&s.createObject("Tractor" + std::to_string(i + 1)));
                setup.Tractors.back()->setActive(false);
            }
            platform::SceneObject& sky = s.createObject("Sky");
            auto& weather = sky.addComponent<WeatherManager>();
            weather.nightSkybox.name = "night sky";
            weather.nightLight = &s.createObject("NightLight", &sky).addComponent<platform::Light>();
        });
    }

    // A start of the game straight into the menu scene.
    void openMenu() {
        // Once the frame is over the scene is built and the menu has opened its first page, so
        // tests can check it at once.
        engine.scenes().loadScene(1);
        frame();
    }
    MainMenu& menu() { return *scene.menu; }
    platform::Device& device() { return engine.system<platform::Device>(); }
    // Presses a button bound to `operation` of the menu, as the scene's buttons do.
    void press(const std::string& operation, platform::OpArg argument = {}) {
        // Bypasses the button object, so the page holding it may be hidden. No frame runs here;
        // effects that take time need run() or frame().
        menu().call(operation, argument);
    }
    // Reads each object's own flag in list order; a hidden parent does not turn an entry false.
    std::vector<bool> shown(const std::vector<platform::SceneObject*>& objects) const {
        std::vector<bool> out;
        for (platform::SceneObject* o : objects) {
            out.push_back(o->activeSelf());
        }
        return out;
    }
};

} // namespace fw::test
