// Costs of the gameplay scene: building it with all ten levels, one frame of
// play after the hand-over with the player's vehicle driving, the autopilot's
// look while a field's spots are worked, its reading of the buttons on screen,
// and one frame of the busiest level, the harvest, with the harvester cutting
// the wheat.
#include "HarvestUnderWay.h"
#include "app/Autopilot.h"
#include "app/SceneView.h"
#include "app/SceneViewIndex.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/gameplay/GameplayScene.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace fw {
namespace {

constexpr int kGameplay = 2;

struct Game : test::TestEngine {
    // Levels by the number the player sees (1 to 10); the stored key counts from 0.
    explicit Game(int levelNumber) : TestEngine(test::Physics::With) {
        store.setInt("Level", levelNumber - 1);
        engine.scenes().registerScene(kGameplay, "Gameplay", buildGameplayScene);
    }
    void load() {
        engine.scenes().loadScene(kGameplay);
        frame();
    }
    // Steps to the hand-over (at most 13 s) and returns the vehicle handed over.
    platform::VehicleController* handOver() {
        load();
        for (int i = 0; i < 60 * 13; ++i) {
            frame();
            if (platform::VehicleController* c = vehicleOnScreen()) {
                return c;
            }
        }
        return nullptr;
    }
    platform::VehicleController* vehicleOnScreen() {
        for (const auto& o : engine.scenes().activeScene().objects()) {
            if (o->isAlive() && o->activeInHierarchy()) {
                if (auto* c = o->getComponent<platform::VehicleController>(); c && c->enabled()) {
                    return c;
                }
            }
        }
        return nullptr;
    }
};

// Loading scene 2: the old scene's teardown, the build of every level and the first frame.
void BM_BuildGameplayScene(benchmark::State& state) {
    Game game(1);
    game.load();
    for (auto _ : state) {
        game.load();
    }
    benchmark::DoNotOptimize(game.engine.scenes().activeScene().objects().size());
    state.counters["objects"] = static_cast<double>(game.engine.scenes().activeScene().objects().size());
}
BENCHMARK(BM_BuildGameplayScene)->Unit(benchmark::kMillisecond);

// One frame of a level after its hand-over (at most 12 s in), vehicle driving.
void BM_GameplayFrame(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    platform::VehicleController* driving = game.handOver();
    if (driving) {
        driving->throttleInput = 1;
        driving->steerInput = 0.3f;
    }
    for (auto _ : state) {
        game.frame();
    }
    state.counters["driving"] = driving ? 1 : 0;
}
BENCHMARK(BM_GameplayFrame)->Arg(2)->Arg(4)->ArgName("level");

// The autopilot's look while a field is worked: each worked seed spot is
// untagged, one between two looks (a busy stretch of sowing). The look's
// index must follow without walking the thousands of spots again.
void BM_LookWhileSpotsAreWorked(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    game.load();
    std::vector<platform::SceneObject*> spots;
    if (const auto* tagged = game.engine.scenes().activeScene().taggedWith("SunFlowerSeed")) {
        for (platform::SceneObject* spot : *tagged) {
            if (spot->compareTag("SunFlowerSeed")) {
                spots.push_back(spot);
            }
        }
    }
    if (spots.empty()) {
        state.SkipWithError("the level has no seed spots");
        return;
    }
    SceneViewIndex index;
    SceneView::look(game.engine, index);
    size_t next = 0;
    for (auto _ : state) {
        if (next == spots.size()) {
            state.PauseTiming();
            for (platform::SceneObject* spot : spots) {
                spot->setTag("SunFlowerSeed");
            }
            SceneView::look(game.engine, index);
            next = 0;
            state.ResumeTiming();
        }
        spots[next++]->setTag("Untagged");
        benchmark::DoNotOptimize(SceneView::look(game.engine, index).buttons.size());
    }
    state.counters["spots"] = static_cast<double>(spots.size());
}
BENCHMARK(BM_LookWhileSpotsAreWorked)->Arg(6)->ArgName("level")->Unit(benchmark::kMicrosecond);

// A frame of the autopilot and the engine on a page of buttons the autopilot
// reads at each frame and leaves alone (a menu's and the HUD's kinds), each
// labelled by a text below it: its look every few frames and its weighing of
// every button on screen between, beside the frame of a scene that small.
void BM_AutopilotReadingButtons(benchmark::State& state) {
    test::TestEngine world;
    platform::Scene& scene = world.engine.scenes().activeScene();
    platform::SceneObject& page = scene.createObject("SettingsPanel");
    for (const char* label : {"Back", "Music", "Rate Us", "More Games", "Privacy", "Settings", "Horn", "Pause",
                              "Gears", "Map", "Lights", "+500 Coins: Watch Ad"}) {
        platform::SceneObject& holder = scene.createObject(std::string(label) + "Button", &page);
        scene.createObject("Label", &holder).addComponent<platform::Text>(label);
        holder.addComponent<platform::Button>();
    }
    Autopilot autopilot;
    for (auto _ : state) {
        autopilot.act(world.engine, nullptr);
        world.frame();
    }
    if (!autopilot.takeEvents().empty()) {
        state.SkipWithError("the autopilot pressed a button it should leave alone");
    }
    state.counters["buttons"] = static_cast<double>(autopilot.view().buttons.size());
}
BENCHMARK(BM_AutopilotReadingButtons)->Unit(benchmark::kMicrosecond);

// One frame of the harvest under way: the harvester drives round inside the
// wheat field, its cutter cutting ears as it goes among all the field's seed
// spots, for 50 s of play. Every ten seconds (outside the timing) the cut ears
// are counted and grow again; a stretch that cut nothing fails the benchmark.
void BM_HarvestFrameCuttingWheat(benchmark::State& state) {
    bench::HarvestUnderWay harvest(1);
    if (!harvest.ready()) {
        state.SkipWithError("the harvest did not get under way");
        return;
    }
    constexpr int kFramesBetweenCounts = 600;
    int sinceCount = 0;
    int64_t cut = 0;
    for (auto _ : state) {
        harvest.frame();
        if (++sinceCount == kFramesBetweenCounts) {
            state.PauseTiming();
            const int stretch = harvest.regrow();
            cut += stretch;
            sinceCount = 0;
            state.ResumeTiming();
            if (stretch == 0) {
                state.SkipWithError("ten seconds of the harvest cut no ear");
                break;
            }
        }
    }
    cut += harvest.regrow();
    if (cut == 0) {
        state.SkipWithError("the harvest cut no ear");
    }
    state.counters["ears_cut_per_s"] =
        benchmark::Counter(static_cast<double>(cut) / (static_cast<double>(state.iterations()) / 60.0));
    state.counters["contacts"] =
        static_cast<double>(harvest.engine().system<platform::PhysicsWorld>().contactCount());
    state.counters["spots"] = static_cast<double>(harvest.spots());
}
BENCHMARK(BM_HarvestFrameCuttingWheat)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fw

BENCHMARK_MAIN();
