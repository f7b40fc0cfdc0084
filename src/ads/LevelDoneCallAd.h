#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// On a level-done panel: shows banner 2 while the panel is up, and shortly
// after it appears flashes AdPanel and asks for an interstitial. Waits in real
// time, so it runs while the game is paused.
class LevelDoneCallAd : public platform::Behaviour {
public:
    LevelDoneCallAd() : platform::Behaviour("LevelDoneCallAd") {}

    platform::SceneObject* AdPanel = nullptr;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    platform::Sequence AdDelayrealtime();
};

} // namespace fw
