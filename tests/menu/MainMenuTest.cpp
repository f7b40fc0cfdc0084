/*
 * Drives the menu scene through named operations, key presses and simulated time, then checks
 * which pages show, what reached the preference store, which ads were requested and how often the
 * gameplay scene loaded. Tests fill the store first, because the menu reads it when openMenu()
 * loads a fresh scene and runs its first frame; ProfilePanel set to 1 skips the profile page.
 * Static MainMenu members such as carNumber outlive a scene, while the pointers in `scene` are
 * replaced by each openMenu().
 */
#include "menu/MenuFixture.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/vehicle/MobileInput.h"

namespace fw {
using test::kFrame;

class MainMenuTest : public test::MenuTest {};

// The checks add up to a timeline from the save: nothing at 1.75 s, the interstitial by 1.85 s,
// the covers gone and the main page open by 2.05 s.
TEST_F(MainMenuTest, TheFirstStartShowsTheProfilePageOnceAndSavingLeadsToTheMainPageBehindTheAdCover) {
    openMenu();
    EXPECT_TRUE(scene.profilePage->activeSelf());
    EXPECT_FALSE(scene.mainPage->activeSelf());
    // The flag is already stored while the page is still open, so it does not depend on the save
    // button.
    EXPECT_EQ(store.getInt("ProfilePanel"), 1);

    press("CountrySaveBtn");
    EXPECT_TRUE(scene.assetsLoad->activeSelf());
    EXPECT_TRUE(scene.adPanel->activeSelf());
    run(1.75);
    EXPECT_EQ(ads->count("interstitial"), 0u);
    run(0.1);
    EXPECT_EQ(ads->count("interstitial"), 1u) << "the interstitial comes 1.8 s into the cover";
    EXPECT_FALSE(scene.mainPage->activeSelf());
    run(0.2);
    EXPECT_TRUE(scene.mainPage->activeSelf());
    EXPECT_FALSE(scene.assetsLoad->activeSelf());
    EXPECT_FALSE(scene.adPanel->activeSelf());

    // The next start of the game goes straight to the main page.
    openMenu();
    EXPECT_TRUE(scene.mainPage->activeSelf());
    EXPECT_FALSE(scene.profilePage->activeSelf());
}

TEST_F(MainMenuTest, TheFirstFrameResetsTheGarageWakesTheScreenUnpausesAndAsksForBothBanners) {
    store.setInt("ProfilePanel", 1);
    store.setInt("Tractor", 2);
    store.setInt("Coin", 1234);
    // Like the stored tractor and the time scale, this differs from the value expected after the
    // first frame, so the check passes only if the menu resets it. carNumber is static and would
    // otherwise keep its 3.
    MainMenu::carNumber = 3;
    engine.time().setTimeScale(0.0);
    openMenu();
    EXPECT_EQ(MainMenu::Instance, &menu());
    // carNumber counts from 1 and the stored Tractor from 0, so 1 and 0 both name the first
    // tractor.
    EXPECT_EQ(MainMenu::carNumber, 1);
    EXPECT_EQ(MainMenu::levelNo, 1);
    EXPECT_EQ(store.getInt("Tractor"), 0);
    EXPECT_EQ(scene.tap->playCount(), 1) << "the garage refresh taps once";
    EXPECT_EQ(engine.time().timeScale(), 1.0);
    EXPECT_EQ(engine.system<platform::QualitySettings>().sleepTimeout, platform::SleepTimeout::NeverSleep);
    EXPECT_EQ(engine.system<platform::QualitySettings>().targetFrameRate, 0);
    EXPECT_EQ(ads->requests, (std::vector<std::string>{"banner 0", "banner 1"}));
    EXPECT_EQ(scene.coinsMenu->text, "1234");
    EXPECT_EQ(scene.totalCoins->text, "  1234") << "the garage label shows two spaces first";
}

TEST_F(MainMenuTest, OnlyTheGarageLabelFollowsTheStoreEveryFrame) {
    store.setInt("ProfilePanel", 1);
    store.setInt("Coin", 10);
    openMenu();
    // Changed after the first frame has filled the labels from 10, so a label showing 70 must have
    // been written again in the second frame.
    store.setInt("Coin", 70);
    engine.frame(kFrame);
    EXPECT_EQ(scene.totalCoins->text, "  70");
    for (platform::Text* label : {scene.coinsMenu, scene.coinsLevel, scene.coinsMode, scene.coinsWeather}) {
        EXPECT_EQ(label->text, "10");
    }
}

TEST_F(MainMenuTest, TheBackKeyOpensTheExitPageOnlyFromTheMainPage) {
    store.setInt("ProfilePanel", 1);
    openMenu();
    device().pressBackKey();
    engine.frame(kFrame);
    EXPECT_FALSE(scene.mainPage->activeSelf());
    EXPECT_TRUE(scene.exitPage->activeSelf());

    press("ExitSelection", std::string("no"));
    EXPECT_TRUE(scene.mainPage->activeSelf());
    EXPECT_FALSE(scene.exitPage->activeSelf());

    press("MainMenuSelection", std::string("setting"));
    // An odd number of presses, so that a page toggled by each press would end up open and be
    // noticed.
    for (int i = 0; i < 3; ++i) {
        device().pressBackKey();
        engine.frame(kFrame);
    }
    EXPECT_TRUE(scene.settingPage->activeSelf());
    EXPECT_FALSE(scene.exitPage->activeSelf()) << "the back key does nothing on other pages";

    press("MainMenuSelection", std::string("backfromsetting"));
    press("MainMenuSelection", std::string("exit"));
    EXPECT_TRUE(scene.exitPage->activeSelf());
    press("ExitSelection", std::string("yes"));
    EXPECT_TRUE(device().quitRequested());
}

TEST_F(MainMenuTest, TheMenuCommandsWalkThePagesAndIgnoreUnknownValues) {
    store.setInt("ProfilePanel", 1);
    openMenu();
    // The garage refresh has already tapped during openMenu(), so taps are counted from here. The
    // nine expected below fit eight Selection presses with one tap each and one extra for Level1,
    // which leaves none for the three mode buttons.
    int taps = scene.tap->playCount();
    auto select = [&](const char* value) { press("MainMenuSelection", std::string(value)); };

    select("play");
    EXPECT_FALSE(scene.mainPage->activeSelf());
    EXPECT_TRUE(scene.garage->activeSelf());
    press("PlayerSelection", std::string("select"));
    EXPECT_FALSE(scene.garage->activeSelf());
    EXPECT_TRUE(scene.modePage->activeSelf());
    press("ParkingMode");
    EXPECT_EQ(MainMenu::ModeNo, 2);
    EXPECT_TRUE(scene.garage->activeSelf());
    press("PlayerSelection", std::string("backfromGarage"));
    press("CityMode");
    EXPECT_EQ(MainMenu::ModeNo, 1);
    EXPECT_FALSE(scene.modePage->activeSelf());
    EXPECT_TRUE(scene.levelList->activeSelf());
    // Shown by hand so that the check below sees it being hidden, whatever CityMode did with it.
    scene.levelStage->setActive(true);
    select("backfromlevel");
    EXPECT_FALSE(scene.levelList->activeSelf());
    EXPECT_FALSE(scene.levelStage->activeSelf());
    EXPECT_TRUE(scene.garage->activeSelf()) << "back from the level list is the garage, not the mode page";
    press("LevelsSelection", std::string("Level1"));
    EXPECT_TRUE(scene.weatherPage->activeSelf());
    EXPECT_FALSE(scene.levelList->activeSelf()) << "level 1 leaves the list";
    select("backfromweather");
    EXPECT_FALSE(scene.weatherPage->activeSelf());
    EXPECT_TRUE(scene.levelList->activeSelf()) << "back from the weather is the level list";
    EXPECT_TRUE(scene.levelStage->activeSelf());
    select("backfromlevel");
    // The steps before this leave the mode page closed, so it is opened by hand to give the
    // command something to close.
    scene.modePage->setActive(true);
    select("backfrommodeselection");
    EXPECT_TRUE(scene.mainPage->activeSelf());
    EXPECT_FALSE(scene.modePage->activeSelf());

    scene.levelStage->setActive(true);
    press("PassengerMode");
    EXPECT_FALSE(scene.levelStage->activeSelf());

    // Each command taps once; a level choice taps once more for level 1.
    EXPECT_EQ(scene.tap->playCount(), taps + 9);
    // Matching is exact and per operation: a different case or an extra letter fails, and
    // backfromGarage is known to PlayerSelection but not here.
    for (const char* ignored : {"Play", "PLAY", "", "settings", "backfromGarage"}) {
        select(ignored);
    }
    press("PlayerSelection", std::string("play"));
    press("ExitSelection", std::string("maybe"));
    EXPECT_EQ(scene.tap->playCount(), taps + 9) << "unknown commands play no sound";
    EXPECT_TRUE(scene.mainPage->activeSelf());
    EXPECT_FALSE(device().quitRequested());
}

TEST_F(MainMenuTest, TheOldSteeringCommandsStoreTheirFlagLogAndTap) {
    store.setInt("ProfilePanel", 1);
    openMenu();
    int taps = scene.tap->playCount();
    press("MainMenuSelection", std::string("Steering"));
    // The default -1 is neither stored value, so a key that was never written cannot pass for the
    // 0 of Arrows. This is the lower-case control, not the Control that the settings page writes.
    EXPECT_EQ(store.getInt("control", -1), 1);
    EXPECT_TRUE(engine.log().contains("Steering"));
    press("MainMenuSelection", std::string("Arrows"));
    EXPECT_EQ(store.getInt("control", -1), 0);
    EXPECT_TRUE(engine.log().contains("Arrows"));
    EXPECT_EQ(scene.tap->playCount(), taps + 2);
}

TEST_F(MainMenuTest, LinksOpenTheConfiguredAddressesAsTheyAre) {
    store.setInt("ProfilePanel", 1);
    device().applicationIdentifier = "org.fieldwork.test";
    openMenu();
    // Set after openMenu(), because each load creates a new MainMenu. The first expected entry is
    // this prefix with the application identifier appended.
    menu().links.storeDetailsPrefix = "https://store.test/details?id=";
    menu().links.developerPage = "https://store.test/dev?id=maker&hl=en";
    menu().links.privacyPolicy = "https://maker.test/privacy";
    menu().links.otherAppPage = "https://store.test/details?id=org.maker.other";
    for (const char* value : {"rateus", "more", "policy"}) {
        press("MainMenuSelection", std::string(value));
    }
    press("InstallNow");
    press("CrossPromotionOne");
    EXPECT_EQ(device().openedLinks(),
              (std::vector<std::string>{"https://store.test/details?id=org.fieldwork.test",
                                        "https://store.test/dev?id=maker&hl=en", "https://maker.test/privacy",
                                        "https://store.test/details?id=org.maker.other", ""}));
    EXPECT_TRUE(scene.mainPage->activeSelf()) << "links leave the page as it is";
}

TEST_F(MainMenuTest, AWeatherPressStoresTheWeatherAndLoadsTheGameBehindATimedBar) {
    store.setInt("ProfilePanel", 1);
    openMenu();
    scene.levelStage->setActive(true);
    press("WeatherSelection", std::string("Night"));
    EXPECT_EQ(store.getString("Weather"), "Night");
    EXPECT_FALSE(scene.levelStage->activeSelf());
    EXPECT_TRUE(scene.loadingPanel->activeSelf());

    run(2.45);
    EXPECT_FALSE(engine.scenes().loadPending());
    // The bar fills over 3 s, so 2.45 s gives 2.45 / 3, about 0.817, which lies between the two
    // bounds.
    EXPECT_LT(scene.loadingBar->value(), 0.85f);
    EXPECT_GT(scene.loadingBar->value(), 0.8f);
    run(0.1);
    EXPECT_TRUE(engine.scenes().loadPending() || gameplayLoads == 1)
        << "the load begins 2.5 s after the press";
    EXPECT_EQ(gameplayLoads, 1);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 2);
}

class MainMenuLoadingTest : public test::MenuTest {
protected:
    // Has to happen in the constructor: googletest calls SetUp() before the test body, and SetUp()
    // reads the flag to decide whether scene 2 is registered.
    MainMenuLoadingTest() { withGameplayScene = false; }
};

TEST_F(MainMenuLoadingTest, TheLoadingBarFillsOverThreeSecondsAndTheMenuWaitsOnTheLoadingPanel) {
    store.setInt("ProfilePanel", 1);
    openMenu();
    press("WeatherSelection", std::string("Day"));
    // 2.9 / 3 is about 0.967, still short of full; the next 0.15 s pass the 3 s mark and the bar
    // stops at exactly 1.
    run(2.9);
    EXPECT_LT(scene.loadingBar->value(), 1.0f);
    run(0.15);
    EXPECT_EQ(scene.loadingBar->value(), 1.0f);
    EXPECT_TRUE(engine.log().contains("Scene with build index 2 cannot be loaded: it is not registered"))
        << "asked for at 2.5 s";
    run(5.0);
    EXPECT_TRUE(scene.loadingPanel->activeSelf());
    EXPECT_EQ(scene.loadingBar->value(), 1.0f);
    // The failed request still leaves an operation behind that stays unfinished, so code waiting
    // for isDone() goes on waiting.
    EXPECT_FALSE(menu().async->isDone());
}

TEST_F(MainMenuTest, ASecondWeatherPressWhileLoadingStartsNoSecondLoad) {
    store.setInt("ProfilePanel", 1);
    openMenu();
    press("WeatherSelection", std::string("Rain"));
    run(1.2);
    // Comes 1.2 s into the first wait. Had it restarted the timer or begun a load of its own, that
    // load would come at 3.7 s; the checks at 2.55 s and 4.55 s rule out both.
    press("WeatherSelection", std::string("Thunder"));
    EXPECT_EQ(store.getString("Weather"), "Rain");
    EXPECT_TRUE(menu().loadingStarted());
    run(1.25);
    EXPECT_EQ(gameplayLoads, 0);
    run(0.1);
    EXPECT_EQ(gameplayLoads, 1);
    run(2.0);
    EXPECT_EQ(gameplayLoads, 1);
}

TEST_F(MainMenuTest, TheGameplaySceneReadsWhatTheMenuStored) {
    store.setInt("ProfilePanel", 1);
    store.setInt("Coin", 5000);
    openMenu();
    press("MainMenuSelection", std::string("play"));
    // Two steps from tractor 1 lead to tractor 3, which the 5000 coins are enough to buy.
    press("CarNumberIncrease");
    press("CarNumberIncrease");
    press("BuyMethod");
    press("PlayerSelection", std::string("select"));
    press("CityMode");
    press("LevelsSelection", std::string("Level4"));
    scene.settings->Tilt();
    press("WeatherSelection", std::string("Night"));
    run(2.6);
    ASSERT_EQ(engine.scenes().activeSceneIndex(), 2);
    // From here the pointers in `scene` belong to a scene that is gone, so objects are looked up
    // by name in the new one.
    platform::Scene& gameplay = engine.scenes().activeScene();
    EXPECT_TRUE(gameplay.find("Level4")->activeSelf());
    EXPECT_FALSE(gameplay.find("Level1")->activeSelf());
    EXPECT_TRUE(gameplay.find("Tractor3")->activeSelf()) << "the tractor bought and shown in the garage";
    EXPECT_FALSE(gameplay.find("Tractor1")->activeSelf());
    EXPECT_EQ(engine.system<platform::MobileInput>().mode(), platform::MobileInputMode::Gyro);
    // Level, tractor and steering are checked before this frame; sky, fog and night light are
    // checked after it, once the weather has had a frame to apply itself.
    engine.frame(kFrame);
    auto& render = engine.system<platform::RenderSettings>();
    EXPECT_EQ(render.skybox.name, "night sky");
    EXPECT_TRUE(render.fog);
    EXPECT_TRUE(engine.scenes().activeScene().find("Sky/NightLight")->activeSelf());
}

TEST_F(MainMenuTest, TheMusicToggleAndVolumeControl) {
    store.setInt("ProfilePanel", 1);
    openMenu();
    // The value is not the wanted state: musicon silences the music, shows musicOff in place of
    // musicOn and sets SoundNo to 1.
    press("JustMusic", std::string("musicon"));
    EXPECT_FALSE(scene.musicSource->activeSelf());
    EXPECT_FALSE(scene.musicOn->activeSelf());
    EXPECT_TRUE(scene.musicOff->activeSelf());
    EXPECT_EQ(MainMenu::SoundNo, 1);
    press("JustMusic", std::string("MusicOff"));
    EXPECT_FALSE(scene.musicSource->activeSelf()) << "values are compared exactly";
    press("JustMusic", std::string("musicoff"));
    EXPECT_TRUE(scene.musicSource->activeSelf());
    EXPECT_TRUE(scene.musicOn->activeSelf());
    EXPECT_FALSE(scene.musicOff->activeSelf());
    EXPECT_EQ(MainMenu::SoundNo, 0);

    // 0.25 is exact in binary, so plain equality is enough. Unlike the sliders of the settings
    // page, this operation does write the volume key.
    press("updatevolume", 0.25f);
    EXPECT_EQ(menu().musicVolume(), 0.25f);
    EXPECT_EQ(store.getFloat("volume"), 0.25f);
}

TEST_F(MainMenuTest, TheStandAloneAdCoverStallsWhilePaused) {
    store.setInt("ProfilePanel", 1);
    openMenu();
    press("InterstitialAd");
    EXPECT_TRUE(scene.adPanel->activeSelf());
    // The cover waits on scaled time: 5 s at scale 0 add nothing, and the wait goes on once the
    // scale is back at 1.
    engine.time().setTimeScale(0.0);
    run(5.0);
    EXPECT_EQ(ads->count("interstitial"), 0u);
    engine.time().setTimeScale(1.0);
    run(2.05);
    EXPECT_EQ(ads->count("interstitial"), 1u);
    EXPECT_FALSE(scene.adPanel->activeSelf());
}

TEST_F(MainMenuTest, TheProfileRowsHighlightTheLastChoice) {
    openMenu();
    engine.frame(kFrame);
    scene.avatars->ItemBtn(2);
    scene.avatars->ItemBtn(0);
    EXPECT_EQ(scene.avatars->SelectedItem, 0);
    EXPECT_EQ(shown(scene.avatars->SelectedPngs), (std::vector<bool>{true, false, false}));
    scene.countries->CountryBtn(3);
    EXPECT_EQ(shown(scene.countries->SelectedPngs), (std::vector<bool>{false, false, false, true}));
    // Index 9 is beyond the four rows: the old highlight is cleared all the same, which leaves
    // none lit and a line in the log.
    scene.countries->CountryBtn(9);
    EXPECT_EQ(shown(scene.countries->SelectedPngs), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(engine.log().contains("CountrySelection.SelectedPngs has no element 9"));
}

TEST_F(MainMenuTest, TheMenuInstanceIsClearedWhenItsSceneGoes) {
    store.setInt("ProfilePanel", 1);
    openMenu();
    // The static Instance would otherwise point at a menu destroyed with its scene.
    engine.scenes().loadScene(2);
    engine.frame(kFrame);
    EXPECT_EQ(MainMenu::Instance, nullptr);
}

} // namespace fw
