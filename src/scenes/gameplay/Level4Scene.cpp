#include "core/GameStart.h"
#include "farming/Tractor.h"
#include "levels/Level4.h"
#include "levels/Level4StartSceneEnd.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/LevelPieces.h"

#include <string>

namespace fw {
namespace {

// Level 4: tow the water tank to the watering field, park at its east edge,
// start watering and drive over the field until its slider is full.
constexpr int kLevel = 4;
const platform::Vec3 kStart{-5, 0, 40};
constexpr float kStartHeading = -90;
const platform::Vec3 kParking{-34, 0, 80};
// Where the tractor is placed on arrival, at the field's edge; watering turns it west.
const platform::Vec3 kFieldEdge{-38, 0, 80};
// The watered ground, laid out as level 2's soil for the tank's spray bar.
const platform::Vec3 kSoilSize{24, 1, 32};
constexpr float kWateredShare = 0.9f;

// Twelve seconds, the hand-over delay.
const Shot kIntro[] = {
    {"The field north of the cross road is dry.", {-100, 20, 50}, {-60, 0, 80}, 4.0f},
    {"Your water tank is hitched and full.", {6, 4, 34}, kStart, 4.0f},
    {"Park at the edge of the field to start watering.", {-20, 8, 70}, kParking, 4.0f},
};
const Shot kEnd{"The field is watered. The crops will grow!", {-90, 18, 50}, {-60, 0, 80}, 0};

} // namespace

void buildLevel4(GameplayRig& rig) {
    platform::SceneObject& root = *rig.levelRoots[kLevel - 1];
    rig.addSpawnPoint(kLevel - 1, rig.pose("Start", kStart, kStartHeading, &root));

    // Tagged "WaterTank": the tractor parks here and the zone is gone.
    platform::SceneObject& parking =
        rig.zone("WateringParking", "WaterTank", kParking, {4, 2, 6}, &root, false);
    // The tractor hides `waterwaypoint2` on arrival.
    platform::SceneObject& marker = rig.marker("WateringMarker", kParking, rig.waterwaypoint2);
    platform::SceneObject& edge = rig.pose("FieldEdge", kFieldEdge, kStartHeading, &root);

    // The watered ground, tagged "Mud", counts the tank's tracks. It comes with
    // the watering prompt, so nothing is watered before the tractor has parked.
    const SoilLayout layout = soilFor(rig.wateringField.center, kSoilSize, kSoilTool.width,
                                      kSoilTool.trackers, kSoilTool.topSpeed, kWateredShare);
    // Drawn apart from the plot around it, so the player sees what to water.
    platform::SceneObject& soil = trackedSoil(rig, "WateringField", "mud", layout, &root, false);

    // Each tractor has its own watering prompt, bound to itself; the prompt
    // readies the coverage slider, which shows with the HUD once watering starts,
    // and the soil.
    for (size_t i = 0; i < rig.tractors.size(); ++i) {
        auto* t = rig.tractors[i]->getComponent<Tractor>();
        std::string name = "WateringPrompt" + std::to_string(i + 1);
        platform::SceneObject& prompt = rig.panel(name, rig.uiRoot);
        prompt.addComponent<GameStart>()._environment = &rig.coverageSlider->object();
        prompt.addComponent<GameStart>()._environment = &soil;
        rig.text("Prompt", "Open the tank and water the whole field.", &prompt);
        platform::Button& start = rig.button("Start Watering", &prompt, *t, "watering");
        start.onClick.bind(*t, "DeactivateAfterDelay", std::string("UI/") + name);
        t->waterTankUI = &prompt;
        t->TractorPositionlvlv4 = &edge;
    }

    coverageCheck(rig, kLevel, kEnd, layout, "WetSoil", "mud");

    platform::SceneObject& startScene = rig.object("StartScene", &root);
    rig.visible("IntroTractor", "tractor", kStart, {2.4f, 2, 4}, &startScene);
    rig.visible("IntroTank", "tank", kStart + platform::Vec3{3.6f, 1, 0}, {3, 2, 2.2f}, &startScene);
    introScript<Level4>(rig, startScene, kIntro);

    auto& end = handOver<Level4StartSceneEnd>(rig, kLevel, startScene,
                                              "Level 4: water the field north of the cross road.");
    end.wayPoint1 = &marker;
    end.parking = &parking;

    rig.setSkip(kLevel - 1, {&startScene, rig.skips[kLevel - 1]},
                {end.Canvas, end.Tractor, end.Camera, end.wayPoint1, end.Introduction, end.parking});
}

} // namespace fw
