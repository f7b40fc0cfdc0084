#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The profile page's avatar row: highlights the avatar pressed last.
class AvatarSelection : public platform::Behaviour {
public:
    AvatarSelection();

    std::vector<platform::SceneObject*> SelectedPngs;
    int SelectedItem = 0;

    void ItemBtn(int Selectedindex);
};

} // namespace fw
