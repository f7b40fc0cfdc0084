// Costs of the engine's frame machinery: per-frame hooks, delayed calls and sequences.
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <functional>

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

// One frame of 10,000 behaviours of which 1,000 are active; the bare loop of
// 1,000 std::function calls below is the yardstick per active behaviour.
// The same frame with none of them active is the frame's fixed cost: the
// difference between the two, divided by 1,000, is the cost per active behaviour.
void BM_FrameOfActiveAmong10000(benchmark::State& state) {
    platform::Engine engine;
    platform::Scene& scene = engine.scenes().activeScene();
    int active = static_cast<int>(state.range(0));
    for (int i = 0; i < 10000; ++i) {
        platform::SceneObject& o = scene.createObject("b");
        o.addComponent<Ticker>();
        o.setActive(i % 10 == 0 && i / 10 < active);
    }
    engine.frame(platform::kFixedFrameSeconds);
    for (auto _ : state) {
        engine.frame(platform::kFixedFrameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * active);
}
BENCHMARK(BM_FrameOfActiveAmong10000)->Arg(0)->Arg(1000);

void BM_Bare1000FunctionCalls(benchmark::State& state) {
    std::vector<int64_t> counters(1000);
    std::vector<std::function<void()>> calls;
    for (auto& c : counters) {
        calls.emplace_back([&c] { benchmark::DoNotOptimize(++c); });
    }
    for (auto _ : state) {
        for (auto& call : calls) {
            call();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Bare1000FunctionCalls);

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

} // namespace
} // namespace fw

BENCHMARK_MAIN();
