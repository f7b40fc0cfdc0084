#include "core/LevelHandler.h"
#include "farming/SprayCheck.h"
#include "farming/Tractor.h"
#include "levels/Level8.h"
#include "levels/Level8StartSceneEnd.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/LevelPieces.h"

namespace fw {

namespace {
constexpr int kLevel = 8;

// Spray the sunflowers sown in level 6, on the same field and from the same corner.
const platform::Vec3 kFieldZoneAt{-36, 0, -40};
const platform::Vec3 kFieldZone{6, 2, 6};
// The sprouts stand small until sprayed; spraying grows each one it passes.
// Level 6's rows: 918 sprouts, each counted once, so the 800 the spray check
// asks for are grown only once 87% of the field is.
const SpotLayout kSprouts{1.45f, 1.0f, "plant", {0.5f, 0.5f, 0.5f}, true};

const platform::Vec3 kFieldViewAt{-40, 14, -30};
const platform::Vec3 kSproutedField{40, 0.3f, 50};
const platform::Vec3 kGrownField{40, 1.5f, 50};

// Nine seconds to the hand-over. Shot 2 shows the field as it will look once
// sprayed (the script's extra step swaps the two field views).
const Shot kShots[] = {
    {"Pests are at the young sunflowers.", kFieldViewAt, {-60, 0, -60}, 3},
    {"The sprayer is filled and ready.", {-6, 4, -14}, {0, 0, -20}, 3},
    {"Spray every row and the field will thrive.", kFieldViewAt, {-60, 0, -60}, 3},
};

const platform::Vec3 kEndCamera{-36, 16, -28};
} // namespace

void buildLevel8(GameplayRig& rig) {
    platform::SceneObject& root = *rig.levelRoots[kLevel - 1];
    StartScene start = buildStartScene(rig, kLevel, kShots);
    auto& script = introScript<Level8>(rig, start);
    script.Field1 = &prop(rig, "Field1", "plant", rig.sowingField.center, 0, kSproutedField, start.root);
    script.Field2 = &prop(rig, "Field2", "plant", rig.sowingField.center, 0, kGrownField, start.root, false);

    platform::SceneObject& field = workedField(rig, "SprayingField", rig.sowingField, &root, false);
    seedSpots(rig, "Sprouts", rig.sowingField, kSprouts, &field, true);
    platform::SceneObject& zone = rig.zone("SprayingStart", "Spray", kFieldZoneAt, kFieldZone, &root, false);
    platform::SceneObject& marker = rig.marker("SprayingMarker", kFieldZoneAt, rig.waterwaypoint7);

    fieldTaskStarts(rig, "SprayingStartBar", "Open the sprayer and press Start to spray.",
                    &Tractor::startGameplaySpray, "SprayStart");
    equipForSowingField(rig, &Tractor::Spraymachine, &LevelHandler::SprayMachine, [&](Tractor& t) {
        t.Ps7 = &effect(rig, "SprayMist", {}, t.Spraymachine);
        t.Spraywater = &effect(rig, "SprayJets", {}, t.Spraymachine);
    });

    auto& check =
        fieldCheck<SprayCheck>(rig, kLevel, "SprayCheck", *rig.spraySlider,
                               Shot{"The sunflowers are safe!", kEndCamera, rig.sowingField.center, 0});
    // The end scene shows the grown field in place of the worked one.
    prop(rig, "GrownField", "plant", rig.sowingField.center, 0, kGrownField, check.levelCompleteScene);
    check.Field = &field;

    auto& end =
        handOver<Level8StartSceneEnd>(rig, kLevel, *start.root, "Drive to the sunflower field and spray it.");
    end.wayPoint1 = &marker;
    end.ParkingArea = &zone;
    end.field = &field;
    skipToHandOver(rig, kLevel, end, {end.wayPoint1, end.ParkingArea, end.field});
    rig.addSpawnPoint(kLevel - 1, *rig.yardStart);
}

} // namespace fw
