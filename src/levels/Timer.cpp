#include "levels/Timer.h"

#include "platform/engine/Time.h"
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fw {

Timer::Timer() : platform::Behaviour("Timer") {
    operation("StartTimer", &Timer::StartTimer);
    operation("StopTimer", &Timer::StopTimer);
    operation("ResetTimer", &Timer::ResetTimer);
}

void Timer::onEnable() {
    StartTimer();
}

void Timer::StartTimer() {
    isRunning = true;
    timeRemaining = duration;
}

void Timer::StopTimer() {
    isRunning = false;
}

void Timer::ResetTimer() {
    timeRemaining = duration;
    show(duration);
}

void Timer::update() {
    if (!isRunning) {
        return;
    }
    timeRemaining -= static_cast<float>(time().deltaTime());
    // Reaching exactly zero is not running out: only going below it is.
    if (timeRemaining < 0.0f) {
        timeRemaining = 0.0f;
        isRunning = false;
        onTimerComplete.invoke();
    }
    show(timeRemaining);
}

void Timer::show(float seconds) {
    if (timerText) {
        timerText->text = format(seconds);
    }
}

std::string Timer::format(float seconds) {
    // A countdown shows no negative time; a duration too long for any clock shows
    // as the longest one rather than overflowing.
    constexpr double kLongest = 1e15;
    double s =
        std::isfinite(seconds) ? std::clamp<double>(seconds, 0.0, kLongest) : (seconds > 0 ? kLongest : 0.0);
    auto minutes = static_cast<long long>(std::floor(s / 60.0));
    auto rest = static_cast<long long>(std::floor(std::fmod(s, 60.0)));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes, rest);
    return buffer;
}

} // namespace fw
