#include "farming/Tractor.h"
#include "levels/Level1.h"
#include "levels/Level1StartSceneEnd.h"
#include "platform/engine/SceneObject.h"
#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/GameplayRig.h"

namespace fw {
namespace {

// Level 1: fetch the cultivator standing by the shed and hitch it up.
constexpr int kLevel = 0;
const Vec3 kStart{0, 0, -20};
const Vec3 kCultivatorAt{14, 0, 8};

// Ten seconds of introduction, the length of the level's hand-over delay.
const Shot kIntro[] = {
    {"A new day on the farm.", {-30, 20, -60}, {0, 0, -20}, 3.5f},
    {"The cultivator is waiting by the shed.", {24, 5, 0}, kCultivatorAt, 3.5f},
    {"Drive over and hitch it up!", {-6, 4, -28}, kStart, 3.0f},
};
const Shot kHitching{"Cultivator hitched. Well done!", {20, 6, 16}, kCultivatorAt, 0};

} // namespace

void buildLevel1(GameplayRig& rig) {
    SceneObject& root = *rig.levelRoots[kLevel];
    rig.addSpawnPoint(kLevel, rig.pose("Start", kStart, 0, &root));

    // The cultivator on the ground; driving into it picks it up.
    SceneObject& pickUp = rig.visible("CultivatorPickUp", "tool", kCultivatorAt, {3, 0.8f, 1.5f}, &root);
    SceneObject& pick = rig.zone("PickZone", "Pick", kCultivatorAt, {4, 2, 4}, &root, false);
    SceneObject& marker = rig.marker("CultivatorMarker", kCultivatorAt, rig.waypoint1);
    SceneObject& hitching = rig.cutCamera("HitchingCamera", kHitching, &root);
    for (Tractor* t : rig.taskControllers()) {
        t->CltivatorPickUp = &pickUp;
        t->LevelOneCamera = &hitching;
    }

    // The introduction and its hand-over live in the start scene, so a granted
    // skip, which hides it, also cancels the hand-over.
    SceneObject& startScene = rig.object("StartScene", &root);
    rig.visible("IntroTractor", "tractor", kStart, {2.4f, 2, 4}, &startScene);
    auto& script = startScene.addComponent<Level1>();
    script.CutSequence = rig.shots(kIntro, startScene, script.delays);
    script.fade = rig.fade;

    SceneObject& introduction = rig.introduction(kLevel, "Level 1: pick up the cultivator by the shed.");
    auto& handOver = startScene.addComponent<Level1StartSceneEnd>();
    handOver.Canvas = rig.canvas;
    handOver.Tractor = rig.playerVehicles;
    handOver.Camera = rig.gameplayCamera;
    handOver.wayPoint1 = &marker;
    handOver.Introduction = &introduction;
    handOver.PickUp = &pick;
    handOver.startScene = &startScene;

    rig.setSkip(kLevel, {&startScene, rig.skips[kLevel]},
                {rig.canvas, rig.playerVehicles, rig.gameplayCamera, &marker, &introduction, &pick});
}

} // namespace fw
