#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
class Text;
class PreferenceStore;
enum class MobileInputMode;
} // namespace platform

// The session around the field work of the gameplay scene: level number,
// pause and resume, retry, home, next level after a completed one, and the
// steering method chosen during play.
class GameManager : public platform::Behaviour {
public:
    GameManager();

    platform::SceneObject* pausePanel = nullptr;
    platform::SceneObject* SteeringSelected = nullptr;
    platform::SceneObject* TiltSelected = nullptr;
    platform::SceneObject* ButtonsSelected = nullptr;
    platform::Text* leveltxt = nullptr;
    int totalLevels = 10;
    platform::SceneObject* AdPanel = nullptr;

    void onEnable() override;

    void checkControl();
    void pause();
    void resume();
    void retry();
    void home();
    void nextbutton();
    void InterstitialAd();
    void Steering();
    void Buttons();
    void Tilt();
    void UnlockNextLevel();
    // The completed level's reward, kept whichever button leaves the
    // level-complete panel: 500 coins and the next level unlocked, once a session.
    void keepCompletedLevel();

    // Whether home or next is already taking the player out of the session:
    // its sequence runs, or it has ended and its scene load is on its way.
    bool leaving() const;

private:
    platform::Sequence AdDelay();
    platform::Sequence AdDelayScene();
    platform::Sequence AdDelayNext();
    platform::Sequence realTimeAdCover(void (GameManager::*then)());
    void loadMainMenu();
    void unlockAfterCurrent(platform::PreferenceStore& store, int level);
    void showMarker(platform::MobileInputMode mode);
    void chooseSteering(platform::MobileInputMode mode);

    platform::SequenceHandle m_leaving;
    // The leaving sequence has asked for its scene; the load comes next frame.
    bool m_sceneRequested = false;
    bool m_levelKept = false;
};

} // namespace fw
