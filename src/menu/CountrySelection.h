#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// The profile page's country row: highlights the country pressed last.
class CountrySelection : public Behaviour {
public:
    CountrySelection();

    std::vector<SceneObject*> SelectedPngs;
    int SelectedItem = 0;

    void CountryBtn(int Selectedindex);
};

} // namespace fw
