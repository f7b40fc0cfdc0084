#include "core/GameManager.h"
#include "core/GameStart.h"
#include "farming/Tractor.h"
#include "levels/AnimatorAutoDisable.h"
#include "levels/Level10.h"
#include "levels/Level10StartSceneEnd.h"
#include "levels/SmoothTilingY.h"
#include "levels/TextSequance.h"
#include "levels/Timer.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/LevelPieces.h"
#include "scenes/gameplay/MarketDeadline.h"

namespace fw {

namespace {
constexpr int kLevel = 10;

// Haul the wheat: hitch the two trolleys parked in the yard, then take them
// to the harvester waiting at the unloading point east of the farm.
struct TrolleyPlace {
    const char* name;
    const char* tag;
    platform::Vec3 at;
};
const TrolleyPlace kTrolleys[] = {{"PickTrolly1", "Trolly1", {12, 0, -14}},
                                  {"PickTrolly2", "Trolly2", {12, 0, -28}}};
const platform::Vec3 kTrolleyZone{5, 2, 5};
const platform::Vec3 kTrolleySize{2.4f, 2, 4};
// Where a hitch leaves the tractor: by the yard's gate, facing the road.
const platform::Vec3 kHitchedAt{4, 0, -21};

const platform::Vec3 kUnloadingMarkerAt{102, 0, 10};
const platform::Vec3 kUnloadingHarvesterAt{108, 0, 16};
const platform::Vec3 kWheatSpoutAt{104, 4, 10};
const platform::Vec3 kHarvesterSize{3.4f, 3, 6.5f};
const platform::Vec3 kTractorSize{2.4f, 2, 4};
// In the trolley's own scale: a heap filling its bed.
const platform::Vec3 kWheatLoad{0.9f, 0.4f, 0.9f};
const platform::Vec3 kWheatOnTop{0, 0.6f, 0};

// Seven and a half seconds to the hand-over. Shot 1 brings the empty tractor
// in after the harvest, shot 2 the loaded one (the script's extra steps).
const Shot kShots[] = {
    {"The harvester's tank is full.", {44, 14, -24}, {60, 0, -60}, 2.5f},
    {"Two trolleys wait in the yard.", {18, 5, -6}, {12, 0, -21}, 2.5f},
    {"Hitch a trolley, or both for a bigger load, and take it to the harvester.",
     {96, 8, 2},
     kUnloadingHarvesterAt,
     2.5f},
};

const platform::Vec3 kEndCamera{94, 10, 0};
// What the end scene tells while the trolleys fill, in its 8 s.
struct Line {
    const char* text;
    float seconds;
};
const Line kEndLines[] = {{"The harvester tips its tank.", 2.5f},
                          {"Grain runs down the belt into the trolley.", 3},
                          {"Full to the brim!", 2.5f}};
// The belt from the harvester's spout to the trolley, running at the unloading.
const platform::Vec3 kBeltAt{105, 2.5f, 10};
const platform::Vec3 kBeltSize{1, 0.2f, 5};
constexpr float kBeltSpeed = 0.8f;
// The market takes deliveries for three minutes from the hand-over.
constexpr float kMarketMinutes = 3;
} // namespace

void buildLevel10(GameplayRig& rig) {
    platform::SceneObject& root = *rig.levelRoots[kLevel - 1];
    StartScene start = buildStartScene(rig, kLevel, kShots);
    auto& script = introScript<Level10>(rig, start);
    script.Tractor1 = &prop(rig, "Tractor1", "tractor", {6, 0, -10}, 90, kTractorSize, start.root);
    script.Harvestor = &prop(rig, "Harvestor", "harvester", {60, 0, -50}, 0, kHarvesterSize, start.root);
    script.Tractor2 = &prop(rig, "Tractor2", "tractor", {6, 0, -21}, 90, kTractorSize, start.root, false);
    script.Tractor3 =
        &prop(rig, "Tractor3", "tractor", kUnloadingMarkerAt, 90, kTractorSize, start.root, false);

    std::vector<platform::SceneObject*> pickUps;
    for (const TrolleyPlace& place : kTrolleys) {
        platform::SceneObject& zone = rig.zone(place.name, place.tag, place.at, kTrolleyZone, &root, false);
        platform::SceneObject& waiting =
            prop(rig, "TrolleyOnGround", "trolley", place.at, 0, kTrolleySize, &zone);
        // Its drawbar bobs while it waits to be hitched.
        waiting.addComponent<platform::Animator>().setEnabled(false);
        waiting.addComponent<AnimatorAutoDisable>();
        pickUps.push_back(&zone);
    }
    // The first marker goes with its trolley's zone; the second one shows with its zone.
    platform::SceneObject& firstMarker = rig.marker("TrolleyMarker", kTrolleys[0].at, pickUps[0]);
    rig.marker("TrolleyMarker", kTrolleys[1].at, pickUps[1], true);

    platform::SceneObject& unloading = rig.marker("UnloadingMarker", kUnloadingMarkerAt, &root);
    unloading.setTag("WheatTrolly");
    platform::SceneObject& harvesterAt = prop(rig, "HarvesterAtUnloading", "harvester", kUnloadingHarvesterAt,
                                              270, kHarvesterSize, &root, false);
    harvesterAt.addComponent<platform::Animator>().setEnabled(false);
    platform::SceneObject& spout = effect(rig, "WheatSpout", kWheatSpoutAt, &root);
    platform::SceneObject& belt = rig.visible("GrainBelt", "belt", kBeltAt, kBeltSize, &harvesterAt);
    auto& running = belt.addComponent<SmoothTilingY>();
    running.targetMaterial = &belt.getComponent<platform::Renderer>()->material;
    running.speed = kBeltSpeed;
    platform::SceneObject& hitched = rig.pose("TrolleyHitch", kHitchedAt, 0, &root);
    platform::SceneObject& endScene = fw::endScene(
        rig, kLevel, Shot{"The wheat is on its way to market!", kEndCamera, kUnloadingHarvesterAt, 0});
    auto& story = endScene.addComponent<TextSequance>();
    for (const Line& line : kEndLines) {
        story.CutSequence.push_back(&rig.text("Line", line.text, &endScene, false).object());
        story.delays.push_back(line.seconds);
    }
    // The market's countdown shows on the HUD from the hand-over and stops
    // with the delivery; run out, the market closes and the level is to be
    // played again.
    if (auto* countdown = rig.timer ? rig.timer->getComponent<Timer>() : nullptr) {
        countdown->duration = kMarketMinutes * 60;
        rig.text("Caption", "Market closes in", rig.timer);
        root.addComponent<GameStart>()._environment = rig.timer;
        auto& deadline = root.addComponent<MarketDeadline>();
        deadline.countdown = countdown;
        deadline.delivered = &endScene;
        deadline.hud = rig.canvas;
        deadline.vehicles.assign(rig.playerVehicles->children().begin(), rig.playerVehicles->children().end());
        deadline.closedPanel = &rig.panel("MarketClosedPanel", rig.uiRoot);
        rig.text("Title", "The market has closed!", deadline.closedPanel);
        rig.text("Message", "The wheat did not get there in time.", deadline.closedPanel);
        rig.button("Retry", deadline.closedPanel, *rig.gameManager, "retry");
        rig.button("Home", deadline.closedPanel, *rig.gameManager, "home");
        countdown->onTimerComplete.bind(deadline, "CloseMarket");
    }

    for (Tractor* t : rig.taskControllers()) {
        t->Target = &hitched;
        t->HarvesterLevel10 = &harvesterAt;
        t->Harvester = &harvesterAt;
        t->EndPointLevel10 = &unloading;
        t->EndScenLevel10 = &endScene;
        t->wheatPs = &spout;
        // The loads fill the tractor's own trolleys.
        t->wheat.clear();
        for (platform::SceneObject* trolley : {t->Trolly1, t->Trolly2}) {
            if (trolley) {
                platform::SceneObject& load =
                    rig.visible("WheatLoad", "wheat", {}, kWheatLoad, trolley, false);
                load.setLocalPosition(kWheatOnTop);
                t->wheat.push_back(&load);
            }
        }
    }

    auto& end = handOver<Level10StartSceneEnd>(rig, kLevel, *start.root,
                                               "Hitch a trolley (or both), then drive to the harvester.");
    end.wayPoint1 = &firstMarker;
    end.PickTrolly1 = pickUps[0];
    end.PickTrolly2 = pickUps[1];
    skipToHandOver(rig, kLevel, end, {end.wayPoint1, end.PickTrolly1, end.PickTrolly2});
    rig.addSpawnPoint(kLevel - 1, *rig.yardStart);
}

} // namespace fw
