/*
 * Checks what a front end can do for the player: pause, horn, quit question, vehicle change,
 * confirmed purchase and closing an ad. The first fixture builds a level whose buttons and horn
 * are bound by operation name, gives commands, and reads their effect from the recorded calls, the
 * horn's sound object or the dialogs. Loading scene 0 again runs the same builder, which points
 * the fixture's members at the new objects, so a test can set what was held before a restart
 * against what stands after it. The second fixture adds an ad network whose clock the test moves
 * by hand.
 */
#include "app/view/PlayerCommands.h"

#include "app/view/KeptReadings.h"
#include "farming/Horn.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/FullScreenAd.h"
#include "platform/engine/Engine.h"
#include "platform/render/Render.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace fw::view {
namespace {

using test::kFrame;

// Moves a pause flag as the gameplay manager does, bound by name to the HUD's buttons.
struct PauseControl : platform::Behaviour {
    // The operations called, in order. Nothing here shows or hides the pause panel, so a test that
    // needs it up switches it itself.
    std::vector<std::string> heard;
    PauseControl() : Behaviour("PauseControl") {
        // These names are what build() binds the buttons to, so the strings must match on both
        // sides.
        operation("pause", &PauseControl::pause);
        operation("resume", &PauseControl::resume);
    }
    void pause() { heard.push_back("pause"); }
    void resume() { heard.push_back("resume"); }
};

// A level's HUD as the designer wires it: a pause button, a pause panel with a
// resume button over it, a horn button, and a followed tractor. Scene 0 loads
// again for a restart, as the pause panel's Restart does.
class PlayerCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().registerScene(0, "Level", [this](platform::Scene& scene) { build(scene); });
        engine.scenes().loadScene(0);
        engine.frame(kFrame);
    }

    // Runs on every load of scene 0 and overwrites the raw pointers below. A pointer or reference
    // a test took before a restart still means the old scene's object and must not be followed
    // afterwards.
    void build(platform::Scene& scene) {
        platform::SceneObject& hud = scene.createObject("Hud");
        pauseControl = &hud.addComponent<PauseControl>();
        platform::SceneObject& pause = scene.createObject("PauseButton", &hud);
        pause.addComponent<platform::Button>().onClick.bind(*pauseControl, "pause");
        pausePanel = &scene.createObject("PausePanel");
        platform::SceneObject& resume = scene.createObject("ResumeButton", pausePanel);
        resume.addComponent<platform::Button>().onClick.bind(*pauseControl, "resume");
        // Hidden at the start, so the first pauseOrResume() finds only the pause button.
        pausePanel->setActive(false);

        platform::SceneObject& button = scene.createObject("Horn");
        horn = &button.addComponent<Horn>();
        auto& events = button.addComponent<platform::PointerEvents>();
        events.addEntry(platform::PointerEventType::PointerDown).bind(*horn, "OnPointerDown");
        events.addEntry(platform::PointerEventType::PointerUp).bind(*horn, "OnPointerUp");
        hornSound = &scene.createObject("HornSound", &button);
        hornSound->setActive(false);
        horn->_hornsound = hornSound;

        tractor = &addVehicle(scene, "Tractor");
        platform::SceneObject& camera = scene.createObject("Camera");
        camera.setTag("MainCamera");
        camera.addComponent<platform::Camera>();
        // The camera's target is what makes a vehicle the driven one; the vehicle test moves it to
        // change vehicles.
        camera.addComponent<platform::VehicleCamera>().target = &tractor->object();
    }

    static platform::VehicleController& addVehicle(platform::Scene& scene, const std::string& name) {
        platform::SceneObject& body = scene.createObject(name);
        body.addComponent<platform::Renderer>().mesh = "tractor";
        return body.addComponent<platform::VehicleController>();
    }

    void restart() {
        engine.scenes().loadScene(0);
        engine.frame(kFrame);
    }

    // The order of these members matters: engine refers into world, and commands is built from
    // engine, readings and dialogs, so each must be declared before what uses it.
    test::TestEngine world{test::Physics::Without};
    platform::Engine& engine = world.engine;
    Dialogs dialogs{nullptr, true, [](Choice) {}};
    KeptReadings readings;
    PlayerCommands commands{engine, readings, nullptr, dialogs};
    PauseControl* pauseControl = nullptr;
    platform::SceneObject* pausePanel = nullptr;
    Horn* horn = nullptr;
    platform::SceneObject* hornSound = nullptr;
    platform::VehicleController* tractor = nullptr;
};

TEST_F(PlayerCommandsTest, PauseAndResumeAreOneCommandAndResumeWinsUnderThePausePanel) {
    EXPECT_TRUE(commands.pauseOrResume());
    pausePanel->setActive(true); // the pause button stays on screen beneath it
    EXPECT_TRUE(commands.pauseOrResume());
    EXPECT_EQ(pauseControl->heard, (std::vector<std::string>{"pause", "resume"}));

    // The pause button is a child of the HUD and goes off screen with it, which leaves neither
    // button to press.
    engine.scenes().activeScene().find("Hud")->setActive(false);
    pausePanel->setActive(false);
    EXPECT_FALSE(commands.pauseOrResume()) << "a page with neither button";
    EXPECT_EQ(pauseControl->heard.size(), 2u);
}

TEST_F(PlayerCommandsTest, TheHornSoundsFromPressToReleaseAndSurvivesARestartWhileHeld) {
    commands.pressHorn();
    EXPECT_TRUE(commands.hornHeld());
    EXPECT_TRUE(hornSound->activeSelf());
    // Presses are not counted: two presses and a single release leave the horn silent.
    commands.pressHorn(); // a key repeating
    commands.releaseHorn();
    EXPECT_FALSE(commands.hornHeld());
    EXPECT_FALSE(hornSound->activeSelf());

    // Horn, Pause, Restart, then let go: the held horn went with its scene.
    commands.pressHorn();
    commands.pauseOrResume();
    // From here hornSound is the new scene's object, which build() switched off. The release below
    // therefore must neither reach the old horn nor sound the new one.
    restart();
    EXPECT_FALSE(commands.hornHeld()) << "dropped at the scene's unload";
    commands.releaseHorn();
    EXPECT_FALSE(hornSound->activeSelf()) << "the new scene's horn is silent";
    commands.pressHorn();
    EXPECT_TRUE(hornSound->activeSelf()) << "a press finds the new horn";
}

TEST_F(PlayerCommandsTest, TheQuitQuestionIsAskedAndAnsweredBothWays) {
    commands.askToQuit();
    EXPECT_EQ(dialogs.overlay(), Dialogs::Overlay::Quit);
    commands.keepPlaying();
    EXPECT_EQ(dialogs.overlay(), Dialogs::Overlay::None);
    EXPECT_FALSE(dialogs.quitConfirmed());
    commands.askToQuit();
    commands.confirmQuit();
    EXPECT_TRUE(dialogs.quitConfirmed());
}

TEST_F(PlayerCommandsTest, AChangeOfVehicleIsSeenOnceAlsoAfterARestartAndNotUnderADialog) {
    // The first call has nothing to compare with, so it reports the tractor without a change and
    // sets what later calls are measured against.
    PlayerCommands::Driven first = commands.changeVehicle();
    EXPECT_EQ(first.vehicle, tractor);
    EXPECT_FALSE(first.changed) << "the first vehicle driven is no change";
    EXPECT_FALSE(commands.changeVehicle().changed);

    platform::VehicleController& harvester = addVehicle(engine.scenes().activeScene(), "Harvester");
    // Only the target moves, with no scene load, so the change must be noticed from the camera
    // alone.
    platform::Camera::main(engine)->object().getComponent<platform::VehicleCamera>()->target =
        &harvester.object();
    PlayerCommands::Driven next = commands.changeVehicle();
    EXPECT_EQ(next.vehicle, &harvester);
    EXPECT_TRUE(next.changed);
    EXPECT_FALSE(commands.changeVehicle().changed);

    restart();
    // The harvester was the last vehicle seen and went with the old scene; the rebuilt camera
    // follows the new tractor.
    EXPECT_TRUE(commands.changeVehicle().changed) << "the restarted level's tractor is another one";
    commands.askToQuit();
    EXPECT_EQ(commands.changeVehicle().vehicle, nullptr) << "nobody drives under the quit question";
}

TEST_F(PlayerCommandsTest, AConfirmedPurchaseIsMadeOnlyWhileItsButtonIsOnScreen) {
    int bought = 0;
    platform::SceneObject& panel = engine.scenes().activeScene().createObject("GaragePanel");
    platform::SceneObject& buy = engine.scenes().activeScene().createObject("BuyButton", &panel);
    buy.addComponent<platform::Button>().onClick.addListener([&] { ++bought; });
    std::vector<Choice> choices = readUi(engine, readings).choices;
    ASSERT_FALSE(choices.empty());
    // A copy, as a front end would hold while it asks the player to confirm. That bought ends at 1
    // also shows that the front choice is the buy button and not one of the HUD's.
    Choice asked = choices.front();
    EXPECT_TRUE(commands.makeConfirmedPurchase(asked));
    buy.setActive(false);
    EXPECT_FALSE(commands.makeConfirmedPurchase(asked));
    // Still 1: the refused call returned false and did not run the listener either.
    EXPECT_EQ(bought, 1);
}

TEST_F(PlayerCommandsTest, AKeptChoiceOfAnUnloadedSceneIsANoOp) {
    // Read before the restart, so each press belongs to a button of the scene about to be
    // unloaded.
    std::vector<Choice> kept = readUi(engine, readings).choices;
    ASSERT_FALSE(kept.empty());
    restart();
    for (Choice& choice : kept) {
        // A choice may carry no action, and calling an empty std::function throws.
        if (choice.press) {
            choice.press(); // under the sanitizers: reaches nothing freed
        }
    }
    // pauseControl was set anew by the restart, so this looks at the new scene's record, which
    // starts empty.
    EXPECT_TRUE(pauseControl->heard.empty()) << "the new scene's buttons were not pressed";
}

// An ad that may not be closed yet stays, and is not even asked to close.
class PlayerCommandsAdTest : public ::testing::Test {
protected:
    PlayerCommandsAdTest() { std::filesystem::remove_all(folder); }
    ~PlayerCommandsAdTest() override {
        // The network goes before the folder it was given, so that it is not alive while its files
        // are removed.
        network.reset();
        std::filesystem::remove_all(folder);
    }
    // Moves the network's clock on in steps of at most 10 ms, the last one cut short to land
    // exactly on the end: run(0.025) updates at 10, 20 and 25 ms. The loop ends only because
    // update() advances nowUs().
    void run(double seconds) {
        int64_t until = network->nowUs() + static_cast<int64_t>(seconds * 1e6);
        while (network->nowUs() < until) {
            network->update(std::min(network->nowUs() + 10'000, until));
        }
    }

    // The process id keeps test processes running at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fw-commands-ad-" + std::to_string(::getpid()));
    std::unique_ptr<platform::ads::AdsNetwork> network =
        std::make_unique<platform::ads::AdsNetwork>(folder, 7);
    test::TestEngine world;
    Dialogs dialogs{network.get(), true, [](Choice) {}};
    KeptReadings readings;
    PlayerCommands commands{world.engine, readings, network.get(), dialogs};
};

TEST_F(PlayerCommandsAdTest, AnAdClosesOnlyOnceItsCloseDelayHasRun) {
    EXPECT_FALSE(commands.closeAd()) << "no ad up";
    network->settings().interstitial.closeDelaySeconds = 5;
    std::shared_ptr<platform::ads::InterstitialAd> ad;
    platform::ads::InterstitialAd::load(*network, "ca-app-pub-3940256099942544/1033173712",
                                        platform::ads::AdRequest{},
                                        [&](std::shared_ptr<platform::ads::InterstitialAd> loaded,
                                            std::optional<platform::ads::LoadAdError>) { ad = loaded; });
    // Gives the load time to finish and hand over the ad through the callback.
    run(1);
    ASSERT_TRUE(ad);
    ad->show();
    run(1);
    EXPECT_FALSE(commands.closeAd());
    EXPECT_TRUE(network->showingAd());
    EXPECT_EQ(network->callLog().count("close refused"), 0u) << "a key held down floods nothing";
    // With the second already run since show(), the ad has been up for 5.5 s, past its delay of 5
    // s; at the first attempt it had been up for 1 s.
    run(4.5);
    EXPECT_TRUE(commands.closeAd());
    EXPECT_FALSE(network->showingAd());
}

} // namespace
} // namespace fw::view
