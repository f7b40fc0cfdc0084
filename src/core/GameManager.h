#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;
class Text;
enum class MobileInputMode;

// The session around the field work of the gameplay scene: level number,
// pause and resume, retry, home, next level after a completed one, and the
// steering method chosen during play.
class GameManager : public Behaviour {
public:
    GameManager();

    SceneObject* pausePanel = nullptr;
    SceneObject* SteeringSelected = nullptr;
    SceneObject* TiltSelected = nullptr;
    SceneObject* ButtonsSelected = nullptr;
    Text* leveltxt = nullptr;
    int totalLevels = 10;
    SceneObject* AdPanel = nullptr;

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

    // Whether home or next is already taking the player out of the session.
    bool leaving() const;

private:
    Sequence AdDelay();
    Sequence AdDelayScene();
    Sequence AdDelayNext();
    Sequence realTimeAdCover(void (GameManager::*then)());
    void loadMainMenu();
    void showMarker(MobileInputMode mode);
    void chooseSteering(MobileInputMode mode);

    SequenceHandle m_leaving;
};

} // namespace fw
