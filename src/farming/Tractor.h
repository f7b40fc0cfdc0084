/*
 * Holds the scene links and the steps by which a vehicle's trigger contacts turn into scene
 * changes. The engine enters through the two overrides, onEnable and onTriggerEnter; the public
 * steps can also be called from outside, while the private helpers are for the class's own use.
 * The steps share the object pointers and the IsGrowth flag as their state. The links are raw
 * pointers that start out null, so a step can meet one that was not set.
 */
#pragma once

#include "platform/engine/Behaviour.h"

#include <string>
#include <vector>

namespace fw {

namespace platform {
// Only pointers and references to SceneObject appear below, so this declaration is enough here;
// code that calls into one needs the full header.
class SceneObject;
} // namespace platform

// The task controller on every drivable vehicle: arrivals at tagged trigger
// zones become the task steps of the levels (stop, cut to a camera, place the
// vehicle, hand over to a start sequence, or schedule the level-complete
// panel). Only a vehicle tagged "Tractor" reacts to the zones.
class Tractor : public platform::Behaviour {
public:
    Tractor();

    platform::SceneObject* rccCamera = nullptr;
    platform::SceneObject* fade = nullptr;
    platform::SceneObject* GameCompleted = nullptr;
    platform::SceneObject* mobilecontrol = nullptr;
    platform::SceneObject* waypoint1 = nullptr;
    platform::SceneObject* waypoint2 = nullptr;
    platform::SceneObject* LevelOneCamera = nullptr;
    platform::SceneObject* Cltivator = nullptr;
    platform::SceneObject* CltivatorPickUp = nullptr;
    platform::SceneObject* startGameplay = nullptr;
    platform::SceneObject* Canvas = nullptr;
    platform::SceneObject* Camera = nullptr;
    platform::SceneObject* WaterTank = nullptr;
    platform::SceneObject* WaterTankPickUp = nullptr;
    platform::SceneObject* Level3TankCamera = nullptr;
    platform::SceneObject* waterTankUI = nullptr;
    platform::SceneObject* waterwaypoint2 = nullptr;
    platform::SceneObject* waterwaypoint6 = nullptr;
    platform::SceneObject* waterwaypoint7 = nullptr;
    platform::SceneObject* seeder = nullptr;
    platform::SceneObject* LevelFiveCamera = nullptr;
    platform::SceneObject* targetObject = nullptr;
    platform::SceneObject* seed = nullptr;
    platform::SceneObject* Ps = nullptr;
    platform::SceneObject* seedSlider = nullptr;
    platform::SceneObject* startGameplaySeeder = nullptr;
    // Separate from `seed` above: the two names differ only in case, so mixing them up still
    // compiles.
    platform::SceneObject* Seed = nullptr;
    platform::SceneObject* startGameplaySpray = nullptr;
    platform::SceneObject* Ps7 = nullptr;
    platform::SceneObject* SpraySlider = nullptr;
    platform::SceneObject* Spraywater = nullptr;
    platform::SceneObject* Spraymachine = nullptr;
    platform::SceneObject* Level7Camera = nullptr;
    platform::SceneObject* Trolly1 = nullptr;
    platform::SceneObject* Trolly2 = nullptr;
    platform::SceneObject* Target = nullptr;
    platform::SceneObject* HarvesterLevel10 = nullptr;
    platform::SceneObject* EndPointLevel10 = nullptr;
    platform::SceneObject* EndScenLevel10 = nullptr;
    platform::SceneObject* Harvester = nullptr;
    // Starts empty, and the pointers in it may be null. Destroying the list frees its storage but
    // not the objects, which the class does not own.
    std::vector<platform::SceneObject*> wheat;
    platform::SceneObject* wheatPs = nullptr;
    bool IsGrowth = false;
    platform::SceneObject* Seedslvl6 = nullptr;
    platform::SceneObject* TractorPositionlvlv4 = nullptr;

    void onEnable() override;
    void onTriggerEnter(platform::Collider& other) override;

    void delayLevelPick();
    void delayLevelTank();
    void delayWaterUI();
    void watering();
    void delayLevelPickSeeder();
    void seeding();
    void SeederStart();
    void delayLevelPickSpray();
    void Spray();
    void SprayStart();
    void dewait();
    void wait();
    void www();
    void delayLevelPickRemuse();
    void GameComplete();
    void DeactivateAfterDelay(platform::SceneObject* target);

private:
    // The scene binds DeactivateAfterDelay by the target's path in the scene.
    void deactivateAfterDelayAt(std::string path);

    // The address of the object this behaviour sits on, so unlike the links above it needs no null
    // check. The method is const, yet the pointer it returns allows changes to the object.
    platform::SceneObject* vehicle() const { return &object(); }
    void stop();
    void placeAt(platform::SceneObject* pose, const char* poseName);
    void setRotation(float x, float y, float z);
    void setSeedBehavioursEnabled(bool enabled);
    // The zone is a reference, so the caller must have a real object in hand; the trolley is a
    // pointer, so a link that was not set can be passed in.
    void hitchTrolley(platform::SceneObject& zone, platform::SceneObject* trolley);
};

} // namespace fw
