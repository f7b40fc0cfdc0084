/*
 * Drives the autopilot through a small physics scene, frame by frame, and judges it by its
 * effects: markers that hide, cells of a field driven over, buttons pressed and events reported.
 * The fixture builds the scene and one vehicle; each test adds the markers, fields or panels it
 * needs and then runs the loop that lets the autopilot act before each engine frame. Presses are
 * seen either through click listeners that write to a test's own list or through the autopilot's
 * event log, which taking empties. Tests about pages alone switch the vehicle off, so that driving
 * plays no part in them.
 */
#include "app/Autopilot.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fw {
namespace {

// A marker hides itself when a vehicle drives into it, as a task step would.
class HideOnArrival : public platform::Behaviour {
public:
    HideOnArrival() : platform::Behaviour("HideOnArrival") {}
    // The collider is not looked at: whatever enters the trigger hides the marker, and the hidden
    // state is what the driving test waits for.
    void onTriggerEnter(platform::Collider&) override { object().setActive(false); }
};

// A small world the autopilot can see: a vehicle on open ground, markers,
// fields with a progress slider, and panels of buttons.
class AutopilotWorld : public ::testing::Test {
protected:
    // The two references below are initialised from this member, so it has to stay declared before
    // them.
    test::TestEngine world{test::Physics::With};
    platform::Engine& engine = world.engine;
    platform::Scene& scene = engine.scenes().activeScene();
    Autopilot autopilot;
    platform::SceneObject* vehicle = nullptr;

    AutopilotWorld() {
        vehicle = &scene.createObject("Tractor");
        vehicle->setTag("Tractor");
        vehicle->addComponent<platform::Rigidbody>();
        // The box is centred one metre up and two metres high, so it spans heights 0 to 2 and
        // rests on the ground. The last argument is false for a solid body; a marker passes true
        // to be a trigger, which its arrival callback needs.
        vehicle->addComponent<platform::BoxCollider>(platform::Vec3{0, 1, 0}, platform::Vec3{2, 2, 4}, false);
        vehicle->addComponent<platform::VehicleController>();
    }

    platform::SceneObject& marker(platform::Vec3 at) {
        platform::SceneObject& m = scene.createObject("Marker");
        m.setPosition(at);
        m.addComponent<platform::Renderer>().mesh = "marker";
        m.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{3, 2, 3}, true);
        m.addComponent<HideOnArrival>();
        return m;
    }

    // The object is named after its label, so "Level 2" in a panel is found by the path
    // "LevelSelectionPanel/Level 2Button". The listener copies the label but holds only a pointer
    // to the list, so the list must live as long as the button can be pressed.
    platform::Button& button(const std::string& label, platform::SceneObject& parent,
                             std::vector<std::string>* presses = nullptr) {
        platform::SceneObject& o = scene.createObject(label + "Button", &parent);
        scene.createObject("Label", &o).addComponent<platform::Text>(label);
        platform::Button& b = o.addComponent<platform::Button>();
        if (presses) {
            b.onClick.addListener([presses, label] { presses->push_back(label); });
        }
        return b;
    }

    // Frames with the autopilot at the controls until `done` or `seconds` pass.
    template <class Done>
    bool playUntil(double seconds, Done done) {
        for (int i = 0, n = world.framesIn(seconds); i < n; ++i) {
            // Acting comes before the frame, so the inputs or presses chosen here are in place
            // when that frame runs. The condition is tested after each frame, never before the
            // first, and running out of frames returns false.
            autopilot.act(engine, nullptr);
            world.frame();
            if (done()) {
                return true;
            }
        }
        return false;
    }
    void play(double seconds) {
        // The condition never holds, so the whole time is played.
        playUntil(seconds, [] { return false; });
    }
};

TEST_F(AutopilotWorld, DrivesIntoMarkersAheadBehindAndInsideItsTurningCircle) {
    const std::pair<const char*, platform::Vec3> places[] = {
        {"ahead", {0, 0, 30}},
        {"behind", {0, 0, -20}},
        {"close beside", {3, 0, 1}},
        {"far off diagonally", {-45, 0, 40}},
    };
    for (const auto& [where, at] : places) {
        SCOPED_TRACE(where);
        // From rest at the origin, facing +Z.
        vehicle->setPosition({});
        vehicle->setRotation(platform::Quat());
        // One vehicle serves all four places, so the steering and throttle left from the last
        // approach are cleared before the next; otherwise a run would start with them still
        // applied.
        vehicle->getComponent<platform::VehicleController>()->clearInputs();
        platform::SceneObject& m = marker(at);
        EXPECT_TRUE(playUntil(60.0, [&] { return !m.activeSelf(); }));
        // The marker hides during a frame, after the autopilot has acted. These few extra frames
        // let it act again and see the marker gone before its events are read.
        play(0.1);
        auto events = autopilot.takeEvents();
        // Taking the events empties the log, so the count starts afresh for each place and must be
        // exactly one, not a running total.
        EXPECT_EQ(std::count(events.begin(), events.end(), "reached Marker"), 1);
    }
}

TEST_F(AutopilotWorld, WorksAFieldInPassesUntilItsSliderIsFullThenStops) {
    platform::SceneObject& field = scene.createObject("Field");
    field.setPosition({0, 0, 30});
    field.addComponent<platform::Renderer>().mesh = "field";
    // Centred at z = 30 and 20 by 30 metres in size, the field spans x from -10 to 10 and z from
    // 15 to 45, the same bounds the counting loops below use.
    field.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{20, 0.2f, 30}, true);
    platform::Slider& progress = scene.createObject("ProgressSlider").addComponent<platform::Slider>();

    // One-metre cells of the field that the vehicle's two-metre body passed over.
    std::set<std::pair<int, int>> covered;
    auto cover = [&] {
        const platform::Vec3 p = vehicle->position();
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                // Marks the cell under the vehicle and its eight neighbours: at x = 2.4, z = 20.7
                // that is columns 1 to 3 and rows 19 to 21. Rounding down matters left of zero,
                // where a plain cast would put -0.5 in cell 0 instead of -1.
                covered.insert(
                    {static_cast<int>(std::floor(p.x)) + dx, static_cast<int>(std::floor(p.z)) + dz});
            }
        }
        return false;
    };
    // The callback always returns false, so the vehicle works for the full 300 seconds and covers
    // cells on the way. Cells outside the field are recorded too, but are not counted below.
    playUntil(300.0, cover);
    int inside = 0;
    int passed = 0;
    for (int x = -10; x < 10; ++x) {
        for (int z = 15; z < 45; ++z) {
            ++inside;
            passed += covered.count({x, z}) ? 1 : 0;
        }
    }
    // There are 20 x 30 = 600 cells, so at least 570 must have been passed over.
    EXPECT_GE(passed, inside * 95 / 100) << passed << " of " << inside << " cells";

    progress.setValue(1.0f);
    play(5.0);
    EXPECT_NEAR(vehicle->getComponent<platform::VehicleController>()->speed(), 0.0f, 0.01f);
}

TEST_F(AutopilotWorld, PressesWhatLiesOnTopAndMovesOnLikeAPlayer) {
    vehicle->setActive(false);
    std::vector<std::string> presses;
    platform::SceneObject& levels = scene.createObject("LevelSelectionPanel");
    button("Back", levels, &presses);
    button("Level 1", levels, &presses);
    button("Level 2", levels, &presses);
    // Level 3 cannot be pressed, which leaves Level 2 as the furthest level open; the expected
    // list has it chosen over Back and Level 1.
    button("Level 3", levels, &presses).interactable = false;
    platform::SceneObject& weather = scene.createObject("WeatherSelectionPanel");
    weather.setActive(false);
    button("Night: Watch Ad", weather, &presses);
    // The new panel has no buttons, and the expected list ends with Day: once it is up, the
    // weather page must not be pressed again.
    button("Day", weather, &presses).onClick.addListener([&] { scene.createObject("LoadingPanel"); });
    scene.find("LevelSelectionPanel/Level 2Button")
        ->getComponent<platform::Button>()
        ->onClick.addListener([&] { weather.setActive(true); });

    // A moment to read the page before the first press.
    play(Autopilot::kReactionSeconds - 0.1);
    EXPECT_TRUE(presses.empty());
    play(10.0);
    EXPECT_EQ(presses, (std::vector<std::string>{"Level 2", "Day"}));
}

// Like a player, the autopilot takes one rewarded unlock a game, first of all
// on the page that offers it, and never a coin gift.
TEST_F(AutopilotWorld, TakesOneRewardedUnlockAGameAndLeavesCoinGiftsAlone) {
    vehicle->setActive(false);
    std::vector<std::string> presses;
    platform::SceneObject& firstVisit = scene.createObject("WeatherSelectionPanel");
    button("+1000 Coins: Watch Ad", firstVisit, &presses);
    button("Unlock Night: Watch Ad", firstVisit, &presses);
    // Both pages carry the same name, as if one page were visited twice in a game. The second
    // offers its own unlock, which must be passed over because the first visit already took one.
    platform::SceneObject& secondVisit = scene.createObject("WeatherSelectionPanel");
    secondVisit.setActive(false);
    button("Day", firstVisit, &presses).onClick.addListener([&] {
        firstVisit.setActive(false);
        secondVisit.setActive(true);
    });
    button("Unlock Rain: Watch Ad", secondVisit, &presses);
    button("Day", secondVisit, &presses);
    play(10.0);
    EXPECT_EQ(presses, (std::vector<std::string>{"Unlock Night: Watch Ad", "Day", "Day"}));
}

TEST_F(AutopilotWorld, PressesAPromptThatAppearsAfterTheHandOverButNotTheHudsOwnButtons) {
    std::vector<std::string> presses;
    platform::SceneObject& hud = scene.createObject("Canvas");
    button("Horn", hud, &presses);
    button("Gears", hud, &presses);
    // Horn and Gears are there from the first look, with the vehicle at hand; only a button that
    // appears later counts as a prompt.
    play(2.0);
    EXPECT_TRUE(presses.empty());
    button("Start Watering", hud, &presses);
    play(2.0);
    EXPECT_EQ(presses, (std::vector<std::string>{"Start Watering"}));
}

// A label is read as it stands at each chance to press: its text rewritten in
// place, or another text below the button shown, changes what it is taken for.
TEST_F(AutopilotWorld, ReadsEachLabelAsItStandsNow) {
    vehicle->setActive(false);
    platform::SceneObject& result = scene.createObject("ResultPanel");
    button("Skip", result);
    platform::Text& caption = *scene.find("ResultPanel/SkipButton/Label")->getComponent<platform::Text>();
    platform::Button& later = button("Continue", result);
    platform::SceneObject& hint = *scene.find("ResultPanel/ContinueButton/Label");
    hint.setActive(false);
    // This text stands after the hidden hint, so the button reads "Music" for now. Once the hint
    // is shown it comes first and the button reads "Continue".
    scene.createObject("Other", &later.object()).addComponent<platform::Text>("Music");
    auto presses = [&] {
        std::vector<std::string> pressed;
        for (std::string& event : autopilot.takeEvents()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Other events are dropped, and each call reports only presses since the last
            // one.
            if (event.rfind("pressed", 0) == 0) {
                pressed.push_back(std::move(event));
            }
        }
        return pressed;
    };

    play(2.0);
    EXPECT_TRUE(presses().empty()) << "\"Skip\" and \"Music\" are left alone";
    caption.text = "Next";
    play(1.0);
    EXPECT_EQ(presses(), (std::vector<std::string>{"pressed \"Next\""}));
    hint.setActive(true);
    play(1.0);
    EXPECT_EQ(presses(), (std::vector<std::string>{"pressed \"Continue\""}));
    play(2.0);
    EXPECT_TRUE(presses().empty()) << "a button pressed is not pressed again while it stays";
}

} // namespace
} // namespace fw
