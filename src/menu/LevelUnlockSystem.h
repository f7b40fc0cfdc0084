#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class Animator;
class Button;
class SceneObject;
} // namespace platform

// The level list's locks: opens the levels below "UnlockedLevel" and
// highlights the newest one, each time the list is shown.
class LevelUnlockSystem : public platform::Behaviour {
public:
    LevelUnlockSystem() : platform::Behaviour("LevelUnlockSystem") {}

    std::vector<platform::Button*> levelButtons;
    std::vector<platform::SceneObject*> lockImages;
    std::vector<platform::SceneObject*> selectedImages;
    std::vector<platform::Animator*> animators;

    void onEnable() override;
};

} // namespace fw
