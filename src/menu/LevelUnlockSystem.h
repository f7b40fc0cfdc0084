#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class Animator;
class Button;
class SceneObject;

// The level list's locks: opens the levels below "UnlockedLevel" and
// highlights the newest one, each time the list is shown.
class LevelUnlockSystem : public Behaviour {
public:
    LevelUnlockSystem() : Behaviour("LevelUnlockSystem") {}

    std::vector<Button*> levelButtons;
    std::vector<SceneObject*> lockImages;
    std::vector<SceneObject*> selectedImages;
    std::vector<Animator*> animators;

    void onEnable() override;
};

} // namespace fw
