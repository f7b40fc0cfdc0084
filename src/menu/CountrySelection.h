#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The profile page's country row: highlights the country pressed last.
class CountrySelection : public platform::Behaviour {
public:
    CountrySelection();

    std::vector<platform::SceneObject*> SelectedPngs;
    int SelectedItem = 0;

    void CountryBtn(int Selectedindex);
};

} // namespace fw
