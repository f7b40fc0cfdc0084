// Costs of the engine's frame machinery (per-frame hooks, delayed calls and
// sequences) and of loading a scene of thousands of objects.
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace fw {
namespace {

struct Ticker : platform::Behaviour {
    int64_t ticks = 0;
    Ticker() : platform::Behaviour("Ticker") { operation("tick", &Ticker::tick); }
    void update() override { benchmark::DoNotOptimize(++ticks); }
    void tick() { benchmark::DoNotOptimize(++ticks); }
    platform::Sequence waitFrames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await nextFrame();
            ++ticks;
        }
    }
};

// 10,000 behaviours on as many objects, every tenth one active while `active` allows.
std::vector<Ticker*> addTickers(platform::Engine& engine, int active) {
    std::vector<Ticker*> live;
    platform::Scene& scene = engine.scenes().activeScene();
    for (int i = 0; i < 10000; ++i) {
        platform::SceneObject& o = scene.createObject("b");
        Ticker& ticker = o.addComponent<Ticker>();
        const bool on = i % 10 == 0 && i / 10 < active;
        o.setActive(on);
        if (on) {
            live.push_back(&ticker);
        }
    }
    return live;
}

// One frame of 10,000 behaviours of which 1,000 are active, and the same frame
// with none of them active: the frame's fixed cost.
void BM_FrameOfActiveAmong10000(benchmark::State& state) {
    platform::Engine engine;
    int active = static_cast<int>(state.range(0));
    addTickers(engine, active);
    engine.frame(platform::kFixedFrameSeconds);
    for (auto _ : state) {
        engine.frame(platform::kFixedFrameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * active);
}
BENCHMARK(BM_FrameOfActiveAmong10000)->Arg(0)->Arg(1000);

// The engine's update dispatch against a bare loop doing the same work: one
// virtual update() call on each of the same 1,000 active behaviours. The
// engine's cost per update is a frame's time less its fixed cost (the frame
// once they are all inactive), over 1,000; "ratio" is that over the bare loop's.
void BM_UpdateDispatchAgainstBareLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    platform::Engine engine;
    std::vector<Ticker*> live = addTickers(engine, 1000);
    engine.frame(platform::kFixedFrameSeconds);
    const auto start = Clock::now();
    for (auto _ : state) {
        engine.frame(platform::kFixedFrameSeconds);
    }
    const double frameNs = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    const auto frames = static_cast<double>(state.iterations());
    auto nsPerFrame = [&](const std::function<void()>& body) {
        const auto from = Clock::now();
        for (int64_t i = 0; i < state.iterations(); ++i) {
            body();
        }
        return std::chrono::duration<double, std::nano>(Clock::now() - from).count() / frames;
    };
    const double bareNs = nsPerFrame([&] {
        for (platform::Behaviour* b : live) {
            b->update();
        }
        benchmark::ClobberMemory();
    });
    for (Ticker* t : live) {
        t->object().setActive(false);
    }
    engine.frame(platform::kFixedFrameSeconds);
    const double fixedNs = nsPerFrame([&] { engine.frame(platform::kFixedFrameSeconds); });
    const double engineNsPerUpdate = (frameNs / frames - fixedNs) / 1000;
    const double bareNsPerUpdate = bareNs / 1000;
    state.counters["engine_ns_per_update"] = engineNsPerUpdate;
    state.counters["bare_ns_per_update"] = bareNsPerUpdate;
    state.counters["ratio"] = bareNsPerUpdate > 0 ? engineNsPerUpdate / bareNsPerUpdate : 0;
}
BENCHMARK(BM_UpdateDispatchAgainstBareLoop);

void BM_ScheduleAndFire100000DelayedCalls(benchmark::State& state) {
    platform::Engine engine;
    auto& ticker = engine.scenes().activeScene().createObject("t").addComponent<Ticker>();
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            ticker.invoke("tick", 0.0);
        }
        engine.frame(platform::kFixedFrameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ScheduleAndFire100000DelayedCalls)->Unit(benchmark::kMillisecond);

// Cancel one name among 10,000 pending calls of 100 names.
void BM_CancelByNameAmong10000Pending(benchmark::State& state) {
    platform::Engine engine;
    platform::Scene& scene = engine.scenes().activeScene();
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 100; ++i) {
        tickers.push_back(&scene.createObject("t").addComponent<Ticker>());
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 10000; ++i) {
            tickers[static_cast<size_t>(i % 100)]->invoke("tick", 100.0);
        }
        state.ResumeTiming();
        for (Ticker* t : tickers) {
            t->cancelInvoke("tick");
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CancelByNameAmong10000Pending)->Unit(benchmark::kMicrosecond);

void BM_Resume10000WaitingSequences(benchmark::State& state) {
    platform::Engine engine;
    auto& ticker = engine.scenes().activeScene().createObject("t").addComponent<Ticker>();
    for (int i = 0; i < 10000; ++i) {
        ticker.startSequence(ticker.waitFrames(1 << 30));
    }
    for (auto _ : state) {
        engine.frame(platform::kFixedFrameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Resume10000WaitingSequences)->Unit(benchmark::kMicrosecond);

// A field of 3,000 spots as the level builders lay them out: a tagged object
// with a behaviour that has an operation, and under it an object with a plain
// component. One iteration loads the scene again: the old one is freed
// (deactivated, told it is destroyed, its memory given back) and the new one
// built and woken.
struct Spot : platform::Behaviour {
    Spot() : platform::Behaviour("Spot") { operation("spent", &Spot::spent); }
    void spent() { object().setTag("Untagged"); }
};
struct Look : platform::Component {
    std::string mesh;
};
void buildField(platform::Scene& scene) {
    platform::SceneObject& field = scene.createObject("Field");
    for (int i = 0; i < 3000; ++i) {
        const platform::Vec3 at{static_cast<float>(i % 60), 0, static_cast<float>(i / 60)};
        platform::SceneObject& spot = scene.createObject("Spot", &field);
        spot.setPosition(at);
        spot.setTag("SunFlowerSeed");
        spot.addComponent<Spot>();
        platform::SceneObject& plant = scene.createObject("Plant", &spot);
        plant.setPosition(at);
        plant.addComponent<Look>().mesh = "sunflower";
    }
}
void BM_LoadSceneOf3000Spots(benchmark::State& state) {
    platform::Engine engine;
    engine.scenes().registerScene(0, "Field", buildField);
    engine.scenes().loadScene(0);
    engine.frame(platform::kFixedFrameSeconds);
    for (auto _ : state) {
        engine.scenes().loadScene(0);
        engine.frame(platform::kFixedFrameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_LoadSceneOf3000Spots)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fw

BENCHMARK_MAIN();
