#pragma once

#include "platform/engine/Behaviour.h"

#include <string>
#include <vector>

namespace fw {

class SceneObject;

// The task controller on every drivable vehicle: arrivals at tagged trigger
// zones become the task steps of the levels (stop, cut to a camera, place the
// vehicle, hand over to a start sequence, or schedule the level-complete
// panel). Only a vehicle tagged "Tractor" reacts to the zones.
class Tractor : public Behaviour {
public:
    Tractor();

    SceneObject* rccCamera = nullptr;
    SceneObject* fade = nullptr;
    SceneObject* GameCompleted = nullptr;
    SceneObject* mobilecontrol = nullptr;
    SceneObject* waypoint1 = nullptr;
    SceneObject* waypoint2 = nullptr;
    SceneObject* LevelOneCamera = nullptr;
    SceneObject* Cltivator = nullptr;
    SceneObject* CltivatorPickUp = nullptr;
    SceneObject* startGameplay = nullptr;
    SceneObject* Canvas = nullptr;
    SceneObject* Camera = nullptr;
    SceneObject* WaterTank = nullptr;
    SceneObject* WaterTankPickUp = nullptr;
    SceneObject* Level3TankCamera = nullptr;
    SceneObject* waterTankUI = nullptr;
    SceneObject* waterwaypoint2 = nullptr;
    SceneObject* waterwaypoint6 = nullptr;
    SceneObject* waterwaypoint7 = nullptr;
    SceneObject* seeder = nullptr;
    SceneObject* LevelFiveCamera = nullptr;
    SceneObject* targetObject = nullptr;
    SceneObject* seed = nullptr;
    SceneObject* Ps = nullptr;
    SceneObject* seedSlider = nullptr;
    SceneObject* startGameplaySeeder = nullptr;
    SceneObject* Seed = nullptr;
    SceneObject* startGameplaySpray = nullptr;
    SceneObject* Ps7 = nullptr;
    SceneObject* SpraySlider = nullptr;
    SceneObject* Spraywater = nullptr;
    SceneObject* Spraymachine = nullptr;
    SceneObject* Level7Camera = nullptr;
    SceneObject* Trolly1 = nullptr;
    SceneObject* Trolly2 = nullptr;
    SceneObject* Target = nullptr;
    SceneObject* HarvesterLevel10 = nullptr;
    SceneObject* EndPointLevel10 = nullptr;
    SceneObject* EndScenLevel10 = nullptr;
    SceneObject* Harvester = nullptr;
    std::vector<SceneObject*> wheat;
    SceneObject* wheatPs = nullptr;
    bool IsGrowth = false;
    SceneObject* Seedslvl6 = nullptr;
    SceneObject* TractorPositionlvlv4 = nullptr;

    void onEnable() override;
    void onTriggerEnter(Collider& other) override;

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
    void DeactivateAfterDelay(SceneObject* target);

private:
    // The scene binds DeactivateAfterDelay by the target's path in the scene.
    void deactivateAfterDelayAt(std::string path);

    SceneObject* vehicle() const { return &object(); }
    void stop();
    void placeAt(SceneObject* pose, const char* poseName);
    void setRotation(float x, float y, float z);
    void setSeedBehavioursEnabled(bool enabled);
    void hitchTrolley(SceneObject& zone, SceneObject* trolley);
};

} // namespace fw
