// Costs of the decorations a level keeps running every frame: circling copies
// and typing text.
#include "levels/OrbitSpawner.h"
#include "levels/SimpleHUD.h"
#include "levels/SquareOrbitSpawner.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Widgets.h"

#include <benchmark/benchmark.h>

namespace fw {
namespace {

// One frame of ten spawners of each kind with the most copies the designer can
// ask for: 2,000 copies placed per frame.
void BM_FrameOfOrbitingCopies(benchmark::State& state) {
    platform::Engine engine;
    platform::Scene& scene = engine.scenes().activeScene();
    platform::SceneObject& bead = scene.createObject("Bead");
    for (int k = 0; k < 10; ++k) {
        platform::SceneObject& ring = scene.createObject("Ring");
        ring.setActive(false);
        auto& orbit = ring.addComponent<OrbitSpawner>();
        orbit.objectToSpawn = &bead;
        orbit.numberOfObjects = OrbitSpawner::kMaxObjects;
        ring.setActive(true);
        platform::SceneObject& square = scene.createObject("Square");
        square.setActive(false);
        auto& path = square.addComponent<SquareOrbitSpawner>();
        path.objectToSpawn = &bead;
        path.numberOfObjects = SquareOrbitSpawner::kMaxObjects;
        square.setActive(true);
    }
    engine.frame(platform::kFixedFrameSeconds);
    for (auto _ : state) {
        engine.frame(platform::kFixedFrameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FrameOfOrbitingCopies);

// Typing a long caption with characters of every width, one step per frame.
void BM_TypeLongCaption(benchmark::State& state) {
    std::string caption;
    for (int k = 0; k < 100; ++k) {
        caption += "Plough the field \xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x9C. ";
    }
    for (auto _ : state) {
        platform::Engine engine;
        platform::SceneObject& line = engine.scenes().activeScene().createObject("Line");
        line.setActive(false);
        line.addComponent<platform::Text>(caption);
        line.addComponent<SimpleHUD>().delay = 0.0f;
        line.setActive(true);
        for (int frame = 0; frame < 2600; ++frame) {
            engine.frame(platform::kFixedFrameSeconds);
        }
        benchmark::DoNotOptimize(line.getComponent<platform::Text>()->text.size());
    }
}
BENCHMARK(BM_TypeLongCaption)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fw

BENCHMARK_MAIN();
