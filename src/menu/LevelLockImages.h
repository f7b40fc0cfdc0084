#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// A simpler lock display that keeps its own unlocked count per mode.
class LevelLockImages : public Behaviour {
public:
    LevelLockImages() : Behaviour("LevelLockImages") {}

    std::vector<SceneObject*> LockImage;
    std::vector<SceneObject*> LevelBtns; // each carries a button; its first child is a highlight
    int a = 0;                           // the unlocked count read on creation

    void awake() override;

private:
    void unlock(int a);
};

} // namespace fw
