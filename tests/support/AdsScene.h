/*
 * Builds the scenes, ad objects and simulated services that ad tests run on, with short helpers to
 * step through them. A test may set the designer hook and the consent flag, then calls boot(),
 * which loads a scene, answers the consent form and plays a few seconds. After that it drives the
 * ads and compares the network's call log, the engine's log and the banners on show.
 */
#pragma once

#include "ads/AdmobManager.h"
#include "ads/AdsController.h"
#include "analytics/FireBaseInitializer.h"
#include "analytics/FirebaseAnalyticsHandler.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/AdsNetworkSystem.h"
#include "platform/analytics_sdk/AnalyticsService.h"
#include "platform/analytics_sdk/AnalyticsSystem.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Widgets.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace fw::test {

// The five ids share the part before the slash and differ only after it, so a test can tell from
// the id which ad format was asked for.
inline constexpr const char* kTestBannerId = "ca-app-pub-3940256099942544/6300978111";
inline constexpr const char* kTestInterstitialId = "ca-app-pub-3940256099942544/1033173712";
inline constexpr const char* kTestRewardedId = "ca-app-pub-3940256099942544/5224354917";
inline constexpr const char* kTestRewardedInterstitialId = "ca-app-pub-3940256099942544/5354046379";
inline constexpr const char* kTestAppOpenId = "ca-app-pub-3940256099942544/9257395921";

// The ad layer as the designer wires it: one "Ads" root object per menu and
// splash scene carrying the ad manager and the controller (later copies remove
// themselves), the analytics objects, and a canvas with the countdown panel and
// the black background. The simulated network, the analytics SDK and the device
// are engine systems; every test steps the engine at 60 frames per second.
class AdsFixture : public EngineTest {
protected:
    // Comes before dataFolder and the analytics service, which are built from its path. The engine
    // belongs to the base class, so its log exists before these members and outlives them.
    TempFolder temp;
    std::filesystem::path dataFolder = temp.path();
    platform::ads::AdsNetwork network{{}, 7, &engine.log()};
    platform::analytics::AnalyticsService analyticsService{dataFolder, &engine.log()};

    // Designer settings, applied when a scene builds the ad objects.
    std::function<void(AdsController&, AdmobManager&)> designer;
    // Set to false before boot() to leave the consent form open and see what happens meanwhile.
    bool answerConsent = true;

    // These point into the objects of the first ad scene built and own nothing; they are null
    // until boot() has run.
    AdsController* ads = nullptr;
    AdmobManager* manager = nullptr;
    platform::SceneObject* black = nullptr;
    platform::SceneObject* timerPanel = nullptr;
    platform::SceneObject* background = nullptr;
    platform::Text* display = nullptr;

    AdsFixture() {
        // The engine's systems are handed the fixture's own network and analytics service, so
        // tests can reach both directly.
        engine.addSystem<platform::ads::AdsNetworkSystem>().use(network);
        engine.addSystem<platform::analytics::AnalyticsSystem>().use(analyticsService);
        // Interstitials may be closed at once, which lets watchAndClose() work with its default of
        // no extra seconds.
        network.settings().interstitial.closeDelaySeconds = 0;
        // Both scenes use the same builder, so moving between them makes a second set of ad
        // objects, as the game's scenes would.
        for (int index : {0, 1}) {
            engine.scenes().registerScene(index, index == 0 ? "Splash" : "MainMenu",
                                          [this](platform::Scene& scene) { buildAds(scene); });
        }
        // Holds no ad objects of its own, so any ad activity here comes from objects that outlived
        // an earlier scene.
        engine.scenes().registerScene(2, "Gameplay",
                                      [](platform::Scene& scene) { scene.createObject("Level"); });
    }
    // The members are destroyed before the base class with the engine, so scene objects must go
    // first, while the network and the analytics service they may call still exist.
    ~AdsFixture() override { engine.scenes().unloadAll(); }

    void buildAds(platform::Scene& scene) {
        platform::SceneObject& root = scene.createObject("Ads");
        auto& admob = root.addComponent<AdmobManager>();
        auto& controller = root.addComponent<AdsController>();
        controller._admobManager = &admob;
        controller.DebugMode = true;
        controller.adPriority = {AdNetwork::AdMob};
        // Three banner slots in a fixed order: a banner at the top, one at the bottom, and a
        // medium rectangle at the bottom. Tests that address a banner by index depend on it.
        admob._BannerAdUnit = {
            {"", "", platform::ads::AdPosition::Top, BannerAdSize::Banner, {}},
            {"", "", platform::ads::AdPosition::Bottom, BannerAdSize::Banner, {}},
            {"", "", platform::ads::AdPosition::Bottom, BannerAdSize::MediumRectangle, {}}};
        admob._InterstitialAdUnit = {{}};
        admob._RewardedAdUnit = {{}};
        admob._RewardedInterstitalAdUnit = {{}};

        platform::SceneObject& canvas = scene.createObject("Canvas");
        platform::SceneObject& blackImage = scene.createObject("Black", &canvas);
        // The black image and the timer background start hidden; the panel itself is left active.
        blackImage.setActive(false);
        platform::SceneObject& panel = scene.createObject("TimerPanel", &canvas);
        platform::SceneObject& panelBackground = scene.createObject("TimerBackground", &canvas);
        panelBackground.setActive(false);
        controller.BlackBackgroundImage = &blackImage;
        controller._LoadingAdStuff._Timer_Panel = &panel;
        controller._LoadingAdStuff._BackGround = &panelBackground;
        controller._LoadingAdStuff._CountdownDisplay =
            &scene.createObject("Count", &panel).addComponent<platform::Text>();

        platform::SceneObject& analyticsObject = scene.createObject("Firebase");
        analyticsObject.addComponent<FirebaseAnalyticsHandler>();
        analyticsObject.addComponent<FireBaseInitializer>();

        // Runs after the defaults above, so a test can override each of them.
        if (designer) {
            designer(controller, admob);
        }
        // Only the first build is remembered: the copies made by later scenes remove themselves,
        // and pointers to those would dangle.
        if (!ads) {
            ads = &controller;
            manager = &admob;
            black = &blackImage;
            timerPanel = &panel;
            background = &panelBackground;
            display = controller._LoadingAdStuff._CountdownDisplay;
        }
    }

    // Loads the first scene and plays until the staggered first loads are in.
    void boot(int scene = 1, double seconds = 5) {
        engine.scenes().loadScene(scene);
        // One frame for the new scene to start and ask for consent; before it, there may be no
        // form to answer.
        frame();
        if (answerConsent && network.consent().formShowing()) {
            network.consent().answerForm(platform::ads::ConsentChoice::Consent);
        }
        run(seconds);
    }

    // Plays the full-screen ad on screen until it may be closed, then closes it.
    void watchAndClose(double seconds = 0) {
        run(seconds);
        // The check for an ad comes first because showingAd() gives null when none is up. A failed
        // ASSERT here ends only this helper, and the calling test goes on.
        ASSERT_TRUE(runUntil([this] { return network.showingAd() && network.showingAd()->closable; }));
        ASSERT_TRUE(network.closeShowingAd());
        // One more frame, so that the game has had a step to react to the closing before the test
        // looks.
        frame();
    }

    size_t calls(const std::string& prefix) const { return network.callLog().count(prefix); }
    // Compares the whole text, where calls() also counts entries that merely begin with it.
    size_t callsExactly(const std::string& text) const {
        size_t n = 0;
        for (const platform::ads::CallLogEntry& entry : network.callLog().entries()) {
            n += entry.text == text;
        }
        return n;
    }
    bool loggedStartingWith(const std::string& prefix) {
        for (const platform::LogEntry& entry : engine.log().entries()) {
            // Searching backwards from position 0 can only match at the very start, so the rest of
            // the entry is not scanned.
            if (entry.text.rfind(prefix, 0) == 0) {
                return true;
            }
        }
        return false;
    }
    bool logged(const std::string& text) { return engine.log().contains(text); }
    size_t loggedCount(const std::string& text) { return engine.log().count(text); }

    // Returns copies, so a list taken before some frames can be compared with one taken after
    // them.
    std::vector<platform::ads::BannerState> visibleBanners() const {
        std::vector<platform::ads::BannerState> visible;
        for (const platform::ads::BannerState& banner : network.banners()) {
            if (banner.visible) {
                visible.push_back(banner);
            }
        }
        return visible;
    }
};

} // namespace fw::test
