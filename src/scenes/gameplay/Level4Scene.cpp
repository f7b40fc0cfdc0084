#include "core/GameStart.h"
#include "farming/MudArea.h"
#include "farming/ProgressChecker.h"
#include "farming/Tractor.h"
#include "levels/Level4.h"
#include "levels/Level4StartSceneEnd.h"
#include "levels/LevelComplete.h"
#include "levels/levelendscene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/GameplayRig.h"

#include <string>

namespace fw {
namespace {

// Level 4: tow the water tank to the watering field, park at its east edge,
// start watering and drive over the field until its slider is full.
constexpr int kLevel = 3;
const Vec3 kStart{-5, 0, 40};
constexpr float kStartHeading = -90;
const Vec3 kParking{-34, 0, 80};
// Where the tractor is placed on arrival, at the field's edge; watering turns it west.
const Vec3 kFieldEdge{-38, 0, 80};
const Vec3 kSoilSize{36, 1, 36};
constexpr int kSoilCells = 48;

// Twelve seconds, the hand-over delay.
const Shot kIntro[] = {
    {"The field by the west road is dry.", {-100, 20, 50}, {-60, 0, 80}, 4.0f},
    {"Your water tank is hitched and full.", {6, 4, 34}, kStart, 4.0f},
    {"Park at the edge of the field to start watering.", {-20, 8, 70}, kParking, 4.0f},
};
const Shot kEnd{"The field is watered. The crops will grow!", {-90, 18, 50}, {-60, 0, 80}, 0};

} // namespace

void buildLevel4(GameplayRig& rig) {
    SceneObject& root = *rig.levelRoots[kLevel];
    rig.addSpawnPoint(kLevel, rig.pose("Start", kStart, kStartHeading, &root));

    // Tagged "WaterTank": the tractor parks here and the zone is gone.
    SceneObject& parking = rig.zone("WateringParking", "WaterTank", kParking, {4, 2, 6}, &root, false);
    // The tractor hides `waterwaypoint2` on arrival.
    SceneObject& marker = rig.marker("WateringMarker", kParking, rig.waterwaypoint2);
    SceneObject& edge = rig.pose("FieldEdge", kFieldEdge, kStartHeading, &root);

    // The watered ground, tagged "Mud", counts the wheels' tracks.
    SceneObject& soil = rig.object("WateringField", &root, true, rig.wateringField.center);
    soil.setTag("Mud");
    soil.addComponent<Renderer>().mesh = "field";
    soil.addComponent<BoxCollider>(Vec3{0, -kSoilSize.y / 2 + 0.05f, 0}, kSoilSize, false);
    auto& area = soil.addComponent<MudArea>();
    area.gridSizeX = area.gridSizeZ = kSoilCells;
    area.progressSlider = rig.coverageSlider;
    area.Tractors.assign(rig.tractors.begin(), rig.tractors.end());

    // Each tractor has its own watering prompt, bound to itself; the prompt
    // readies the coverage slider, which shows with the HUD once watering starts.
    for (size_t i = 0; i < rig.tractors.size(); ++i) {
        auto* t = rig.tractors[i]->getComponent<Tractor>();
        std::string name = "WateringPrompt" + std::to_string(i + 1);
        SceneObject& prompt = rig.panel(name, rig.uiRoot);
        prompt.addComponent<GameStart>()._environment = &rig.coverageSlider->object();
        rig.text("Prompt", "Open the tank and water the whole field.", &prompt);
        Button& start = rig.button("Start Watering", &prompt, *t, "watering");
        start.onClick.bind(*t, "DeactivateAfterDelay", std::string("UI/") + name);
        t->waterTankUI = &prompt;
        t->TractorPositionlvlv4 = &edge;
    }

    SceneObject& end = rig.cutCamera("EndScene", kEnd, &root);
    end.addComponent<levelendscene>().contrller = rig.mobileControl;
    end.addComponent<LevelComplete>().Levels = rig.gameplayCamera;
    auto& check = rig.object("FieldCheck", &root).addComponent<ProgressChecker>();
    check.progressSlider = rig.coverageSlider;
    check.controller = rig.mobileControl;
    check.bg = &rig.coverageSlider->object();
    check.filler = rig.steeringToggle;
    check.levelCompleteUI = rig.levelCompletePanel;
    check.levelCompleteScene = &end;
    check.mudOn = &rig.visible("WetSoil", "mud", rig.wateringField.center, {kSoilSize.x, 0.02f, kSoilSize.z},
                               &root, false);
    check.Tractor = rig.playerVehicles;

    SceneObject& startScene = rig.object("StartScene", &root);
    rig.visible("IntroTractor", "tractor", kStart, {2.4f, 2, 4}, &startScene);
    rig.visible("IntroTank", "tank", kStart + Vec3{3.6f, 1, 0}, {3, 2, 2.2f}, &startScene);
    auto& script = startScene.addComponent<Level4>();
    script.CutSequence = rig.shots(kIntro, startScene, script.delays);
    script.fade = rig.fade;

    SceneObject& introduction = rig.introduction(kLevel, "Level 4: water the field by the west road.");
    auto& handOver = startScene.addComponent<Level4StartSceneEnd>();
    handOver.Canvas = rig.canvas;
    handOver.Tractor = rig.playerVehicles;
    handOver.Camera = rig.gameplayCamera;
    handOver.wayPoint1 = &marker;
    handOver.Introduction = &introduction;
    handOver.parking = &parking;
    handOver.startScene = &startScene;

    rig.setSkip(kLevel, {&startScene, rig.skips[kLevel]},
                {rig.canvas, rig.playerVehicles, rig.gameplayCamera, &marker, &introduction, &parking});
}

} // namespace fw
