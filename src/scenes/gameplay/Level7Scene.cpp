#include "farming/Tractor.h"
#include "levels/Level7.h"
#include "levels/Level7StartSceneEnd.h"
#include "platform/engine/SceneObject.h"
#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/LevelPieces.h"

namespace fw {

namespace {
constexpr int kLevel = 7;

// Fetch the sprayer: a neighbour left it west of the farm road, by the cross road.
const platform::Vec3 kSprayerAt{-30, 0, 34};
const platform::Vec3 kSprayerZone{7, 2, 5};
const platform::Vec3 kSprayerSize{6, 1.2f, 2};
// The hitching shot the level ends on.
const Shot kHitching{"Sprayer hitched. Well done!", {-38, 5, 26}, kSprayerAt, 0};

const platform::Vec3 kFarmerAt{-26, 0, 30};
const platform::Vec3 kFarmerSize{0.6f, 1.8f, 0.6f};

// Eleven seconds to the hand-over. Shot 2 swaps the farmer at the sprayer for
// the one who waves the player on (the script's extra step).
const Shot kShots[] = {
    {"The sunflowers are up, and so are the weeds.", {-40, 16, -20}, {-60, 0, -60}, 3.5f},
    {"Our neighbour lends us his sprayer.", {-22, 3, 26}, kFarmerAt, 3.5f},
    {"It stands by the cross road. Go and hitch it.", {-36, 4, 28}, kSprayerAt, 4},
};
} // namespace

void buildLevel7(GameplayRig& rig) {
    platform::SceneObject& root = *rig.levelRoots[kLevel - 1];
    StartScene start = buildStartScene(rig, kLevel, kShots);
    auto& script = introScript<Level7>(rig, start);
    script.Kisan1 = &prop(rig, "Kisan1", "prop", kFarmerAt, 180, kFarmerSize, start.root);
    script.Kisan2 = &prop(rig, "Kisan2", "prop", kFarmerAt + platform::Vec3{-3, 0, 2}, 90, kFarmerSize,
                          start.root, false);

    platform::SceneObject& pickUp =
        rig.zone("SprayerPickUp", "SprayMachine", kSprayerAt, kSprayerZone, &root, false);
    prop(rig, "SprayerOnGround", "sprayer", kSprayerAt, 0, kSprayerSize, &pickUp);
    platform::SceneObject& marker = rig.marker("SprayerMarker", kSprayerAt, rig.waterwaypoint7);
    platform::SceneObject& hitchCamera = rig.cutCamera("Level7Camera", kHitching, &root);
    for (Tractor* t : rig.taskControllers()) {
        t->Level7Camera = &hitchCamera;
    }

    auto& end = handOver<Level7StartSceneEnd>(rig, kLevel, *start.root,
                                              "Drive to the sprayer by the cross road and hitch it.");
    end.wayPoint1 = &marker;
    end.ParkingArea = &pickUp;
    skipToHandOver(rig, kLevel, end, {end.wayPoint1, end.ParkingArea});
    rig.addSpawnPoint(kLevel - 1, *rig.yardStart);
}

} // namespace fw
