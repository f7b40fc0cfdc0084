/*
 * Takes the pressed index through the CountryBtn operation, keeps it unchanged in SelectedItem and
 * lets showOnly apply it to SelectedPngs.
 */
#include "menu/CountrySelection.h"

#include "menu/MenuObjects.h"

namespace fw {

CountrySelection::CountrySelection() : platform::Behaviour("CountrySelection") {
    operation("CountryBtn", &CountrySelection::CountryBtn);
}

void CountrySelection::CountryBtn(int Selectedindex) {
    SelectedItem = Selectedindex;
    showOnly(SelectedPngs, Selectedindex, log(), "CountrySelection.SelectedPngs");
}

} // namespace fw
