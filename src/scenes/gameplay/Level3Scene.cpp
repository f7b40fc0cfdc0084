#include "farming/LerpPlayerOnParkingPoint.h"
#include "farming/Tractor.h"
#include "levels/Level3.h"
#include "levels/Level3StartSceneEnd.h"
#include "platform/engine/SceneObject.h"
#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/LevelPieces.h"

namespace fw {
namespace {

// Level 3: the water tank is delivered by the house; park at it to hitch it.
constexpr int kLevel = 3;
const platform::Vec3 kStart{0, 0, -20};
const platform::Vec3 kTankAt{-28, 0, 8};
const platform::Vec3 kTankSize{2.2f, 2, 3};
const platform::Vec3 kDeliveryTruck{-60, 0, 8};
// Fast enough for the parking pull to turn the tractor about in its 1.5 s.
constexpr float kTurnAboutSpeed = 4;

// Ten seconds, the hand-over delay. Shot 3 swaps the delivered tank for the
// one standing by the house; shot 2 the dry fields for the farmyard.
const Shot kIntro[] = {
    {"The crops are thirsty this morning.", {-90, 18, 40}, {-60, 0, 80}, 2.5f},
    {"A water tank is on its way to the farm.", {-50, 5, -4}, kDeliveryTruck, 2.5f},
    {"It is unloaded by the house.", {-16, 6, -6}, kTankAt, 2.5f},
    {"Drive to the tank and hitch it up!", {-6, 4, -28}, kStart, 2.5f},
};
const Shot kHitching{"Water tank hitched. The fields can be watered now!", {-18, 6, 20}, kTankAt, 0};

} // namespace

void buildLevel3(GameplayRig& rig) {
    platform::SceneObject& root = *rig.levelRoots[kLevel - 1];
    rig.addSpawnPoint(kLevel - 1, rig.pose("Start", kStart, 0, &root));

    // Shown by the introduction's last shot (or by a skip).
    platform::SceneObject& tank = rig.visible("WaterTankPickUp", "tank", kTankAt, kTankSize, &root, false);
    // Tagged "Tank": it stops the tractor, which comes up from the yard facing
    // the tank, and its pull turns the tractor about so that it stands with its
    // hitch to the tank, where the tank then appears.
    platform::SceneObject& parking =
        rig.zone("TankParking", "Tank", kTankAt + platform::Vec3{0, 0, -3.6f}, {4, 2, 4}, &root, false);
    parking.setEulerAngles({0, 180, 0});
    auto& pull = parking.addComponent<LerpPlayerOnParkingPoint>();
    pull.Tractors.assign(rig.tractors.begin(), rig.tractors.end());
    pull.lerpspeed = kTurnAboutSpeed;
    // The tractor hides `waypoint1` when it reaches the tank.
    platform::SceneObject& marker = rig.marker("TankMarker", parking.position(), rig.waypoint1);
    platform::SceneObject& hitching = rig.cutCamera("HitchingCamera", kHitching, &root);
    for (Tractor* t : rig.taskControllers()) {
        t->WaterTankPickUp = &tank;
        t->Level3TankCamera = &hitching;
    }

    platform::SceneObject& startScene = rig.object("StartScene", &root);
    platform::SceneObject& dryFields = rig.object("DryFields", &startScene);
    rig.visible("DryPlot", "field", {-60, 0, 80}, {40, 0.02f, 40}, &dryFields);
    platform::SceneObject& farmyard = rig.object("Farmyard", &startScene, false);
    rig.visible("IntroTractor", "tractor", kStart, {2.4f, 2, 4}, &farmyard);
    platform::SceneObject& delivery = rig.object("Delivery", &startScene);
    rig.visible("DeliveryTruck", "car", kDeliveryTruck, {2.5f, 3, 6}, &delivery);
    rig.visible("DeliveredTank", "tank", kDeliveryTruck + platform::Vec3{0, 0, -4.5f}, kTankSize, &delivery);
    auto& script = introScript<Level3>(rig, startScene, kIntro);
    script.scene1 = &dryFields;
    script.scene2 = &farmyard;
    script.Water = &delivery;
    script.PickUp = &tank;

    auto& end =
        handOver<Level3StartSceneEnd>(rig, kLevel, startScene, "Level 3: fetch the water tank by the house.");
    end.wayPoint2 = &marker;
    end.ParkingArea = &parking;

    skipToHandOver(rig, kLevel, end, {end.wayPoint2, end.ParkingArea, &tank});
}

} // namespace fw
