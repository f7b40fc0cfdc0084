/*
 * Stores the pressed index in SelectedItem as given, then hands it to showOnly together with the
 * list of highlight objects.
 */
#include "menu/AvatarSelection.h"

#include "menu/MenuObjects.h"

namespace fw {

AvatarSelection::AvatarSelection() : platform::Behaviour("AvatarSelection") {
    operation("ItemBtn", &AvatarSelection::ItemBtn);
}

void AvatarSelection::ItemBtn(int Selectedindex) {
    SelectedItem = Selectedindex;
    showOnly(SelectedPngs, Selectedindex, log(), "AvatarSelection.SelectedPngs");
}

} // namespace fw
