/*
 * Builds small scenes by hand, steps an engine, and checks the model readUi makes of the widgets:
 * panels, HUD, objective and the choices open to the player. A scene is loaded and stepped one
 * frame before its first read. After that the tests change a widget and call readUi again with no
 * frame between, so the model has to follow the widgets as they stand at the call. Within a test,
 * the reads share one KeptReadings.
 */
#include "app/view/UiModel.h"

#include "app/view/KeptReadings.h"
#include "levels/SimpleHUD.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Widgets.h"
#include "support/Frame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fw::view {
namespace {

// A menu page and a HUD as a designer builds them, to read the way a player does.
class UiModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder captures this and fills coins and music, which stay null until it has run.
        engine.scenes().registerScene(0, "Menu", [this](platform::Scene& scene) { build(scene); });
        engine.scenes().loadScene(0);
        engine.frame(test::kFrame);
    }

    void build(platform::Scene& scene) {
        platform::SceneObject& page = scene.createObject("PrivacyPanel");
        scene.createObject("Title", &page).addComponent<platform::Text>("Your profile");
        // The padding and the bare number matter: the model must show "Coins: 5000", and the word
        // Coins stands only in the object's name.
        coins = &scene.createObject("Coins", &page).addComponent<platform::Text>("  5000");
        for (const char* name : {"Avatar 1", "Avatar 2"}) {
            platform::SceneObject& option = scene.createObject(name, &page);
            option.addComponent<platform::Button>();
            option.addComponent<platform::Text>(name);
            platform::SceneObject& frame = scene.createObject("Selected", &option);
            frame.addComponent<platform::Image>().sprite = "frame_selected";
            // Both options own a Selected frame and only Avatar 2's is active, so having the child
            // is not enough to count as chosen. The string_view compares characters, where two
            // plain char pointers would compare addresses.
            frame.setActive(std::string_view(name) == "Avatar 2");
        }
        // The price sits beside the button, not under it, yet the question "Buy for 5000$?" needs
        // both texts.
        platform::SceneObject& price = scene.createObject("PriceTag", &page);
        scene.createObject("Price", &price).addComponent<platform::Text>("5000$");
        platform::SceneObject& buy = scene.createObject("BuyButton", &page);
        buy.addComponent<platform::Button>().onClick.addListener([this] { ++bought; });
        buy.addComponent<platform::Text>("Buy");

        // This differs from the slider's expected label, "Music Volume", by one capital, which
        // lets a test tell which of the two lines was kept.
        scene.createObject("MusicVolumeTitle", &page).addComponent<platform::Text>("Music volume");
        platform::SceneObject& volume = scene.createObject("MusicVolumeSlider", &page);
        music = &volume.addComponent<platform::Slider>();
        music->setValueWithoutNotify(0.8f);
        music->onValueChanged.addListener([this](const platform::OpArg&) { ++volumeChanges; });

        // With no parent, this slider lies outside the page and is expected in the HUD. Unlike the
        // music slider it has no listener, and it must not become a choice.
        platform::SceneObject& coverage = scene.createObject("CoverageSlider");
        coverage.addComponent<platform::Slider>().setValueWithoutNotify(0.25f);
        scene.createObject("Caption", &coverage).addComponent<platform::Text>("Field worked");

        platform::SceneObject& intro = scene.createObject("Introduction1");
        intro.addComponent<platform::Text>("Level 1: pick up the cultivator.");
        intro.addComponent<SimpleHUD>();
    }

    // Matches the whole text, case included, and gives null when there is none, so tests can also
    // check that a line is absent. The pointer leads into the section's own items and lasts only
    // as long as they do.
    const UiItem* item(const UiSection& section, const std::string& text) const {
        auto found = std::find_if(section.items.begin(), section.items.end(),
                                  [&](const UiItem& i) { return i.text == text; });
        return found == section.items.end() ? nullptr : &*found;
    }

    platform::Engine engine;
    KeptReadings readings;
    platform::Slider* music = nullptr;
    platform::Text* coins = nullptr;
    int bought = 0;
    int volumeChanges = 0;
};

TEST_F(UiModelTest, ThePlayerReadsWordsNotObjectNames) {
    engine.frame(test::kFrame); // the objective has begun to type out
    UiModel ui = readUi(engine, readings);
    ASSERT_EQ(ui.panels.size(), 1u);
    const UiSection& page = ui.panels[0];
    EXPECT_EQ(page.title, "Your profile") << "the page's own title, not its object's name";
    EXPECT_EQ(item(page, "Your profile"), nullptr) << "and not again as a line";
    EXPECT_NE(item(page, "Coins: 5000"), nullptr) << "a coin counter says what it counts";
    ASSERT_NE(item(page, "Music Volume"), nullptr);
    EXPECT_EQ(item(page, "Music Volume")->value, "80%");
    EXPECT_EQ(item(page, "Music volume"), nullptr) << "its title above says the same: once is enough";
    ASSERT_NE(item(ui.hud, "Field worked"), nullptr) << "a progress bar carries its caption";
    EXPECT_EQ(item(ui.hud, "Caption"), nullptr);
    EXPECT_EQ(ui.objective, "Level 1: pick up the cultivator.") << "whole while it is still typed out";
    for (const UiItem& line : ui.hud.items) {
        EXPECT_EQ(line.text.find("Level 1: pick"), std::string::npos) << "not also half typed";
    }

    ASSERT_NE(item(page, "Avatar 2"), nullptr);
    EXPECT_TRUE(item(page, "Avatar 2")->selected) << "the highlighted option is the chosen one";
    EXPECT_FALSE(item(page, "Avatar 1")->selected);
}

TEST_F(UiModelTest, ChoicesKnowTheirPanelAndAPurchaseAsksFirst) {
    UiModel ui = readUi(engine, readings);
    // Used only as a token to compare, never followed.
    const void* page = ui.panels[0].identity;
    ASSERT_NE(page, nullptr);
    std::vector<std::string> labels;
    for (const Choice& c : ui.choices) {
        labels.push_back(c.label);
        EXPECT_EQ(c.panel, page) << c.label;
    }
    // Comparing whole vectors fixes the order too: Buy is read at index 2 below, and the slider
    // test takes the last choice as the music volume.
    EXPECT_EQ(labels, (std::vector<std::string>{"Avatar 1", "Avatar 2", "Buy", "Music Volume"}))
        << "the progress bar is no choice";
    EXPECT_EQ(ui.choices[2].confirm, "Buy for 5000$?");
    EXPECT_TRUE(ui.choices[0].confirm.empty());
    EXPECT_EQ(readUi(engine, readings).panels[0].identity, page) << "the same while the page stays up";
}

TEST_F(UiModelTest, APurchaseTheCoinsCannotPayForAsksNothing) {
    struct Case {
        const char* coins;
        const char* question;
    };
    // 5000 just meets the price and 4999 is one short. The long balance is beyond a 64-bit
    // integer, so it must still count as enough instead of wrapping or failing to a small number.
    for (auto [balance, question] : {Case{"  5000", "Buy for 5000$?"}, Case{"  4999", ""}, Case{"  0", ""},
                                     Case{"  99999999999999999999999", "Buy for 5000$?"}}) {
        // Only the text changes and no frame runs, so the question has to come from the balance
        // shown at the time of the read.
        coins->text = balance;
        UiModel ui = readUi(engine, readings);
        auto buy = std::find_if(ui.choices.begin(), ui.choices.end(), [](const Choice& c) { return c.label == "Buy"; });
        ASSERT_NE(buy, ui.choices.end());
        EXPECT_EQ(buy->confirm, question) << "with" << balance << " coins: the price and its notice at once";
    }
}

// The panel has a message but no object called Title, unlike the fixture's page. Its title must
// then stay empty, and the message must remain an ordinary item instead of being promoted to
// title.
TEST(UiModelTitles, APanelWithoutATitleOfItsOwnShowsNoObjectName) {
    platform::Engine engine;
    KeptReadings readings;
    engine.scenes().registerScene(0, "Menu", [](platform::Scene& scene) {
        platform::SceneObject& cover = scene.createObject("AssetsLoadPanel");
        scene.createObject("Message", &cover).addComponent<platform::Text>("Loading...");
    });
    engine.scenes().loadScene(0);
    engine.frame(1.0 / 60);
    UiModel ui = readUi(engine, readings);
    ASSERT_EQ(ui.panels.size(), 1u);
    EXPECT_EQ(ui.panels[0].title, "");
    ASSERT_EQ(ui.panels[0].items.size(), 1u);
    EXPECT_EQ(ui.panels[0].items[0].text, "Loading...");
}

TEST_F(UiModelTest, AMovableSliderStepsByTenthsAndStopsAtItsEnds) {
    struct Case {
        float from;
        int steps;
        float to;
    };
    // A step lands on a whole tenth: 0.33 up one gives 0.4, not 0.43. At the ends it is cut short,
    // so 0.95 up one gives 1.0 and 0.05 down one gives 0.0.
    for (auto [from, steps, to] : {Case{0.8f, 1, 0.9f}, Case{0.8f, -3, 0.5f}, Case{0.95f, 1, 1.0f},
                                   Case{0.05f, -1, 0.0f}, Case{0.33f, 1, 0.4f}, Case{1.0f, 5, 1.0f}}) {
        // Setting the start silently keeps volumeChanges a count of the moves made through adjust
        // alone.
        music->setValueWithoutNotify(from);
        UiModel ui = readUi(engine, readings);
        const Choice& slider = ui.choices.back();
        // A slider's choice carries adjust and leaves press empty; calling an empty adjust would
        // fail, hence the assert before it is used.
        ASSERT_TRUE(slider.adjust);
        EXPECT_FALSE(slider.press);
        slider.adjust(steps);
        EXPECT_NEAR(music->value(), to, 1e-5f) << from << " by " << steps;
    }
    // Six cases run, but the last starts at 1.0 and asks for five steps up, so its value cannot
    // change and no listener is told.
    EXPECT_EQ(volumeChanges, 5) << "each move tells the listeners, but not a move past the end";
}

} // namespace
} // namespace fw::view

namespace fw::view {
namespace {

// Under a panel (the level complete, paused) the HUD's buttons show but are not live.
TEST(UiModelHud, UnderAPanelTheHudsButtonsAreNoChoices) {
    // The panel pointer is kept outside the builder so that the test can hide the panel later and
    // see the HUD button come alive.
    platform::Engine engine;
    KeptReadings readings;
    platform::SceneObject* panel = nullptr;
    engine.scenes().registerScene(0, "Level", [&](platform::Scene& scene) {
        platform::SceneObject& pause = scene.createObject("Pause");
        pause.addComponent<platform::Button>();
        pause.addComponent<platform::Text>("Pause");
        panel = &scene.createObject("LevelCompletePanel");
        platform::SceneObject& next = scene.createObject("Next", panel);
        next.addComponent<platform::Button>();
        next.addComponent<platform::Text>("Next");
    });
    engine.scenes().loadScene(0);
    engine.frame(1.0 / 60);
    // Reads the model afresh at each call, so the same lambda serves before and after the panel is
    // hidden.
    auto labels = [&] {
        std::vector<std::string> out;
        for (const Choice& c : readUi(engine, readings).choices) {
            out.push_back(c.label);
        }
        return out;
    };
    EXPECT_EQ(labels(), std::vector<std::string>{"Next"});
    UiModel ui = readUi(engine, readings);
    ASSERT_EQ(ui.hud.items.size(), 1u);
    // The button keeps its line in the HUD while -1 marks that no choice belongs to it.
    EXPECT_EQ(ui.hud.items[0].choice, -1) << "shown, not pressable";
    panel->setActive(false);
    EXPECT_EQ(labels(), std::vector<std::string>{"Pause"});
}

} // namespace
} // namespace fw::view
