#include "scenes/splash/SplashScene.h"

#include "ads/AdmobManager.h"
#include "ads/AdsController.h"
#include "analytics/FireBaseInitializer.h"
#include "analytics/FirebaseAnalyticsHandler.h"
#include "analytics/FirebaseRemoteConfigHandler.h"
#include "analytics/PluginManager.h"
#include "menu/DontDestroyOnLoad.h"
#include "menu/FPSLimiter.h"
#include "menu/SplashManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "scenes/menu/UiBuilder.h"

namespace fw {

namespace {

// The designer's values of the splash scene.

// The progress image fills in 10 x waitTime seconds.
constexpr float kSplashWaitTime = 0.3f;

// The game's own ad units, used when test mode is off (the publisher's ids go
// here for a release); the scene runs in test mode, where every unit of a kind
// loads the network's public test unit.
// Banners keep to the screen's edges, away from what the player steers by: the
// two shown in the menu and in a level share the top edge, half its width each,
// so the driving controls, the speed and the map at the bottom stay clear and
// the guidance sits below them; the one beside the level-complete panel lies
// along the bottom, under the panel's buttons.
const _bannerAd kBannerUnits[] = {
    // 0 and 1: shown while the menu and a level run.
    {"ca-app-pub-0000000000000000/1000000001",
     "",
     platform::ads::AdPosition::TopLeft,
     BannerAdSize::Banner,
     {}},
    {"ca-app-pub-0000000000000000/1000000002",
     "",
     platform::ads::AdPosition::TopRight,
     BannerAdSize::Banner,
     {}},
    // 2: shown with the level-complete panel.
    {"ca-app-pub-0000000000000000/1000000003",
     "",
     platform::ads::AdPosition::Bottom,
     BannerAdSize::Banner,
     {}},
};
const _InterstitialAd kInterstitialUnit = {"ca-app-pub-0000000000000000/2000000001", ""};
const _RewardedAd kRewardedUnit = {"ca-app-pub-0000000000000000/3000000001", ""};
const _RewardedInterstitalAd kRewardedInterstitialUnit = {"ca-app-pub-0000000000000000/4000000001", ""};
const _appOpen kAppOpenUnit = {"ca-app-pub-0000000000000000/5000000001", ""};

// Devices below this memory size show no ads at all.
constexpr int kMinRamSizeGB = 1;

// The remote values the game knows, with their defaults (nothing fetches them).
const FirebaseRemoteConfigHandler::remoteData kRemoteValues[] = {
    {"Admob_Interstitial_ANDROID_0", "", "ca-app-pub-0000000000000000/2000000001",
     FirebaseRemoteConfigHandler::remoteData::Type::String},
    {"Admob_Rewarded_ANDROID_0", "", "ca-app-pub-0000000000000000/3000000001",
     FirebaseRemoteConfigHandler::remoteData::Type::String},
    {"ads_enabled", "", "true", FirebaseRemoteConfigHandler::remoteData::Type::Bool},
};

void buildAds(UiBuilder& ui, FirebaseRemoteConfigHandler& remoteConfig) {
    // A root object: the controller keeps it, and so its children, across scene loads.
    platform::SceneObject& root = ui.object("AdsController", nullptr);
    auto& controller = root.addComponent<AdsController>();
    controller.TestMode = true;
    controller.DebugMode = false;
    controller.isAdMobActive = true;
    controller.adPriority = {AdNetwork::AdMob};

    auto& manager = ui.object("AdmobManager", &root).addComponent<AdmobManager>();
    manager._firebaseRemoteConfigHandler = &remoteConfig;
    manager.StopShowingAdsOnLowEndDevices = true;
    manager.minRamSize_GB = kMinRamSizeGB;
    manager.HideBannerWhenShowingFullScreenAd = true;
    manager.HideTopBannersWhenShowingAppOpen = true;
    manager._BannerAdUnit.assign(std::begin(kBannerUnits), std::end(kBannerUnits));
    manager._InterstitialAdUnit = {kInterstitialUnit};
    manager._RewardedAdUnit = {kRewardedUnit};
    manager._RewardedInterstitalAdUnit = {kRewardedInterstitialUnit};
    manager._AppOpenAdUnit = kAppOpenUnit;
    controller._admobManager = &manager;

    // The ads' own canvas travels with the controller: countdown panel and the
    // black background behind full-screen ads.
    platform::SceneObject& canvas = ui.object("AdsCanvas", &root);
    _loadingAdStuff& countdown = controller._LoadingAdStuff;
    countdown._BackGround = &ui.image("AdCountdownBackground", &canvas, "black", false).object();
    countdown._Timer_Panel = &ui.object("AdCountdownPanel", &canvas);
    ui.text("Message", countdown._Timer_Panel, "Ad starts in");
    countdown._CountdownDisplay = &ui.text("Seconds", countdown._Timer_Panel, "5", 32);
    controller.BlackBackgroundImage = &ui.image("BlackBackgroundImage", &canvas, "black", false).object();
}

void buildAnalytics(UiBuilder& ui) {
    // The handler is on the initializer's object, which keeps it across scene loads.
    platform::SceneObject& root = ui.object("FireBase", nullptr);
    root.addComponent<FirebaseAnalyticsHandler>();
    root.addComponent<FireBaseInitializer>();
    ui.object("PluginManager", nullptr).addComponent<PluginManager>();
}

FirebaseRemoteConfigHandler& buildRemoteConfig(UiBuilder& ui) {
    platform::SceneObject& root = ui.object("FirebaseRemoteConfig", nullptr);
    auto& handler = root.addComponent<FirebaseRemoteConfigHandler>();
    handler.RemoteData.assign(std::begin(kRemoteValues), std::end(kRemoteValues));
    root.addComponent<DontDestroyOnLoad>();
    return handler;
}

void buildSplash(UiBuilder& ui) {
    ui.object("SplashCamera", nullptr).addComponent<platform::Camera>();
    ui.object("QualitySettings", nullptr).addComponent<FPSLimiter>();

    platform::SceneObject& canvas = ui.object("SplashCanvas", nullptr);
    ui.image("Background", &canvas, "splash_background");
    ui.text("Title", &canvas, "Fieldwork", 48);
    ui.text("Message", &canvas, "Loading...");
    platform::Image& progress = ui.image("ProgressBar", &canvas, "progress_bar");
    progress.setFillAmount(0.0f);
    auto& splash = canvas.addComponent<SplashManager>();
    splash.cooldown = &progress;
    splash.coolingDown = true;
    splash.waitTime = kSplashWaitTime;
}

} // namespace

void buildSplashScene(platform::Scene& scene) {
    UiBuilder ui(scene);
    // The holder first: the ad manager refers to it.
    FirebaseRemoteConfigHandler& remoteConfig = buildRemoteConfig(ui);
    buildAds(ui, remoteConfig);
    buildAnalytics(ui);
    buildSplash(ui);
}

} // namespace fw
