#include "farming/HarCheck.h"
#include "farming/LerpPlayer.h"
#include "farming/harvester.h"
#include "levels/FillAmountAnim.h"
#include "levels/Level9.h"
#include "levels/Level9StartSceneEnd.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/LevelPieces.h"

#include <string>

namespace fw {

namespace {
constexpr int kLevel = 9;

// Harvest the wheat field east of the yard; the zone at its north-west corner starts the cut.
const platform::Vec3 kFieldZoneAt{36, 0, -40};
const platform::Vec3 kFieldZone{7, 3, 7};
// 1.1 m rows: 1,540 ears, each counted once, so the 1,400 the harvest check
// asks for are cut only once 91% of the field is.
const SpotLayout kWheat{1.1f, 1.0f, "wheat", {0.4f, 1.0f, 0.4f}, true};
// The harvester starts at the field's south-west corner, its cutter at the edge.
constexpr float kStartInsetX = 3;
constexpr float kStartInsetZ = 5;

const platform::Vec3 kFieldSize{40, 1, 50};
const platform::Vec3 kHarvesterSize{3.4f, 3, 6.5f};
const platform::Vec3 kFieldViewAt{40, 16, -20};

// Seven seconds to the hand-over. Shot 2 shows the ripe field in place of the
// green one and sends the waiting harvester off screen (the script's extra step).
const Shot kShots[] = {
    {"All summer the wheat grew tall.", kFieldViewAt, {60, 0, -60}, 2},
    {"The harvester is serviced and fuelled.", {26, 4, -30}, {32, 0, -38}, 2.5f},
    {"Now it is golden. Time to bring it in.", kFieldViewAt, {60, 0, -60}, 2.5f},
};

const platform::Vec3 kEndCamera{44, 18, -28};
// The lane in to the start zone: it draws the harvester straight toward the
// zone for 1.5 s, lined up with the field's west edge.
const platform::Vec3 kLeadInAt{30, 0, -40};
const platform::Vec3 kLeadIn{4, 3, 6};
// The grain tank's gauge on the HUD fills as the harvest goes on: full after
// about as long as a field takes to cut.
constexpr float kGrainTankTenth = 12;
const std::string kBarName = "HarvestStartBar";
} // namespace

void buildLevel9(GameplayRig& rig) {
    platform::SceneObject& root = *rig.levelRoots[kLevel - 1];
    StartScene start = buildStartScene(rig, kLevel, kShots);
    auto& script = introScript<Level9>(rig, start);
    script.Field1 = &prop(rig, "Field1", "plant", rig.wheatField.center, 0, kFieldSize, start.root);
    script.Field2 = &prop(rig, "Field2", "wheat", rig.wheatField.center, 0, kFieldSize, start.root, false);
    script.Harvester = &prop(rig, "Harvester", "harvester", {32, 0, -38}, 180, kHarvesterSize, start.root);

    platform::SceneObject& field = workedField(rig, "WheatField", rig.wheatField, &root, false);
    seedSpots(rig, "Wheat", rig.wheatField, kWheat, &field, true);
    platform::SceneObject& zone =
        rig.zone("HarvestStart", "HarvesterStart", kFieldZoneAt, kFieldZone, &root, false);
    platform::SceneObject& marker = rig.marker("HarvestMarker", kFieldZoneAt, &root);
    // Shown and gone with the start zone; it faces the field.
    platform::SceneObject& leadIn = rig.zone("LeadIn", "Untagged", kLeadInAt, kLeadIn, &zone);
    leadIn.setEulerAngles({0, 90, 0});
    leadIn.addComponent<LerpPlayer>().Tractors = {rig.harvesterVehicle};

    const FarmArea& wheat = rig.wheatField;
    platform::Vec3 corner =
        wheat.center + platform::Vec3{kStartInsetX - wheat.sizeX / 2, 0, kStartInsetZ - wheat.sizeZ / 2};
    if (harvester* h = rig.harvesterController) {
        h->waterwaypoint = &marker;
        h->targetObject = &rig.pose("HarvestFieldStart", corner, 0, &root);
        h->Ps = &effect(rig, "Chaff", {}, &h->object());
        // The bar stays until the cut starts: its button then hides it on the next frame.
        platform::SceneObject& bar = rig.panel(kBarName, rig.uiRoot);
        rig.text("Caption", "Lower the cutter and press Start to harvest.", &bar);
        rig.button("Start", &bar, *h, "HavesterStart")
            .onClick.bind(*h, "DeactivateAfterDelay", platform::OpArg{"UI/" + kBarName});
        h->startGameplayHarvester = &bar;
    }
    // Under the harvest slider, shown with it from the start zone on.
    platform::SceneObject& gauge = rig.object("GrainTank", &rig.harvestSlider->object());
    auto& grain = gauge.addComponent<FillAmountAnim>();
    grain.cooldown = &gauge.addComponent<platform::Image>();
    grain.cooldown->sprite = "grain_tank";
    grain.cooldown->setFillAmount(0);
    grain.coolingDown = true;
    grain.waitTime = kGrainTankTenth;
    rig.text("Caption", "Grain tank", &gauge);

    auto& check = fieldCheck<HarCheck>(rig, kLevel, "HarCheck", *rig.harvestSlider,
                                       Shot{"The harvest is in!", kEndCamera, wheat.center, 0});
    check.Field = &field;

    auto& end = handOver<Level9StartSceneEnd>(rig, kLevel, *start.root,
                                              "Drive the harvester to the wheat field and harvest it.");
    end.wayPoint1 = &marker;
    end.ParkingArea = &zone;
    end.field = &field;
    skipToHandOver(rig, kLevel, end, {end.wayPoint1, end.ParkingArea, end.field});
    rig.addSpawnPoint(kLevel - 1, *rig.yardStart);
}

} // namespace fw
