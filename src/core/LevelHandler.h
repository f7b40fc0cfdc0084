#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Sets up the level chosen in the menu when the gameplay scene starts: its
// root and skip control, the chosen tractor, the train, the level's seeders or
// sprayers and the vehicle camera's distance, then asks for the two banners.
class LevelHandler : public platform::Behaviour {
public:
    LevelHandler();

    std::vector<platform::SceneObject*> Level;
    std::vector<platform::SceneObject*> SKIP;
    std::vector<platform::SceneObject*> Tractors;
    platform::SceneObject* rccCamera = nullptr;
    std::vector<platform::SceneObject*> seeder;
    platform::SceneObject* Train = nullptr;
    std::vector<platform::SceneObject*> SprayMachine;

    void start() override;

    void ActivateAllSeeders();
    void ActivateAllSprayers();

private:
    // The tractor to drive: the stored garage choice when the player owns it, else tractor 0.
    int chosenTractor();
    void applyLevelRow(int level);
    void setCameraDistance(float distance);
    void activateEntry(const std::vector<platform::SceneObject*>& list, const char* listName, int index,
                       bool active);
};

} // namespace fw
