/*
 * Turns the stored level index into the state of the gameplay scene. start reads the index once,
 * switches on the matching list entries and the chosen tractor, then lets applyLevelRow add what
 * is special to that level. Designer lists are indexed through activateEntry, which logs a missing
 * entry and lets the rest of the setup go on.
 */
#include "core/LevelHandler.h"

#include "ads/AdsController.h"
#include "common/StoredKeys.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

#include <string>

namespace fw {

namespace {
// The garage offers tractors 0..2; index 3 is the vehicle of the ninth level.
constexpr int kGarageTractors = 3;
constexpr int kHarvestLevel = 8;
constexpr int kHarvestVehicle = 3;
} // namespace

LevelHandler::LevelHandler() : platform::Behaviour("LevelHandler") {
    operation("ActivateAllSeeders", &LevelHandler::ActivateAllSeeders);
    operation("ActivateAllSprayers", &LevelHandler::ActivateAllSprayers);
}

void LevelHandler::start() {
    // storedIndex keeps this within 0..9, which applyLevelRow relies on when it indexes its
    // distance table.
    const int level = storedIndex(prefs(), keys::Level, keys::kLevelCount, log());
    activateEntry(Level, "Level", level, true);
    activateEntry(SKIP, "SKIP", level, true);
    // The train is hidden in the first level only.
    setActive(Train, level != 0);
    activateEntry(Tractors, "Tractors", chosenTractor(), true);
    // Must follow the tractor's activation, because the harvest level switches the garage tractors
    // off again.
    applyLevelRow(level);
    AdRequest::showBanner(log(), 0);
    AdRequest::showBanner(log(), 1);
}

int LevelHandler::chosenTractor() {
    const int tractor = storedIndex(prefs(), keys::Tractor, kGarageTractors, log());
    // Tractor 0 has no ownership key, so it is available to every player and serves as the
    // fallback.
    if (tractor == 0) {
        return 0;
    }
    // The garage stores the tractor on display even when it is locked.
    const IntKey ownership = tractor == 1 ? keys::Truck1 : keys::Truck2;
    // Just the value 1 counts as owned. A stored 2 with "Truck2" at 0 logs the warning and gives
    // tractor 0; the stored choice itself is not changed.
    if (read(prefs(), ownership) != 1) {
        log().warning("Stored \"Tractor\" " + std::to_string(tractor) + " is not owned; driving tractor 0");
        return 0;
    }
    return tractor;
}

void LevelHandler::applyLevelRow(int level) {
    // Camera distance per level index; 0 keeps the camera's designed value.
    constexpr float kDistance[keys::kLevelCount] = {7, 7.5f, 7, 9, 0, 12, 0, 9, 10, 7};
    // Level index 3 sets the distance to 9, while index 4 has 0 and is skipped.
    if (kDistance[level] > 0) {
        setCameraDistance(kDistance[level]);
    }
    if (level == 5) {
        ActivateAllSeeders();
    } else if (level == 7) {
        ActivateAllSprayers();
    } else if (level == kHarvestLevel) {
        // Whichever garage tractor start switched on, all three go off, so that the harvest
        // vehicle replaces it.
        for (int i = 0; i < kGarageTractors; ++i) {
            activateEntry(Tractors, "Tractors", i, false);
        }
        activateEntry(Tractors, "Tractors", kHarvestVehicle, true);
    }
}

void LevelHandler::setCameraDistance(float distance) {
    platform::VehicleCamera* camera =
        rccCamera ? rccCamera->getComponentInChildren<platform::VehicleCamera>(true) : nullptr;
    if (!camera) {
        log().warning("LevelHandler: no vehicle camera on rccCamera; camera distance not set");
        return;
    }
    camera->distance = distance;
}

void LevelHandler::activateEntry(const std::vector<platform::SceneObject*>& list, const char* listName,
                                 int index, bool active) {
    // A list shorter than the level count ends here with an error in the log instead of a read
    // past its end.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        log().error(std::string("LevelHandler: ") + listName + " has no entry " + std::to_string(index));
        return;
    }
    setActive(list[static_cast<size_t>(index)], active);
}

void LevelHandler::ActivateAllSeeders() {
    for (platform::SceneObject* object : seeder) {
        setActive(object, true);
    }
}

void LevelHandler::ActivateAllSprayers() {
    for (platform::SceneObject* object : SprayMachine) {
        setActive(object, true);
    }
}

} // namespace fw
