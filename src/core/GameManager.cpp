/*
 * Handles a level's pause menu, steering choice and ways out, with its operations registered by
 * name in the constructor. Steering goes to MobileInput, the on-screen markers and the preference
 * store together, and checkControl restores it from the store. Leaving by home or nextbutton runs
 * a sequence that shows the ad panel and an interstitial before it asks for a scene. m_leaving and
 * m_sceneRequested block a second departure, and m_levelKept limits the level's reward to one
 * payment.
 */
#include "core/GameManager.h"

#include "ads/AdsController.h"
#include "common/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/MobileInput.h"

namespace fw {

GameManager::GameManager() : platform::Behaviour("GameManager") {
    operation("checkControl", &GameManager::checkControl);
    operation("pause", &GameManager::pause);
    operation("resume", &GameManager::resume);
    operation("retry", &GameManager::retry);
    operation("home", &GameManager::home);
    operation("nextbutton", &GameManager::nextbutton);
    operation("InterstitialAd", &GameManager::InterstitialAd);
    operation("Steering", &GameManager::Steering);
    operation("Buttons", &GameManager::Buttons);
    operation("Tilt", &GameManager::Tilt);
    operation("UnlockNextLevel", &GameManager::UnlockNextLevel);
    operation("keepCompletedLevel", &GameManager::keepCompletedLevel);
}

void GameManager::onEnable() {
    // pause() sets the scale to 0 and home() can leave without resuming, so a scene entered that
    // way would start frozen.
    time().setTimeScale(1.0);
    if (leveltxt) {
        // "Level" counts from 0 and the label from 1: a stored 0 shows as 1.
        leveltxt->text = std::to_string(storedIndex(prefs(), keys::Level, keys::kLevelCount, log()) + 1);
    }
    checkControl();
}

void GameManager::showMarker(platform::MobileInputMode mode) {
    setActive(SteeringSelected, mode == platform::MobileInputMode::SteeringWheel);
    setActive(ButtonsSelected, mode == platform::MobileInputMode::TouchScreen);
    setActive(TiltSelected, mode == platform::MobileInputMode::Gyro);
}

void GameManager::checkControl() {
    auto mode = platform::mobileInputModeFromName(read(prefs(), keys::Control));
    if (!mode) {
        return; // an unknown stored method leaves the current one as it is
    }
    engine().system<platform::MobileInput>().setMode(*mode);
    showMarker(*mode);
}

void GameManager::pause() {
    checkControl();
    setActive(pausePanel, true);
    time().setTimeScale(0.0);
}

void GameManager::resume() {
    time().setTimeScale(1.0);
    checkControl();
    setActive(pausePanel, false);
}

void GameManager::retry() {
    scenes().loadScene(scenes().activeSceneIndex());
}

// The running sequence covers the time behind the ad; m_sceneRequested covers the gap between the
// load request and the scene change, when the sequence may have ended.
bool GameManager::leaving() const {
    return isRunning(m_leaving) || m_sceneRequested;
}

void GameManager::home() {
    if (leaving()) {
        return;
    }
    m_leaving = startSequence("AdDelayScene", AdDelayScene());
}

void GameManager::nextbutton() {
    // A second press while the first is on its way would pay twice and skip a level.
    if (leaving()) {
        return;
    }
    m_leaving = startSequence("AdDelayNext", AdDelayNext());
    // The reward is written at the press and not after the ad. "Level" still names the finished
    // level here, because only UnlockNextLevel moves it on.
    keepCompletedLevel();
}

// Also registered as an operation of its own, so it may run before nextbutton; the flag keeps the
// 500 coins from being paid twice.
void GameManager::keepCompletedLevel() {
    if (m_levelKept) {
        return;
    }
    m_levelKept = true;
    platform::PreferenceStore& store = prefs();
    addCoins(store, 500);
    unlockAfterCurrent(store, storedIndex(store, keys::Level, keys::kLevelCount, log()));
}

void GameManager::unlockAfterCurrent(platform::PreferenceStore& store, int level) {
    // UnlockedLevel is a count and level an index. With 3 open, finishing index 2 gives 2 < 3 and
    // stores 4; replaying index 0 gives 2 < 1 and changes nothing, so progress never shrinks and a
    // repeated call does no harm.
    if (read(store, keys::UnlockedLevel) - 1 < level + 1 && level < totalLevels) {
        write(store, keys::UnlockedLevel, level + 2);
    }
}

void GameManager::InterstitialAd() {
    startSequence("AdDelay", AdDelay());
}

void GameManager::chooseSteering(platform::MobileInputMode mode) {
    engine().system<platform::MobileInput>().setMode(mode);
    showMarker(mode);
    // Stored as the name that checkControl turns back into a mode, so pausing or reloading keeps
    // the choice.
    write(prefs(), keys::Control, mobileInputModeName(mode));
    prefs().save();
}

void GameManager::Steering() {
    chooseSteering(platform::MobileInputMode::SteeringWheel);
}
void GameManager::Buttons() {
    chooseSteering(platform::MobileInputMode::TouchScreen);
}
void GameManager::Tilt() {
    chooseSteering(platform::MobileInputMode::Gyro);
}

// Waits with seconds() and not realSeconds(), unlike the covers used for leaving, and requests no
// scene afterwards.
platform::Sequence GameManager::AdDelay() {
    setActive(AdPanel, true);
    co_await seconds(1.8);
    AdRequest::showInterstitial(log());
    co_await seconds(0.2);
    setActive(AdPanel, false);
}

// Not a coroutine itself: it hands back the sequence made by realTimeAdCover, with the step to run
// at its end.
platform::Sequence GameManager::AdDelayScene() {
    return realTimeAdCover(&GameManager::loadMainMenu);
}
platform::Sequence GameManager::AdDelayNext() {
    return realTimeAdCover(&GameManager::UnlockNextLevel);
}

// The ad panel, an interstitial, then `then`, all in real time so that it goes
// on while paused. An interstitial on screen covers the game, which waits for
// it to be closed: what follows is not played behind it.
platform::Sequence GameManager::realTimeAdCover(void (GameManager::*then)()) {
    setActive(AdPanel, true);
    co_await realSeconds(1.8);
    AdRequest::showInterstitial(log());
    co_await realSeconds(0.2);
    setActive(AdPanel, false);
    // Checked once a frame for as long as the ad is up. Without an ad the whole cover lasts about
    // 2.5 s: 1.8 + 0.2 + 0.5.
    while (AdRequest::fullScreenAdCovers()) {
        co_await nextFrame();
    }
    co_await realSeconds(0.5);
    (this->*then)();
}

void GameManager::loadMainMenu() {
    // Set before the sequence ends, so leaving() has no moment in which it turns false.
    m_sceneRequested = true;
    scenes().loadScene(1);
}

void GameManager::UnlockNextLevel() {
    m_sceneRequested = true;
    platform::PreferenceStore& store = prefs();
    int level = storedIndex(store, keys::Level, keys::kLevelCount, log());
    // Repeats what keepCompletedLevel did after nextbutton, but is needed when this operation is
    // called on its own.
    unlockAfterCurrent(store, level);
    int next;
    // If totalLevels were 10, index 9 would give 10 > 9 and go back to scene 1 with "Level" at 0,
    // while index 8 would go on to 9.
    if (level + 1 > totalLevels - 1) {
        log().message("Done!");
        write(store, keys::Level, 0);
        store.save();
        scenes().loadScene(1);
        next = 0;
    } else {
        // The reload takes effect next frame, after "Level" below is written.
        scenes().loadScene(scenes().activeSceneIndex());
        next = level + 1;
    }
    write(store, keys::Level, next);
    // keepCompletedLevel writes the coins and the unlock without saving, so they are saved here
    // along with the new "Level".
    store.save();
}

} // namespace fw
