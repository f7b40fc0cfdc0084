#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// A simpler lock display that keeps its own unlocked count per mode.
class LevelLockImages : public platform::Behaviour {
public:
    LevelLockImages() : platform::Behaviour("LevelLockImages") {}

    std::vector<platform::SceneObject*> LockImage;
    std::vector<platform::SceneObject*> LevelBtns; // each carries a button; its first child is a highlight
    int a = 0;                                     // the unlocked count read on creation

    void awake() override;

private:
    void unlock(int a);
};

} // namespace fw
