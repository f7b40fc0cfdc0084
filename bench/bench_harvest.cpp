// One frame of the harvest: the harvester, driven by its controller, cutting
// through a field of 1,600 seed spots while the seed count feeds the harvest
// slider and its completion check watches it.
#include "farming/HarCheck.h"
#include "farming/Tractor.h"
#include "farming/TractorSeedCollector.h"
#include "farming/har.h"
#include "farming/harvester.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace fw {
namespace {

// Used for both directions: 40 x 40 gives the 1,600 spots, and at 1.5 apart the last one each way
// stands at 39 x 1.5 = 58.5.
constexpr int kRows = 40;
constexpr float kSpacing = 1.5f;

void BM_HarvestFrame(benchmark::State& state) {
    test::TestEngine bench{test::Physics::With};
    // Stored before any component is added, so one that reads the level as it starts already finds
    // 8.
    bench.store.setInt("Level", 8);
    platform::Engine& engine = bench.engine;
    engine.log().setCapacity(1000);
    platform::Scene& scene = engine.scenes().activeScene();
    for (int i = 0; i < kRows; ++i) {
        for (int j = 0; j < kRows; ++j) {
            platform::SceneObject& spot = scene.createObject("spot");
            spot.setTag("SunFlowerSeed");
            spot.setPosition({static_cast<float>(i) * kSpacing, 0, static_cast<float>(j) * kSpacing});
            spot.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{0.6f, 0.6f, 0.6f},
                                                     true);
            scene.createObject("plant", &spot);
        }
    }
    // One slider is shared: the collector and the completion check get its Slider component, the
    // harvester component gets the scene object that carries it.
    platform::SceneObject& slider = scene.createObject("HavSlider");
    platform::Slider& harvestSlider = slider.addComponent<platform::Slider>();
    harvestSlider.setRange(0, 1400);

    platform::SceneObject& v = scene.createObject("Harvester");
    // Stays inactive until its components, their references and the cutter child are in place;
    // activated earlier, they could run with seedSlider or HavSlider still unset.
    v.setActive(false);
    v.setTag("Harvester");
    auto& body = v.addComponent<platform::Rigidbody>();
    v.addComponent<platform::BoxCollider>(platform::Vec3{0, 1, 0}, platform::Vec3{3, 2, 5}, false);
    auto& controller = v.addComponent<platform::VehicleController>();
    v.addComponent<TractorSeedCollector>().seedSlider = &harvestSlider;
    v.addComponent<Tractor>();
    harvester& h = v.addComponent<harvester>();
    h.HavSlider = &slider;
    platform::SceneObject& cutter = scene.createObject("Cutter", &v);
    cutter.setLocalPosition({0, 1, 3});
    cutter.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{4, 1, 1}, true);
    cutter.addComponent<har>();
    v.setActive(true);

    HarCheck& check = scene.createObject("HarCheck").addComponent<HarCheck>();
    check.progressSlider = &harvestSlider;

    controller.throttleInput = 1.0f;
    controller.maxSpeed = 6.0f;
    int frames = 0;
    for (auto _ : state) {
        // Drive the field lane by lane, turning back to the start of the next one.
        if (++frames % 600 == 0) {
            // Frame 600 gives lane 1 at x = 1.5, frame 1,200 lane 2 at x = 3, and frame 24,000
            // wraps to lane 0. A z of -4 lies short of the first spots at z = 0.
            v.setPosition({static_cast<float>(frames / 600 % kRows) * kSpacing, 0, -4});
            // Drops the speed gathered in the last lane, so the new one is entered from rest.
            body.velocity = platform::Vec3::zero();
        }
        bench.frame();
    }
    state.SetLabel("1600 spots");
}
// Each repetition calls the function anew and so begins with a full field and frames at 0; only
// aggregates such as the mean and median are reported.
BENCHMARK(BM_HarvestFrame)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace fw

BENCHMARK_MAIN();
