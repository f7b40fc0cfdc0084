#include "core/LevelHandler.h"
#include "farming/SeederCheck.h"
#include "farming/Tractor.h"
#include "levels/Level6.h"
#include "levels/Level6StartSceneEnd.h"
#include "levels/LevelEnd6.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/LevelPieces.h"

namespace fw {

namespace {
constexpr int kLevel = 6;

// Sow the field west of the yard: the zone at its north-east corner starts the task.
const platform::Vec3 kFieldZoneAt{-36, 0, -40};
const platform::Vec3 kFieldZone{6, 2, 6};
// 1.45 m rows: 918 spots, each counted once, so the 800 the seed check asks
// for are sown only once 87% of the field is.
const SpotLayout kSowing{1.45f, 1.0f, "plant", {0.6f, 0.8f, 0.6f}, false};

const platform::Vec3 kSawarajAt{-34, 0, -30};
const platform::Vec3 kTractorSize{2.4f, 2, 4};
const platform::Vec3 kSeedBagSize{1, 1, 1};
const platform::Vec3 kSackPlaces[] = {{-33, 0, -45}, {-32, 0, -46.5f}, {-34, 0, -47}};

// Nine seconds, the hand-over delay, so the last shot plays to its end. Shot 1
// lifts the cover off the first seed bag with the first tractor beside it,
// shot 2 moves on to the second (the script's extra steps).
const Shot kShots[] = {
    {"The west field is ploughed and waiting.", {-30, 18, -20}, {-60, 0, -60}, 3},
    {"Sunflower seed, fresh from the market.", {-28, 4, -26}, kSawarajAt, 3},
    {"Sow every row before the rain comes.", {-44, 4, -26}, kSawarajAt + platform::Vec3{-6, 0, 0}, 3},
};

const platform::Vec3 kEndCamera{-40, 14, -30};
} // namespace

void buildLevel6(GameplayRig& rig) {
    platform::SceneObject& root = *rig.levelRoots[kLevel - 1];
    StartScene start = buildStartScene(rig, kLevel, kShots);
    auto& script = introScript<Level6>(rig, start);
    script.Shield =
        &prop(rig, "Shield", "prop", kSawarajAt + platform::Vec3{3, 0, 0}, 0, {1.6f, 1.2f, 1.6f}, start.root);
    script.Seed1 =
        &prop(rig, "Seed1", "prop", kSawarajAt + platform::Vec3{3, 0, 0}, 0, kSeedBagSize, start.root, false);
    script.Seed2 = &prop(rig, "Seed2", "prop", kSawarajAt + platform::Vec3{-3, 0, 0}, 0, kSeedBagSize,
                         start.root, false);
    script.Sawaraj1 = &prop(rig, "Sawaraj1", "tractor", kSawarajAt, 90, kTractorSize, start.root, false);
    script.Sawaraj2 = &prop(rig, "Sawaraj2", "tractor", kSawarajAt + platform::Vec3{-6, 0, 0}, 90,
                            kTractorSize, start.root, false);

    platform::SceneObject& field = workedField(rig, "SowingField", rig.sowingField, &root, true);
    platform::SceneObject& spots = seedSpots(rig, "Seedslvl6", rig.sowingField, kSowing, &field, false);
    platform::SceneObject& zone = rig.zone("SowingStart", "Seeding", kFieldZoneAt, kFieldZone, &root, false);
    platform::SceneObject& marker = rig.marker("SowingMarker", kFieldZoneAt, rig.waterwaypoint6);

    fieldTaskStarts(rig, "SowingStartBar", "Lower the seeder and press Start to sow.",
                    &Tractor::startGameplaySeeder, "SeederStart");
    equipForSowingField(rig, &Tractor::seeder, &LevelHandler::seeder, [&](Tractor& t) {
        t.Seedslvl6 = &spots;
        // The seeder's own effects: seed pouring, dust, and the hopper opening at the start.
        t.seed = &effect(rig, "SeedPour", {}, t.seeder);
        t.Ps = &effect(rig, "SeedDust", {}, t.seeder);
        t.Seed = &effect(rig, "SeedFlow", {}, t.seeder);
    });

    auto& check = fieldCheck<SeederCheck>(rig, kLevel, "SeederCheck", *rig.seedSlider,
                                          Shot{"The field is sown!", kEndCamera, rig.sowingField.center, 0});
    // The sacks by the field are used up once the field is sown.
    platform::SceneObject& sacks = rig.object("SeedSacks", &root);
    for (const platform::Vec3& at : kSackPlaces) {
        prop(rig, "Sack", "prop", at, 0, kSeedBagSize, &sacks);
    }
    check.levelCompleteScene->addComponent<LevelEnd6>().seeds = &sacks;

    auto& end =
        handOver<Level6StartSceneEnd>(rig, kLevel, *start.root, "Drive to the west field and sow it.");
    end.wayPoint1 = &marker;
    end.ParkingArea = &zone;
    skipToHandOver(rig, kLevel, end, {end.wayPoint1, end.ParkingArea});
    rig.addSpawnPoint(kLevel - 1, *rig.yardStart);
}

} // namespace fw
