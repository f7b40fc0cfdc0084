#pragma once

#include "app/Driver.h"
#include "app/FieldSweep.h"
#include "app/SceneView.h"
#include "app/SceneViewIndex.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fw {

namespace platform {
class Engine;
class Scene;
class Text;
} // namespace platform
namespace platform::ads {
class AdsNetwork;
}

// Plays the game from what the scenes show, through a player's inputs only:
// the vehicle controller's throttle, steering and brake, and button presses.
// Before each frame it answers the consent form, closes a full-screen ad once
// it has been watched, presses the button a player would press next (after a
// moment to read the screen; once a game, an unlock for a rewarded ad), drives to the active marker or task
// zone, and works a field in passes while its progress slider is not full. It knows no level by number: the
// scenes tell it what to do.
class Autopilot {
public:
    // Things a player would notice doing, in order; taken with takeEvents().
    std::vector<std::string> takeEvents();

    // Look at the scenes and set the inputs for the next frame.
    void act(platform::Engine& engine, platform::ads::AdsNetwork* network);

    // When false the autopilot presses no more buttons (the game is over for it)
    // but still drives and closes ads.
    void setPressing(bool pressing) { m_pressing = pressing; }

    // What the autopilot saw at its last look.
    const SceneView& view() const { return m_view; }

    // Seconds a button must be on screen before it is pressed, and between presses.
    static constexpr double kReactionSeconds = 0.4;
    static constexpr double kBetweenPresses = 0.6;

private:
    bool handleAds(platform::ads::AdsNetwork& network, double now);
    // Which engine, and how far its structure and activity stamps have come:
    // what is read from a scene's shape holds while they stand.
    struct SceneStamps {
        uint64_t engine = 0;
        uint64_t structure = 0;
        uint64_t activity = 0;
        bool operator==(const SceneStamps&) const = default;
    };
    // What a button's label tells the autopilot, read once for each text shown.
    struct LabelReading {
        bool read = false;
        std::string shown;
        std::string text;       // lowered
        bool unlock = false;    // an unlock for a rewarded ad
        bool leaveAlone = false;
        size_t forwardRank = 0; // where it stands among what moves on; past them if nowhere
        int number = -1;        // a numbered entry's number, or -1
    };
    // A button of the last look, as kept from look to look.
    struct SeenButton {
        platform::Button* button = nullptr;
        double firstSeen = 0;
        bool pressed = false; // pressed and still on screen: not pressed again
        const platform::SceneObject* panel = nullptr;
        const platform::Text* text = nullptr; // the text its label is read from, as of textStamps
        SceneStamps textStamps;
        LabelReading label;
    };
    static SceneStamps stampsOf(const platform::Engine& engine);
    void takeButtons(double now);
    const LabelReading& readLabel(SeenButton& seen, const SceneStamps& stamps);
    void pressButtons(const platform::Engine& engine, double now);
    void stackPanels();
    const platform::SceneObject* panelOf(const platform::Button& button) const;
    void drive(double now);
    platform::VehicleController* playerVehicle() const;
    bool touches(const platform::VehicleController& vehicle, const platform::Collider& zone) const;
    bool touchesNearly(const platform::VehicleController& vehicle, const platform::Collider& zone) const;
    void arrived(const platform::Collider& zone);
    void arrivedNear(const platform::VehicleController& vehicle);
    const platform::Collider* nearestTarget(const platform::VehicleController& vehicle) const;
    platform::Slider* unfinishedSlider() const;
    platform::BoxCollider* fieldNear(const platform::VehicleController& vehicle) const;
    void enterScene(platform::Scene& scene);
    // A new look is in m_view: it is to be taken in.
    void takeView();
    void event(std::string text) { m_events.push_back(std::move(text)); }

    SceneView m_view;
    SceneViewIndex m_viewIndex;
    const platform::Scene* m_scene = nullptr;
    int64_t m_framesSinceLook = 0;
    bool m_pressing = true;
    std::vector<std::string> m_events;

    // The one rewarded offer of a game: taken yet, and the label whose reward is still to come.
    bool m_offerTaken = false;
    std::string m_offerPending;

    // Buttons.
    std::vector<SeenButton> m_buttons;                  // those of the last look, in its order
    SceneStamps m_panelsOfButtons;                      // the shape their panels were found in
    std::vector<const platform::SceneObject*> m_panels; // active panels, in the order they came up
    std::set<const platform::Button*> m_hudButtons; // on screen when the player got control: the HUD's own
    bool m_handedOver = false;
    double m_lastPress = -1e9;
    // Whether the last look's panels and buttons are taken into the above yet.
    bool m_panelsTaken = false;
    bool m_buttonsTaken = false;

    // Driving.
    platform::VehicleController* m_driving = nullptr;
    std::set<const platform::Collider*> m_visited;
    std::vector<platform::Collider*> m_lastTargets; // the targets of the look before the last
    platform::Vec3 m_lastAt;                        // where the vehicle was when last driven
    const platform::Collider* m_goal = nullptr;
    float m_bestDistance = 0;
    platform::Vec3 m_sweepGoal; // the sweep's point last driven to
    double m_lastProgress = 0;
    double m_reverseUntil = -1;
    std::optional<FieldSweep> m_sweep;
    const platform::BoxCollider* m_sweptField = nullptr;
    const platform::Slider* m_workSlider = nullptr;
};

} // namespace fw
