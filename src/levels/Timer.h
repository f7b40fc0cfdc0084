#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/SceneEvent.h"

#include <string>

namespace fw {

namespace platform {
class Text;
} // namespace platform

// A countdown shown as minutes and seconds, with an event when it runs out.
// Each activation starts a run from `duration`.
class Timer : public platform::Behaviour {
public:
    Timer();

    float duration = 5.0f; // seconds
    float timeRemaining = 0.0f;
    bool isRunning = false;
    platform::Text* timerText = nullptr;
    platform::SceneEvent onTimerComplete;

    void onEnable() override;
    void update() override;

    void StartTimer();
    void StopTimer();
    void ResetTimer();
    float GetTimeRemaining() const { return timeRemaining; }

    // "mm:ss" with at least two digits each: 4.5 s is "00:04", 6000 s is "100:00".
    static std::string format(float seconds);

private:
    void show(float seconds);
};

} // namespace fw
