#pragma once

#include "app/view/Dialogs.h"
#include "platform/engine/Handle.h"

namespace fw {
class Horn;
namespace platform {
class Engine;
class VehicleController;
} // namespace platform
namespace platform::ads {
class AdsNetwork;
}
} // namespace fw

namespace fw::view {

class KeptReadings;

// What the player asks of the game, one operation a command, the same from
// every front end: a face maps its keys, mouse or touches to these and draws.
// Nothing here is held across frames as a pointer into a scene: the horn being
// held and the last driven vehicle are handles, stale once their scene unloads.
class PlayerCommands {
public:
    // `kept`: the front end's readings, for the screen read before a purchase.
    PlayerCommands(platform::Engine& engine, KeptReadings& kept, platform::ads::AdsNetwork* network,
                   Dialogs& dialogs);

    // Pause in a level, resume when paused: the resume button is looked for
    // first, as the pause button stays on screen under the pause panel.
    // False when the screen has neither.
    bool pauseOrResume();

    // The horn sounds from a press to its release. A press while it sounds does
    // nothing more; a release after its scene went (a restart) does nothing.
    void pressHorn();
    void releaseHorn();
    bool hornHeld() const { return m_horn.get() != nullptr; }

    // Closes the full-screen ad on screen once it may be closed; false else
    // (none up, or its close delay is still running).
    bool closeAd();

    // The quit question: asked, answered yes (the program ends), or no.
    void askToQuit() { m_dialogs.askToQuit(); }
    void confirmQuit() { m_dialogs.confirmQuit(); }
    void keepPlaying() { m_dialogs.keepPlaying(); }

    // A purchase the player said yes to is made only if its button is still on
    // screen, as it was when asked. True when it was pressed.
    bool makeConfirmedPurchase(const Choice& purchase);

    // The vehicle the player drives this frame (none while a dialog or an ad
    // covers the game), and whether it is another one than last frame's: a
    // change of vehicle (the next level, another tractor) starts with the
    // controls let go. The first vehicle driven is no change.
    struct Driven {
        platform::VehicleController* vehicle = nullptr;
        bool changed = false;
    };
    Driven changeVehicle();

private:
    platform::Engine& m_engine;
    KeptReadings& m_kept;
    platform::ads::AdsNetwork* m_network;
    Dialogs& m_dialogs;
    platform::Handle<Horn> m_horn;
    platform::Handle<platform::VehicleController> m_lastVehicle;
    bool m_droveBefore = false;
};

} // namespace fw::view
