#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// Sets up the level chosen in the menu when the gameplay scene starts: its
// root and skip control, the chosen tractor, the train, the level's seeders or
// sprayers and the vehicle camera's distance, then asks for the two banners.
class LevelHandler : public Behaviour {
public:
    LevelHandler();

    std::vector<SceneObject*> Level;
    std::vector<SceneObject*> SKIP;
    std::vector<SceneObject*> Tractors;
    SceneObject* rccCamera = nullptr;
    std::vector<SceneObject*> seeder;
    SceneObject* Train = nullptr;
    std::vector<SceneObject*> SprayMachine;

    void start() override;

    void ActivateAllSeeders();
    void ActivateAllSprayers();

private:
    // The tractor to drive: the stored garage choice when the player owns it, else tractor 0.
    int chosenTractor();
    void applyLevelRow(int level);
    void setCameraDistance(float distance);
    void activateEntry(const std::vector<SceneObject*>& list, const char* listName, int index, bool active);
};

} // namespace fw
