/*
 * Ends the market either way: update() stops the countdown once the delivery scene is active,
 * while CloseMarket() takes driving away and swaps the HUD for the closed panel.
 */
#include "scenes/gameplay/MarketDeadline.h"

#include "levels/Timer.h"
#include "platform/engine/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

namespace fw {

MarketDeadline::MarketDeadline() : platform::Behaviour("MarketDeadline") {
    operation("CloseMarket", &MarketDeadline::CloseMarket);
}

void MarketDeadline::update() {
    if (countdown && countdown->isRunning && delivered && delivered->activeInHierarchy()) {
        countdown->StopTimer();
    }
}

void MarketDeadline::CloseMarket() {
    // Had the countdown run out before update() could stop it, a delivery already on screen still
    // wins.
    if (delivered && delivered->activeInHierarchy()) {
        return;
    }
    for (platform::SceneObject* vehicle : vehicles) {
        if (auto* drive = vehicle ? vehicle->getComponent<platform::VehicleController>() : nullptr) {
            drive->clearInputs();
            drive->setEnabled(false);
        }
    }
    if (hud) {
        hud->setActive(false);
    }
    if (closedPanel) {
        closedPanel->setActive(true);
    }
}

} // namespace fw
