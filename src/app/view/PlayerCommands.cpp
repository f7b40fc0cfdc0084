/*
 * Carries out player commands by finding the live button, horn or ad and working it through its
 * own press or pointer events. Scene objects are looked up at the call; only handles to the held
 * horn and the last driven vehicle outlast it. changeVehicle updates the state it compares
 * against, so a switch of vehicle is reported by one call and not by the next.
 */
#include "app/view/PlayerCommands.h"

#include "app/view/SceneQueries.h"
#include "farming/Horn.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"

namespace fw::view {

namespace {

// The horn is a held button: it hears the pointer going down and up on it.
platform::PointerEvents* hornEvents(platform::Engine& engine, Horn& horn) {
    auto* events = horn.object().getComponent<platform::PointerEvents>();
    if (!events) {
        engine.log().warning("the horn button has no pointer events");
    }
    return events;
}

} // namespace

PlayerCommands::PlayerCommands(platform::Engine& engine, KeptReadings& kept,
                               platform::ads::AdsNetwork* network, Dialogs& dialogs)
    : m_engine(engine), m_kept(kept), m_network(network), m_dialogs(dialogs) {}

bool PlayerCommands::pauseOrResume() {
    platform::Button* found = buttonBoundTo(m_engine, "resume", "pause");
    if (!found) {
        return false;
    }
    found->press();
    return true;
}

void PlayerCommands::pressHorn() {
    if (hornHeld()) {
        return;
    }
    Horn* horn = m_engine.findObjectOfType<Horn>();
    if (!horn) {
        return;
    }
    if (platform::PointerEvents* events = hornEvents(m_engine, *horn)) {
        // Set only once the horn is known to have pointer events: otherwise hornHeld would report
        // a press that was never dispatched.
        m_horn = platform::Handle<Horn>(*horn);
        events->dispatch(platform::PointerEventType::PointerDown);
    }
}

void PlayerCommands::releaseHorn() {
    Horn* horn = m_horn.get();
    // Cleared whatever the lookup gave, so a second release sends no second PointerUp.
    m_horn = {};
    if (platform::PointerEvents* events = horn ? hornEvents(m_engine, *horn) : nullptr) {
        events->dispatch(platform::PointerEventType::PointerUp);
    }
}

bool PlayerCommands::closeAd() {
    if (!m_network) {
        return false;
    }
    std::optional<platform::ads::ShowingAd> ad = m_network->showingAd();
    return ad && ad->closable && m_network->closeShowingAd();
}

bool PlayerCommands::makeConfirmedPurchase(const Choice& purchase) {
    for (Choice& choice : readUi(m_engine, m_kept).choices) {
        // The press that runs is the freshly read choice's, matched by identity, not the one
        // carried in `purchase`.
        if (choice.identity == purchase.identity && choice.press) {
            choice.press();
            return true;
        }
    }
    return false;
}

PlayerCommands::Driven PlayerCommands::changeVehicle() {
    Driven driven;
    // Returning before m_lastVehicle is touched means that closing a dialog over the same vehicle
    // does not count as a change.
    if (m_dialogs.overlay() != Dialogs::Overlay::None) {
        return driven;
    }
    driven.vehicle = drivenVehicle(m_engine);
    if (driven.vehicle && driven.vehicle != m_lastVehicle.get()) {
        // Still false for the first vehicle, as m_droveBefore is set only afterwards.
        driven.changed = m_droveBefore;
        m_droveBefore = true;
        m_lastVehicle = platform::Handle<platform::VehicleController>(*driven.vehicle);
    }
    return driven;
}

} // namespace fw::view
