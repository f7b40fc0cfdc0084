/*
 * Turns trigger contacts into steps of the farming tasks. The entered zone's tag picks a branch
 * that halts the vehicle, switches scene objects and mostly schedules named operations, which
 * change cameras, show tools or panels, or release the vehicle through wait(). Pickup branches end
 * in GameComplete() after a fixed delay, while the work branches pause until watering(),
 * SeederStart() or SprayStart() is called. The seed behaviours start enabled only for stored level
 * 8; the last two operations enable them later.
 */
#include "farming/Tractor.h"

#include "common/StoredKeys.h"
#include "farming/ActivateSeedChild.h"
#include "farming/FarmingSteps.h"
#include "farming/TractorSeedCollector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

#include <string_view>

namespace fw {

namespace {
constexpr int kHaulingWheatShown = 2; // the unloading shows the first two wheat objects
constexpr float kTrolleyCameraDistance = 16.0f;
} // namespace

Tractor::Tractor() : platform::Behaviour("Tractor") {
    operation("delayLevelPick", &Tractor::delayLevelPick);
    operation("delayLevelTank", &Tractor::delayLevelTank);
    operation("delayWaterUI", &Tractor::delayWaterUI);
    operation("watering", &Tractor::watering);
    operation("delayLevelPickSeeder", &Tractor::delayLevelPickSeeder);
    operation("seeding", &Tractor::seeding);
    operation("SeederStart", &Tractor::SeederStart);
    operation("delayLevelPickSpray", &Tractor::delayLevelPickSpray);
    operation("Spray", &Tractor::Spray);
    operation("SprayStart", &Tractor::SprayStart);
    operation("dewait", &Tractor::dewait);
    operation("wait", &Tractor::wait);
    operation("www", &Tractor::www);
    operation("delayLevelPickRemuse", &Tractor::delayLevelPickRemuse);
    operation("GameComplete", &Tractor::GameComplete);
    // Registered under the pointer version's name: a call by name carries a text path, which
    // deactivateAfterDelayAt() resolves to an object.
    operation("DeactivateAfterDelay", &Tractor::deactivateAfterDelayAt);
}

void Tractor::onEnable() {
    int level = storedIndex(prefs(), keys::Level, keys::kLevelCount, log());
    log().message(std::to_string(level));
    // Level 3 starts with the tank shown and level 1 with the cultivator; other levels show
    // neither here.
    if (level == 3) {
        setActive(WaterTank, true);
    } else if (level == 1) {
        setActive(Cltivator, true);
    }
    // Only the harvest level counts seed spots from the start.
    setSeedBehavioursEnabled(level == 8);
}

void Tractor::setSeedBehavioursEnabled(bool enabled) {
    if (auto* child = object().getComponent<ActivateSeedChild>()) {
        child->setEnabled(enabled);
    }
    if (auto* collector = object().getComponent<TractorSeedCollector>()) {
        collector->setEnabled(enabled);
    }
}

void Tractor::stop() {
    stopVehicle(vehicle());
}

// A missing pose only logs a warning: the vehicle stays where it is and the caller's remaining
// steps still run.
void Tractor::placeAt(platform::SceneObject* pose, const char* poseName) {
    setActive(fade, true);
    if (pose) {
        copyPose(object(), *pose);
    } else {
        log().warning(std::string("Tractor: no ") + poseName + " pose to place the vehicle at");
    }
    setActive(fade, true);
}

void Tractor::setRotation(float x, float y, float z) {
    object().setEulerAngles({x, y, z});
}

// The zone's tag chooses the step, but this object's own tag must be Tractor for anything to
// happen. At most one branch runs per contact.
void Tractor::onTriggerEnter(platform::Collider& other) {
    if (!object().compareTag("Tractor")) {
        return;
    }
    platform::SceneObject& zone = other.object();
    const std::string& tag = zone.tag();
    if (tag == "Pick") {
        setKinematic(vehicle(), true);
        setControllerEnabled(vehicle(), false);
        setActive(Canvas, false);
        setActive(waypoint1, false);
        // Both timers start at contact, so completion comes ten seconds after it and does not wait
        // for the view change.
        invoke("delayLevelPick", 0.01);
        invoke("delayLevelPickRemuse", 10);
    } else if (tag == "Cltivator") {
        setKinematic(vehicle(), true);
        setControllerEnabled(vehicle(), false);
        setActive(Canvas, false);
        setActive(waypoint2, false);
        setActive(startGameplay, true);
    } else if (tag == "Tank") {
        stop();
        setActive(Canvas, false);
        setActive(waypoint1, false);
        invoke("delayLevelTank", 3);
        invoke("delayLevelPickRemuse", 10);
    } else if (tag == "WaterTank") {
        placeAt(TractorPositionlvlv4, "TractorPositionlvlv4");
        stop();
        setActive(Canvas, false);
        setActive(waterwaypoint2, false);
        engine().destroy(zone);
        invoke("delayWaterUI", 3);
    } else if (tag == "Seeder") {
        stop();
        setActive(Canvas, false);
        setActive(waterwaypoint2, false);
        zone.setActive(false);
        delayLevelPickSeeder();
        invoke("delayLevelPickRemuse", 6);
    } else if (tag == "Seeding") {
        stop();
        setActive(Canvas, false);
        setActive(waterwaypoint6, false);
        // The zone goes off after one second, before seeding() moves the vehicle at two seconds.
        DeactivateAfterDelay(&zone);
        invoke("seeding", 2);
    } else if (tag == "SprayMachine") {
        stop();
        setActive(Canvas, false);
        setActive(waterwaypoint7, false);
        zone.setActive(false);
        delayLevelPickSpray();
        invoke("delayLevelPickRemuse", 6);
    } else if (tag == "Spray") {
        stop();
        setActive(Canvas, false);
        setActive(waterwaypoint7, false);
        DeactivateAfterDelay(&zone);
        invoke("Spray", 2);
    } else if (tag == "Trolly1") {
        hitchTrolley(zone, Trolly1);
    } else if (tag == "Trolly2") {
        hitchTrolley(zone, Trolly2);
    } else if (tag == "WheatTrolly") {
        setActive(fade, true);
        stop();
        DeactivateAfterDelay(&zone);
        setActive(EndScenLevel10, true);
        enableAnimator(Harvester);
        setActive(mobilecontrol, false);
        setActive(EndPointLevel10, false);
        // The wheat appears two seconds after contact and completion follows at eight, leaving six
        // seconds in which the unloading can be seen.
        invoke("dewait", 2);
        invoke("delayLevelPickRemuse", 8);
    }
}

// Both trolley zones share these steps and differ only in the trolley shown. The vehicle is placed
// and stopped first, and wait() releases it half a second later with the trolley already active.
void Tractor::hitchTrolley(platform::SceneObject& zone, platform::SceneObject* trolley) {
    placeAt(Target, "Target");
    stop();
    setActive(trolley, true);
    engine().destroy(zone);
    setActive(HarvesterLevel10, true);
    setActive(EndPointLevel10, true);
    setCameraDistance(rccCamera, kTrolleyCameraDistance);
    invoke("wait", 0.5);
}

void Tractor::delayLevelPick() {
    setActive(fade, true);
    // The zone contact made the body kinematic; it is released just for the turn and frozen again
    // afterwards.
    setKinematic(vehicle(), false);
    setRotation(0, 180, 0);
    setKinematic(vehicle(), true);
    setActive(CltivatorPickUp, false);
    setActive(Camera, false);
    setActive(LevelOneCamera, true);
    setActive(Cltivator, true);
}

void Tractor::delayLevelTank() {
    setActive(fade, true);
    setActive(WaterTankPickUp, false);
    setActive(Camera, false);
    setActive(Level3TankCamera, true);
    setActive(WaterTank, true);
}

void Tractor::delayWaterUI() {
    setActive(waterTankUI, true);
}

void Tractor::watering() {
    setActive(fade, true);
    // The turn is made before the release: wait() frees the vehicle half a second later, although
    // the canvas is back at once.
    setRotation(0, -90, 0);
    invoke("wait", 0.5);
    setActive(Canvas, true);
}

void Tractor::delayLevelPickSeeder() {
    setRotation(0, 180, 0);
    setActive(fade, true);
    setActive(Camera, false);
    setActive(LevelFiveCamera, true);
    setActive(seeder, true);
}

void Tractor::seeding() {
    placeAt(targetObject, "targetObject");
    setActive(startGameplaySeeder, true);
    // This seed and the Seed shown by SeederStart() are separate fields whose names differ only in
    // case.
    setActive(seed, true);
    setActive(Ps, true);
    setActive(seedSlider, true);
}

void Tractor::SeederStart() {
    setActive(Canvas, true);
    setActive(Seed, true);
    invoke("wait", 0.5);
    setActive(Seedslvl6, true);
    // Outside level 8 these have been off since onEnable(), so they begin work only once sowing
    // starts.
    setSeedBehavioursEnabled(true);
}

void Tractor::delayLevelPickSpray() {
    setRotation(0, 180, 0);
    setActive(fade, true);
    setActive(Camera, false);
    setActive(Level7Camera, true);
    setActive(Spraymachine, true);
}

void Tractor::Spray() {
    placeAt(targetObject, "targetObject");
    setActive(startGameplaySpray, true);
    setActive(Ps7, true);
    setActive(SpraySlider, true);
}

void Tractor::SprayStart() {
    setActive(Canvas, true);
    setActive(Spraywater, true);
    invoke("wait", 0.5);
    setSeedBehavioursEnabled(true);
    IsGrowth = true;
}

void Tractor::dewait() {
    setActive(wheatPs, true);
    // Each index is checked against the list: with one object, entry 0 is shown and entry 1 logs a
    // warning.
    for (size_t i = 0; i < kHaulingWheatShown; ++i) {
        if (i < wheat.size()) {
            setActive(wheat[i], true);
        } else {
            log().warning("Tractor: wheat list has no entry " + std::to_string(i) + " to show");
        }
    }
}

void Tractor::wait() {
    releaseVehicle(vehicle());
}

// The controller comes first; the body's velocity is zeroed only when there is no controller, and
// with neither nothing happens.
void Tractor::www() {
    if (auto* controller = controllerOf(vehicle())) {
        controller->clearInputs();
    } else if (auto* body = rigidbodyOf(vehicle())) {
        body->velocity = platform::Vec3::zero();
    }
}

void Tractor::delayLevelPickRemuse() {
    GameComplete();
}

void Tractor::GameComplete() {
    setActive(Canvas, true);
    setActive(GameCompleted, true);
}

void Tractor::DeactivateAfterDelay(platform::SceneObject* target) {
    // The delay runs as a sequence of this behaviour, so the request is refused while the vehicle
    // is inactive and the target stays as it is.
    if (!object().activeInHierarchy()) {
        log().warning("Tractor: cannot deactivate an object later while the vehicle is inactive");
        return;
    }
    startSequence("DeactivateAfterDelay", deactivateAfter(target, seconds(1)));
}

void Tractor::deactivateAfterDelayAt(std::string path) {
    platform::SceneObject* target = object().scene().find(path);
    if (!target) {
        log().error("Tractor: no object \"" + path + "\" to deactivate later");
        return;
    }
    DeactivateAfterDelay(target);
}

} // namespace fw
