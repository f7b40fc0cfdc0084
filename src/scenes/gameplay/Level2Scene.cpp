#include "core/GameStart.h"
#include "farming/LerpPlayerOnParkingPoint.h"
#include "farming/StartGamePlay.h"
#include "farming/Tractor.h"
#include "farming/entranceLevel1.h"
#include "levels/Level2.h"
#include "levels/Level2StartSceneEnd.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/LevelPieces.h"

#include <string>

namespace fw {
namespace {

// Level 2: drive through the gate of the mud field, stop at its parking spot,
// start the cultivator and work the field until its slider is full.
constexpr int kLevel = 2;
const platform::Vec3 kStart{60, 0, 30};
const platform::Vec3 kGate{60, 0, 47};
const platform::Vec3 kGateSize{16, 2, 4};
const platform::Vec3 kParking{60, 0, 64};
// The worked ground inside the fence, 24 m across and 32 m long: eight strips
// of the cultivator's width. The slider is full once nine tenths of it are
// worked, so the field looks done when the level ends.
const platform::Vec3 kSoilSize{24, 1, 32};
constexpr float kWorkedShare = 0.9f;

struct Fence {
    platform::Vec3 at;
    platform::Vec3 size;
};
// A solid fence 14 m out from the soil at the headlands and 14 m at the
// sides, room for the widest tractor to turn, with a 16 m gate in the south side.
const Fence kFence[] = {
    {{34, 0, 80}, {0.5f, 1.5f, 60}}, {{86, 0, 80}, {0.5f, 1.5f, 60}}, {{60, 0, 110}, {52, 1.5f, 0.5f}},
    {{43, 0, 50}, {18, 1.5f, 0.5f}}, {{77, 0, 50}, {18, 1.5f, 0.5f}},
};

// Eight seconds, the hand-over delay.
const Shot kIntro[] = {
    {"The mud field needs working before it can be sown.", {30, 25, 40}, {60, 0, 80}, 3.0f},
    {"The cultivator is already hitched to your tractor.", {66, 4, 24}, kStart, 2.5f},
    {"Drive through the gate onto the field.", {60, 8, 34}, kGate, 2.5f},
};
const Shot kEnd{"The field is worked and ready for sowing!", {30, 20, 50}, {60, 0, 80}, 0};

} // namespace

void buildLevel2(GameplayRig& rig) {
    platform::SceneObject& root = *rig.levelRoots[kLevel - 1];
    rig.addSpawnPoint(kLevel - 1, rig.pose("Start", kStart, 0, &root));

    // The field opens when the tractor drives in at the gate: the fence, the
    // plot and the parking spot appear.
    platform::SceneObject& walls = rig.object("Fence", &root, false);
    for (const Fence& f : kFence) {
        rig.solid("FenceWall", "fence", f.at, f.size, &walls);
    }
    // The mud as far as it is to be worked: the soil the coverage counts.
    platform::SceneObject& area =
        rig.visible("MudPlot", "mud", rig.mudField.center, {kSoilSize.x, 0.02f, kSoilSize.z}, &root, false);
    // The parking spot pulls the tractor straight and, tagged "Cltivator",
    // starts the cultivation; it disappears 1.5 s after the tractor arrives.
    platform::SceneObject& parking = rig.zone("MudParking", "Cltivator", kParking, {4, 2, 4}, &root, false);
    parking.addComponent<LerpPlayerOnParkingPoint>().Tractors.assign(rig.tractors.begin(),
                                                                     rig.tractors.end());
    platform::SceneObject& gate = rig.zone("Gate", "Untagged", kGate, kGateSize, &root, false);
    auto& entrance = gate.addComponent<entranceLevel1>();
    entrance.mudGameParking = &parking;
    entrance.walls = &walls;
    entrance.Area = &area;
    platform::SceneObject& marker = rig.marker("ParkingMarker", kParking, rig.waypoint2);

    // The worked ground, tagged "Mud": shown when the tractor is released onto
    // it, with the coverage slider.
    const SoilLayout layout = soilFor(rig.mudField.center, kSoilSize, kSoilTool.width, kSoilTool.trackers,
                                      kSoilTool.topSpeed, kWorkedShare);
    platform::SceneObject& soil = trackedSoil(rig, "MudField", "mud", layout, &root, false);
    soil.addComponent<GameStart>()._environment = &rig.coverageSlider->object();

    // Each tractor has its own start sequence, bound to its own cultivator.
    for (size_t i = 0; i < rig.tractors.size(); ++i) {
        auto* t = rig.tractors[i]->getComponent<Tractor>();
        platform::SceneObject& starter =
            rig.object("CultivationStart" + std::to_string(i + 1), rig.uiRoot, false);
        auto& start = starter.addComponent<StartGamePlay>();
        start.Cltivator = t->Cltivator;
        start.Canvas = rig.canvas;
        start.mud = &soil;
        start.Tractor = rig.tractors[i];
        start.Bar = &rig.panel("StartBar", &starter);
        start.rccCamera = rig.gameplayCamera;
        rig.text("Prompt", "Lower the cultivator and start working the field.", start.Bar);
        rig.button("Start", start.Bar, start, "StartGame");
        t->startGameplay = &starter;
    }

    coverageCheck(rig, kLevel, kEnd, layout, "WorkedSoil", "field");

    platform::SceneObject& startScene = rig.object("StartScene", &root);
    rig.visible("IntroTractor", "tractor", kStart, {2.4f, 2, 4}, &startScene);
    introScript<Level2>(rig, startScene, kIntro);

    auto& end = handOver<Level2StartSceneEnd>(rig, kLevel, startScene,
                                              "Level 2: work the mud field with the cultivator.");
    end.entrance = &gate;
    end.wayPoint2 = &marker;

    skipToHandOver(rig, kLevel, end, {end.entrance, end.wayPoint2});
}

} // namespace fw
