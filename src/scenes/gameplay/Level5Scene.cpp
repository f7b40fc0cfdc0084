#include "farming/Tractor.h"
#include "levels/Level5.h"
#include "levels/Level5StartSceneEnd.h"
#include "platform/engine/SceneObject.h"
#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/LevelPieces.h"

namespace fw {

namespace {
constexpr int kLevel = 5;

// Fetch the seeder: it waits by the cross road, east of the farm road.
const platform::Vec3 kSeederAt{28, 0, 34};
const platform::Vec3 kSeederZone{5, 2, 5};
const platform::Vec3 kSeederSize{3.5f, 1.2f, 2};
// The hitching shot the level ends on.
const Shot kHitching{"Seeder hitched. Well done!", {36, 5, 26}, kSeederAt, 0};

// Nine seconds to the hand-over; the shots fill them.
const Shot kShots[] = {
    {"Spring has come to the farm.", {0, 12, -45}, {0, 0, -20}, 3},
    {"The new seeder stands by the cross road.", {22, 4, 28}, kSeederAt, 3},
    {"Drive up the farm road and hitch it.", {0, 6, 10}, {20, 0, 36}, 3},
};
} // namespace

void buildLevel5(GameplayRig& rig) {
    platform::SceneObject& root = *rig.levelRoots[kLevel - 1];
    StartScene start = buildStartScene(rig, kLevel, kShots);
    introScript<Level5>(rig, start);

    // The seeder on the ground is the pick-up zone's own model: the zone goes
    // at the hitch and the tractor's own seeder appears.
    platform::SceneObject& pickUp = rig.zone("SeederPickUp", "Seeder", kSeederAt, kSeederZone, &root, false);
    prop(rig, "SeederOnGround", "seeder", kSeederAt, 90, kSeederSize, &pickUp);
    platform::SceneObject& marker = rig.marker("SeederMarker", kSeederAt, rig.waterwaypoint2);
    platform::SceneObject& hitchCamera = rig.cutCamera("LevelFiveCamera", kHitching, &root);
    for (Tractor* t : rig.taskControllers()) {
        t->LevelFiveCamera = &hitchCamera;
    }

    auto& end = handOver<Level5StartSceneEnd>(rig, kLevel, *start.root,
                                              "Drive to the seeder by the cross road and hitch it.");
    end.wayPoint2 = &marker;
    end.ParkingArea = &pickUp;
    skipToHandOver(rig, kLevel, end, {end.wayPoint2, end.ParkingArea});
    rig.addSpawnPoint(kLevel - 1, *rig.yardStart);
}

} // namespace fw
