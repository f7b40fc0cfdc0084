// Cost of drawing one terminal frame: a field of 2,000 sown seed spots, a mud
// field being worked, a followed tractor and a HUD, at 80x24 and at 200x60.
#include "HarvestUnderWay.h"
#include "app/Game.h"
#include "app/terminal/TerminalFrontEnd.h"
#include "farming/MudArea.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/Scenes.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace fw::terminal {
namespace {

// Builder for scene 0. The tractor stands at the origin between two areas: mud from x = -50 to -10
// and seeds from x = 10 to 49, 40 to a row in 50 rows from z = -20 to 29.
void buildField(platform::Scene& scene) {
    platform::SceneObject& tractor = scene.createObject("Tractor");
    tractor.addComponent<platform::Renderer>().mesh = "tractor";
    tractor.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{2, 2, 3}, false);
    tractor.addComponent<platform::Rigidbody>();
    tractor.addComponent<platform::VehicleController>();
    platform::SceneObject& camera = scene.createObject("Camera");
    camera.setTag("MainCamera");
    camera.addComponent<platform::Camera>();
    camera.addComponent<platform::VehicleCamera>().target = &tractor;

    platform::SceneObject& mud = scene.createObject("MudField");
    mud.setPosition({-30, 0, 0});
    mud.addComponent<platform::Renderer>().mesh = "mud";
    mud.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{40, 0.1f, 40}, true);
    mud.addComponent<MudArea>();

    for (int i = 0; i < 2000; ++i) {
        platform::SceneObject& spot = scene.createObject("Seed");
        spot.setTag("SunFlowerSeed");
        // The remainder picks the column and the integer quotient the row: spot 85 is column 5,
        // row 2, at x = 15, z = -18.
        spot.setPosition({10.0f + static_cast<float>(i % 40), 0, -20.0f + static_cast<float>(i / 40)});
        spot.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{0.5f, 0.5f, 0.5f}, true);
        platform::SceneObject& plant = scene.createObject("Plant", &spot);
        plant.addComponent<platform::Renderer>().mesh = "plant";
        // Shows 1,000 of the 2,000 plants. As a row holds an even 40, the shown ones line up in
        // every other column.
        plant.setActive(i % 2 == 0);
    }
    platform::SceneObject& canvas = scene.createObject("Canvas");
    scene.createObject("Level", &canvas).addComponent<platform::Text>("Level 3");
    scene.createObject("Progress", &canvas).addComponent<platform::Slider>().setValue(0.4f);
    scene.createObject("Pause", &canvas).addComponent<platform::Button>();
}

void BM_DrawTerminalFrame(benchmark::State& state) {
    test::TestEngine bench{test::Physics::With};
    platform::Engine& engine = bench.engine;
    engine.scenes().registerScene(0, "Field", buildField);
    // Only requests the scene; the frames that follow put it in place and run it before the front
    // end is created.
    engine.scenes().loadScene(0);
    engine.frame(platform::kFixedFrameSeconds);
    engine.frame(platform::kFixedFrameSeconds);
    // There is no Game here to supply an ads network, hence the null.
    TerminalFrontEnd frontEnd(engine, nullptr);
    CellGrid grid(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The engine is not stepped in this loop, so the same scene is drawn each time and no gameplay
    // cost enters the figure.
    for (auto _ : state) {
        frontEnd.beforeFrame(platform::kFixedFrameSeconds);
        frontEnd.draw(grid);
        // Using a cell of the result keeps the compiler from discarding the drawing.
        benchmark::DoNotOptimize(grid.at(0, 0));
    }
}
// 1,920 cells against 12,000 over the same scene, which helps tell cost per cell from cost per
// object.
BENCHMARK(BM_DrawTerminalFrame)->Args({80, 24})->Args({200, 60})->Unit(benchmark::kMicrosecond);

// The real gameplay scene, all ten levels built, level 1 handed over to the
// player: one frame of the game and its drawing, as the terminal runs it.
void BM_GameplayFrameInTheTerminal(benchmark::State& state) {
    Game game(GameOptions{}, registerScenes);
    game.start();
    game.engine().scenes().loadScene(2);
    // 900 untimed steps, 15 s at 60 a second, carry the level past its opening to the hand-over,
    // so the loop times ordinary play.
    for (int i = 0; i < 60 * 15; ++i) {
        game.step();
    }
    TerminalFrontEnd frontEnd(game.engine(), &game.adsNetwork());
    CellGrid grid(80, 24);
    for (auto _ : state) {
        // The order is that of a running game: the front end goes first, then the game steps, and
        // drawing comes last so that it shows the state just computed.
        frontEnd.beforeFrame(platform::kFixedFrameSeconds);
        game.step();
        frontEnd.draw(grid);
        benchmark::DoNotOptimize(grid.at(0, 0));
    }
}
BENCHMARK(BM_GameplayFrameInTheTerminal)->Unit(benchmark::kMicrosecond);

// The terminal's own frame (reading the scenes, drawing 80x24) while the
// harvest is under way, the wheat as laid out and made 4 and 16 times denser:
// what a frame reads should not grow with the number of seed spots.
void BM_TerminalFrameDuringTheHarvestByWheat(benchmark::State& state) {
    bench::HarvestUnderWay harvest(static_cast<int>(state.range(0)));
    if (!harvest.ready()) {
        state.SkipWithError("the harvest did not get under way");
        return;
    }
    TerminalFrontEnd frontEnd(harvest.engine(), &harvest.game().adsNetwork());
    CellGrid grid(80, 24);
    for (auto _ : state) {
        frontEnd.beforeFrame(platform::kFixedFrameSeconds);
        frontEnd.draw(grid);
        benchmark::DoNotOptimize(grid.at(0, 0));
    }
    state.counters["spots"] = static_cast<double>(harvest.spots());
}
BENCHMARK(BM_TerminalFrameDuringTheHarvestByWheat)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fw::terminal
BENCHMARK_MAIN();
