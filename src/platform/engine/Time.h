#pragma once

#include <cstdint>

namespace fw::platform {

constexpr int64_t kMicrosPerSecond = 1000000;

// The frame of every headless run (the autopilot, tests, benchmarks): 60 frames a second.
inline constexpr double kFixedFrameSeconds = 1.0 / 60.0;

inline int64_t toMicros(double seconds) {
    // Round to the nearest microsecond so 1/60 s steps add up the same on every run.
    return static_cast<int64_t>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5));
}
inline double toSeconds(int64_t micros) {
    return static_cast<double>(micros) / 1e6;
}

// The engine's clocks, in whole microseconds so fixed-step runs are exact. The
// scaled clock stops while the time scale is 0; the unscaled (real) clock never does.
class Time {
public:
    static constexpr int64_t kFixedStepUs = 20000; // 0.02 s physics step
    static constexpr int64_t kMaxDeltaUs = 333333; // a long frame counts as 1/3 s at most

    double time() const { return toSeconds(m_scaledUs); }
    double unscaledTime() const { return toSeconds(m_unscaledUs); }
    // Inside a physics step this is the fixed step, as game code expects.
    double deltaTime() const { return toSeconds(m_inFixedStep ? kFixedStepUs : m_deltaUs); }
    double unscaledDeltaTime() const { return toSeconds(m_unscaledDeltaUs); }
    double fixedDeltaTime() const { return toSeconds(kFixedStepUs); }
    double timeScale() const { return m_timeScale; }
    void setTimeScale(double scale);
    int64_t frameCount() const { return m_frameCount; }

    int64_t scaledUs() const { return m_scaledUs; }
    int64_t unscaledUs() const { return m_unscaledUs; }
    int64_t deltaUs() const { return m_deltaUs; }

    // Engine use: advance both clocks by one frame of `realDtUs` real time.
    void advance(int64_t realDtUs);
    void setInFixedStep(bool inStep) { m_inFixedStep = inStep; }

private:
    int64_t m_scaledUs = 0;
    int64_t m_unscaledUs = 0;
    int64_t m_deltaUs = 0;
    int64_t m_unscaledDeltaUs = 0;
    int64_t m_frameCount = 0;
    double m_timeScale = 1.0;
    bool m_inFixedStep = false;
};

} // namespace fw::platform
