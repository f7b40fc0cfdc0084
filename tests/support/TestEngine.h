#pragma once

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceFlush.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/vehicle/MobileInput.h"
#include "support/Frame.h"

#include <cmath>
#include <functional>
#include <memory>

namespace fw::test {

// A frame of exactly one physics step, for tests that count steps (TestEngine::frameUs).
inline constexpr int64_t kStepFrameUs = platform::Time::kFixedStepUs;

enum class Physics { Without, With };

// An engine as tests and benchmarks put it together: a preference store in memory, the
// settings systems every scene may read (device, input mode, quality, render
// settings), when asked the physics world, and the preference flush, as the
// game registers them. Frames are stepped by hand, at
// the fixed 1/60 s, so every run is the same.
class TestEngine {
public:
    explicit TestEngine(Physics physics = Physics::Without) {
        engine.setPrefs(store);
        engine.addSystem<platform::Device>();
        if (physics == Physics::With) {
            engine.addSystem<platform::PhysicsWorld>();
        }
        engine.addSystem<platform::MobileInput>();
        engine.addSystem<platform::QualitySettings>();
        engine.addSystem<platform::RenderSettings>();
        engine.addSystem<platform::PreferenceFlush>(store);
    }
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;
    virtual ~TestEngine() = default;

    platform::MemoryPreferenceBackend* backend = nullptr; // the store's, to read what was written
    platform::PreferenceStore store{[this] {
        auto memory = std::make_unique<platform::MemoryPreferenceBackend>();
        backend = memory.get();
        return memory;
    }()};
    platform::Engine engine;
    // The length of one frame; a test may make frames one physics step (20 ms) long.
    int64_t frameUs = platform::toMicros(kFrame);

    void frame() { engine.frameMicros(frameUs); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    // As many frames as make up `seconds` of real time.
    void run(double seconds) { frames(framesIn(seconds)); }
    // Frames of `frameSeconds` each until `seconds` have passed.
    void run(double seconds, double frameSeconds) {
        for (long n = std::lround(seconds / frameSeconds); n > 0; --n) {
            engine.frame(frameSeconds);
        }
    }
    // Frames until frame number `number` has been stepped.
    void untilFrame(int64_t number) {
        while (engine.frameNumber() < number) {
            frame();
        }
    }
    // Frames until `condition` holds, for at most `seconds`; returns whether it did.
    bool runUntil(const std::function<bool()>& condition, double seconds = 10) {
        for (int i = 0, n = framesIn(seconds); i < n && !condition(); ++i) {
            frame();
        }
        return condition();
    }

    // Frames until `condition` holds after one; how many it took, or -1 when not within `limit`.
    int framesUntil(const std::function<bool()>& condition, int limit = 6000) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (condition()) {
                return i;
            }
        }
        return -1;
    }

    int framesIn(double seconds) const {
        return static_cast<int>(std::lround(seconds / platform::toSeconds(frameUs)));
    }
};

} // namespace fw::test
