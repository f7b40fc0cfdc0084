#include "farming/Tractor.h"
#include "levels/Level1.h"
#include "levels/Level1StartSceneEnd.h"
#include "platform/engine/SceneObject.h"
#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/LevelPieces.h"

namespace fw {
namespace {

// Level 1: fetch the cultivator standing by the shed and hitch it up.
constexpr int kLevel = 1;
const platform::Vec3 kStart{0, 0, -20};
// In front of the shed, east of the tractor.
const platform::Vec3 kCultivatorAt{14, 0, -24};

// Ten seconds of introduction, the length of the level's hand-over delay.
const Shot kIntro[] = {
    {"A new day on the farm.", {-30, 20, -60}, {0, 0, -20}, 3.5f},
    {"The cultivator is waiting by the shed.", {26, 5, -12}, kCultivatorAt, 3.5f},
    {"Drive over and hitch it up!", {-6, 4, -28}, kStart, 3.0f},
};
const Shot kHitching{"Cultivator hitched. Well done!", {4, 6, -12}, kCultivatorAt, 0};

} // namespace

void buildLevel1(GameplayRig& rig) {
    platform::SceneObject& root = *rig.levelRoots[kLevel - 1];
    rig.addSpawnPoint(kLevel - 1, rig.pose("Start", kStart, 0, &root));

    // The cultivator on the ground; driving into it picks it up.
    platform::SceneObject& pickUp =
        rig.visible("CultivatorPickUp", "tool", kCultivatorAt, {3, 0.8f, 1.5f}, &root);
    platform::SceneObject& pick = rig.zone("PickZone", "Pick", kCultivatorAt, {4, 2, 4}, &root, false);
    platform::SceneObject& marker = rig.marker("CultivatorMarker", kCultivatorAt, rig.waypoint1);
    platform::SceneObject& hitching = rig.cutCamera("HitchingCamera", kHitching, &root);
    for (Tractor* t : rig.taskControllers()) {
        t->CltivatorPickUp = &pickUp;
        t->LevelOneCamera = &hitching;
    }

    // The introduction and its hand-over live in the start scene, so a granted
    // skip, which hides it, also cancels the hand-over.
    platform::SceneObject& startScene = rig.object("StartScene", &root);
    rig.visible("IntroTractor", "tractor", kStart, {2.4f, 2, 4}, &startScene);
    introScript<Level1>(rig, startScene, kIntro);

    auto& end = handOver<Level1StartSceneEnd>(rig, kLevel, startScene,
                                              "Level 1: pick up the cultivator by the shed.");
    end.wayPoint1 = &marker;
    end.PickUp = &pick;

    rig.setSkip(kLevel - 1, {&startScene, rig.skips[kLevel - 1]},
                {end.Canvas, end.Tractor, end.Camera, end.wayPoint1, end.Introduction, end.PickUp});
}

} // namespace fw
