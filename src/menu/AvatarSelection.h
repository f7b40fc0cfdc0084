#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// The profile page's avatar row: highlights the avatar pressed last.
class AvatarSelection : public Behaviour {
public:
    AvatarSelection();

    std::vector<SceneObject*> SelectedPngs;
    int SelectedItem = 0;

    void ItemBtn(int Selectedindex);
};

} // namespace fw
