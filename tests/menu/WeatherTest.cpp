/*
 * Covers both ends of the weather feature and, at the end, three small components that switch
 * objects on. The menu tests open the weather page, press its reward buttons and decide through
 * the fake ads how each request ends, then compare the stored unlock keys with the visible locks.
 * The gameplay tests store a weather name first and load the scene afterwards, because the name is
 * read as the scene starts, and then check the sky, lights, particles and render settings. The
 * store is what links a choice to a later visit or scene load.
 */
#include "menu/EnvironmentMenu.h"
#include "menu/MenuFixture.h"
#include "menu/envo.h"
#include "menu/handle.h"
#include "platform/render/RenderSettings.h"
#include "support/EngineTest.h"

namespace fw {
using test::kFrame;

class WeatherPageTest : public test::MenuTest {
protected:
    // ProfilePanel is stored after the base set-up and before a test opens the menu, so the menu
    // finds it already set.
    void SetUp() override {
        MenuTest::SetUp();
        store.setInt("ProfilePanel", 1);
    }
    // Walks from a freshly opened menu to the weather page of Level2. It may be called again
    // within a test to make a second visit, which shows the locks as the store then has them.
    void openWeatherPage() {
        openMenu();
        press("CityMode");
        press("LevelsSelection", std::string("Level2"));
        engine.frame(kFrame);
    }
    // The order is night, rain, thunder, and true means the lock is showing, so {true, false,
    // true} says only rain is unlocked. The lock numbers in the cases below index this list.
    std::vector<bool> locks() const {
        return {scene.nightLock->activeSelf(), scene.rainLock->activeSelf(), scene.thunderLock->activeSelf()};
    }
};

TEST_F(WeatherPageTest, PaidWeathersStayLockedUntilUnlockedAndStayUnlockedAfterwards) {
    openWeatherPage();
    EXPECT_EQ(locks(), (std::vector<bool>{true, true, true}));

    // Pressing the button only asks for a rewarded ad; the key is written and the lock hidden when
    // the reward is granted.
    scene.weather->call("RainRewardBtn");
    EXPECT_EQ(ads->count("rewarded"), 1u);
    ads->grantReward();
    EXPECT_EQ(store.getInt("Rain"), 1);
    EXPECT_EQ(locks(), (std::vector<bool>{true, false, true})) << "hidden at once";

    openWeatherPage();
    EXPECT_EQ(locks(), (std::vector<bool>{true, false, true})) << "the next visit reads the store";
}

TEST_F(WeatherPageTest, AFailedRewardUnlocksAfterAnInterstitialWhenOnline) {
    struct Case {
        const char* button;
        const char* key;
        int lock;
    };
    for (const Case& c : {Case{"NightRewardBtn", "Night", 0}, Case{"ThunderRewardBtn", "Thunder", 2}}) {
        SCOPED_TRACE(c.button);
        // Each round opens the page afresh, while the store and the ad counts carry over from the
        // round before.
        openWeatherPage();
        scene.weather->call(c.button);
        ads->failReward();
        // The failure itself unlocks nothing. The key is written a little later, within the 0.1 s
        // run below, so the check has to come before time moves on.
        EXPECT_EQ(store.getInt(c.key), 0);
        run(0.1);
        EXPECT_EQ(store.getInt(c.key), 1);
        EXPECT_FALSE(locks()[static_cast<size_t>(c.lock)]);
    }
    // One interstitial for each of the two cases, counted over the whole test.
    EXPECT_EQ(ads->count("interstitial"), 2u);
    EXPECT_FALSE(scene.weatherNotice->activeSelf());
}

TEST_F(WeatherPageTest, AFailedRewardOfflineShowsTheNoticeAndUnlocksNothing) {
    // Being offline closes the interstitial route, so a failed reward has nothing to fall back on.
    device().reachability = platform::NetworkReachability::NotReachable;
    openWeatherPage();
    scene.weather->call("NightRewardBtn");
    ads->failReward();
    EXPECT_TRUE(scene.weatherNotice->activeSelf());
    // The notice goes away by itself as time passes; no button is pressed to close it.
    run(3.05);
    EXPECT_FALSE(scene.weatherNotice->activeSelf());
    EXPECT_EQ(store.getInt("Night"), 0);
    EXPECT_TRUE(scene.nightLock->activeSelf());
}

// The gameplay scene's weather, wired with one light and one sky per weather.
class WeatherManagerTest : public test::EngineTest {
protected:
    // These pointers are set by the scene builder, so they are null until startGameplay has run
    // and are replaced on each later load.
    WeatherManager* weather = nullptr;
    platform::SceneObject *rainObject = nullptr, *thunderObject = nullptr;

    void SetUp() override {
        engine.scenes().registerScene(2, "Gameplay", [this](platform::Scene& s) {
            platform::SceneObject& root = s.createObject("Weather");
            weather = &root.addComponent<WeatherManager>();
            // The names serve only to tell the skies apart when the render settings are compared.
            weather->daySkybox.name = "day";
            weather->nightSkybox.name = "night";
            weather->rainSkybox.name = "rain";
            weather->thunderSkybox.name = "thunder";
            weather->dayLight = &s.createObject("DayLight", &root).addComponent<platform::Light>();
            weather->nightLight = &s.createObject("NightLight", &root).addComponent<platform::Light>();
            weather->rainLight = &s.createObject("RainLight", &root).addComponent<platform::Light>();
            weather->thunderLight = &s.createObject("ThunderLight", &root).addComponent<platform::Light>();
            rainObject = &s.createObject("Rain", &root);
            weather->rainPartical = rainObject;
            weather->rain = &rainObject->addComponent<platform::ParticleSystem>();
            thunderObject = &s.createObject("Thunder", &root);
            weather->ThunderRainPartical = thunderObject;
            weather->thunder = &thunderObject->addComponent<platform::ParticleSystem>();
            // Rain is left active and thunder is switched off, so the untouched scene differs from
            // what any of the four weathers sets. A test can therefore tell whether the manager
            // acted at all.
            thunderObject->setActive(false);
        });
    }
    // The load takes place inside the frame, so the stored weather and any render settings a test
    // wants must be in place before this call.
    void startGameplay() {
        engine.scenes().loadScene(2);
        engine.frame(kFrame);
    }
    platform::RenderSettings& render() { return engine.system<platform::RenderSettings>(); }
    std::vector<bool> lights() const {
        return {weather->dayLight->object().activeSelf(), weather->nightLight->object().activeSelf(),
                weather->rainLight->object().activeSelf(), weather->thunderLight->object().activeSelf()};
    }
};

TEST_F(WeatherManagerTest, EachWeatherSetsItsSkyLightEffectsAndExactNumbers) {
    // One row for each weather. The ambient number is a grey level used for all three colour
    // channels, so 0.51 stands for the colour {0.51, 0.51, 0.51, 1}. The light flags follow the
    // order day, night, rain, thunder.
    struct Case {
        const char* weather;
        const char* sky;
        std::vector<bool> lights;
        bool rain, thunder;
        float ambient, reflection;
        bool fog;
        platform::Color fogColor;
        float density;
    };
    // The rounds share one engine, so the render settings of one weather are still in force when
    // the next loads. Each weather must therefore set every value itself: Day turns fog off, and
    // Night after it has to turn it on again.
    for (const Case& c : {
             Case{"Day",
                  "day",
                  {true, false, false, false},
                  false,
                  false,
                  1.0f,
                  1.0f,
                  false,
                  {0.5f, 0.5f, 0.5f, 1},
                  0.01f},
             Case{"Night",
                  "night",
                  {false, true, false, false},
                  false,
                  false,
                  0.5882f,
                  0.2f,
                  true,
                  {0.05f, 0.05f, 0.1f, 1},
                  0.02f},
             Case{"Rain",
                  "rain",
                  {false, false, true, false},
                  true,
                  false,
                  0.902f,
                  0.4f,
                  true,
                  {0.235f, 0.235f, 0.235f, 1},
                  0.015f},
             Case{"Thunder",
                  "thunder",
                  {false, false, false, true},
                  false,
                  true,
                  0.51f,
                  0.5f,
                  true,
                  {0.118f, 0.118f, 0.118f, 1},
                  0.017f},
         }) {
        SCOPED_TRACE(c.weather);
        store.setString("Weather", c.weather);
        // The counter keeps growing over the rounds, so each round compares with its own starting
        // value: one weather change, one environment update.
        int updates = render().environmentUpdates();
        startGameplay();
        EXPECT_EQ(render().skybox.name, c.sky);
        EXPECT_EQ(lights(), c.lights);
        EXPECT_EQ(rainObject->activeSelf(), c.rain);
        EXPECT_EQ(thunderObject->activeSelf(), c.thunder);
        EXPECT_EQ(weather->rain->isPlaying(), c.rain);
        EXPECT_EQ(weather->thunder->isPlaying(), c.thunder);
        EXPECT_EQ(render().ambientLight, (platform::Color{c.ambient, c.ambient, c.ambient, 1}));
        EXPECT_EQ(render().reflectionIntensity, c.reflection);
        EXPECT_EQ(render().fog, c.fog);
        EXPECT_EQ(render().fogColor, c.fogColor);
        EXPECT_EQ(render().fogDensity, c.density);
        EXPECT_EQ(render().environmentUpdates(), updates + 1);
    }
}

TEST_F(WeatherManagerTest, AnEmptyOrUnknownStoredWeatherLeavesTheSceneAsAuthored) {
    // Names are matched with their case, so "night" is unknown although "Night" is a weather.
    for (const char* stored : {"", "Snow", "night"}) {
        SCOPED_TRACE(stored);
        store.setString("Weather", stored);
        // Fog is switched on by hand so that falling back to the day settings, which turn it off,
        // would be noticed.
        render().fog = true;
        startGameplay();
        EXPECT_EQ(lights(), (std::vector<bool>{true, true, true, true}));
        EXPECT_TRUE(rainObject->activeSelf());
        EXPECT_TRUE(render().fog);
        // Still zero after the third round, since no round applied a weather.
        EXPECT_EQ(render().environmentUpdates(), 0);
    }
}

TEST_F(WeatherManagerTest, SetWeatherWithAnUnknownNameUsesTheDayLightingWithEveryLightOff) {
    startGameplay();
    // Called directly, an unknown name is not ignored as a stored one is. The day numbers are
    // applied, with fog off and ambient 1, but no light matches, so all four go dark.
    weather->SetWeather("Fog");
    EXPECT_EQ(lights(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(render().fog);
    EXPECT_EQ(render().ambientLight, (platform::Color{1, 1, 1, 1}));
    // One update in total, so starting the scene with no weather stored added none.
    EXPECT_EQ(render().environmentUpdates(), 1);
}

TEST(SceneActivatorTest, EachActivatesItsObjectAtItsMoment) {
    test::TestEngine world;
    platform::Engine& engine = world.engine;
    platform::Scene& s = engine.scenes().activeScene();
    platform::SceneObject& holder = s.createObject("Holder");
    // With the holder inactive the components can be added and wired without acting; the first
    // setActive(true) below is what sets them off.
    holder.setActive(false);
    platform::SceneObject& environment = s.createObject("Environment");
    platform::SceneObject& envoTarget = s.createObject("Envo");
    platform::SceneObject& train = s.createObject("Train");
    holder.addComponent<EnvironmentMenu>().environment = &environment;
    holder.addComponent<envo>().Envo = &envoTarget;
    holder.addComponent<handle>().Train = &train;
    holder.addComponent<EnvironmentMenu>(); // an empty reference is harmless
    for (platform::SceneObject* o : {&environment, &envoTarget, &train}) {
        o->setActive(false);
    }
    // No frame is run between this and the checks, so the components act within the activation
    // itself.
    holder.setActive(true);
    EXPECT_TRUE(environment.activeSelf());
    EXPECT_TRUE(envoTarget.activeSelf());
    EXPECT_TRUE(train.activeSelf());

    // Activated again: only the two that act on every activation.
    holder.setActive(false);
    for (platform::SceneObject* o : {&environment, &envoTarget, &train}) {
        o->setActive(false);
    }
    holder.setActive(true);
    EXPECT_TRUE(environment.activeSelf());
    // The envo component acts on the first activation only, so its target stays off, while the
    // other two switch theirs on again.
    EXPECT_FALSE(envoTarget.activeSelf());
    EXPECT_TRUE(train.activeSelf());
}

} // namespace fw
