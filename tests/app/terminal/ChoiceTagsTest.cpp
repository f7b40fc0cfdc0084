#include "app/terminal/ChoiceTags.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace fw::terminal {
namespace {

// Screens as a list of panels, each with the labels of its choices; the HUD is
// the panel named "". Identities are the labels' own, as a button's stays itself.
class ChoiceTagsTest : public ::testing::Test {
protected:
    using Screen = std::vector<std::pair<std::string, std::vector<std::string>>>;

    // The map adds a name on first use and does not move its entries, so a name keeps one address
    // for the whole test. The stored number is never read; only its address counts.
    const void* id(const std::string& name) { return &ids[name]; }

    void show(const Screen& screen) {
        view::UiModel model;
        for (const auto& [panel, labels] : screen) {
            // HUD choices get a null section and no panel entry. The "panel " prefix keeps a
            // panel's identity apart from that of a choice with the same text.
            const void* section = panel.empty() ? nullptr : id("panel " + panel);
            if (section) {
                model.panels.push_back({panel, true, {}, section});
            }
            for (const std::string& label : labels) {
                view::Choice choice;
                choice.label = label;
                choice.identity = id(label);
                choice.panel = section;
                model.choices.push_back(choice);
            }
        }
        tags.update(model);
    }
    char key(const std::string& label) { return tags.keyOf(id(label)); }

    std::map<std::string, int> ids;
    ChoiceTags tags;
};

TEST_F(ChoiceTagsTest, AKeyStaysWithItsButtonWhileThePageIsUp) {
    show({{"Garage", {">", "Select", "Back"}}});
    EXPECT_EQ(key(">"), '1');
    EXPECT_EQ(key("Select"), '2');
    EXPECT_EQ(key("Back"), '3');

    // The next tractor: Select gives way to Buy, and the left arrow shows.
    show({{"Garage", {"<", ">", "Buy", "Back"}}});
    // Keys 1 to 3 stay with the arrow, the hidden Select and Back, so the two newcomers take the
    // next free ones in order, 4 and 5.
    EXPECT_EQ(key(">"), '1') << "the arrow keeps its key";
    EXPECT_EQ(key("<"), '4');
    EXPECT_EQ(key("Buy"), '5') << "never the hidden Select's key";
    EXPECT_EQ(tags.choiceOf('2'), id("Select")) << "2 still means Select, which is not shown: nothing";

    show({{"Garage", {"<", "Select", "Back"}}});
    EXPECT_EQ(key("Select"), '2') << "back on its page, it has its old key";
    EXPECT_EQ(key("Buy"), '5');

    show({{"Modes", {"City Mode", "Back to the garage"}}});
    EXPECT_EQ(key("City Mode"), '1') << "a new page starts from the first key";
    EXPECT_EQ(tags.choiceOf('5'), nullptr) << "the garage's keys went with it";
}

TEST_F(ChoiceTagsTest, APanelOpenedOverAnotherLeavesItsKeysAlone) {
    std::vector<std::string> levels;
    // Ten levels use up the digits, 1 to 9 and then 0, which leaves the eleventh choice, Back,
    // with the first letter.
    for (int n = 1; n <= 10; ++n) {
        levels.push_back("Level " + std::to_string(n));
    }
    levels.push_back("Back");
    show({{"Levels", levels}});
    EXPECT_EQ(key("Level 1"), '1');
    EXPECT_EQ(key("Level 10"), '0');
    EXPECT_EQ(key("Back"), 'b') << "past the digits come the letters no other key uses";

    // The weather panel comes first in the model, yet its choices get keys after those already
    // held. They are c and e, as d is one of the game's own keys.
    show({{"Weather", {"Day", "Weather back"}}, {"Levels", levels}});
    EXPECT_EQ(key("Level 3"), '3') << "the list beneath is not renumbered";
    EXPECT_EQ(key("Day"), 'c');
    EXPECT_EQ(key("Weather back"), 'e');

    show({{"Levels", levels}});
    EXPECT_EQ(tags.choiceOf('c'), nullptr);
    for (char k : ChoiceTags::kKeys) {
        EXPECT_EQ(std::string("wasdhpqxm?+-").find(k), std::string::npos) << k << " is a game key";
    }
}

TEST_F(ChoiceTagsTest, HudChoicesKeepTheirKeysOnlyWhileShownAndKeysRunOut) {
    show({{"", {"Steering", "Pause"}}});
    EXPECT_EQ(key("Pause"), '2');
    // Pause has left the HUD, so its 2 is free at once. A button on a panel, in contrast, keeps
    // its key while its page is up, even when hidden.
    show({{"", {"Steering"}}, {"Paused", {"Resume"}}});
    EXPECT_EQ(key("Resume"), '2') << "a HUD button that went frees its key";
    show({{"", {"Steering", "Pause"}}});
    EXPECT_EQ(key("Pause"), '2');

    std::vector<std::string> many;
    // The loop includes the size itself and so makes one option more than there are keys.
    for (size_t i = 0; i <= ChoiceTags::kKeys.size(); ++i) {
        many.push_back("Option " + std::to_string(i));
    }
    tags.clear();
    show({{"Long", many}});
    EXPECT_EQ(key("Option 0"), '1');
    // The number 0, not the character '0', means that a choice has no key.
    EXPECT_EQ(key(many.back()), 0) << "past the last key: reached with Tab";
}

// A level's HUD: each button gets the key its label had in the level before,
// whatever came first this time; a pressed one still on screen keeps its key.
TEST_F(ChoiceTagsTest, TheHudKeepsItsKeysFromLevelToLevelAndALeavingButtonItsOwn) {
    show({{"", {"Start"}}});
    show({{"", {"Start", "Steering", "Pause"}}});
    const char steering = key("Steering"), pause = key("Pause");
    // The next level: a new scene, its intro's buttons first.
    tags.clear();
    show({{"", {"Skip: Watch Ad", "Start"}}});
    view::UiModel leaving;
    leaving.hud.items.push_back({view::UiItem::Kind::Button, "Start", 0, {}, -1, false, false});
    for (const char* label : {"Pause", "Steering"}) {
        view::Choice c;
        c.label = label;
        c.identity = id(std::string(label) + " 2");
        leaving.choices.push_back(c);
    }
    const char start = key("Start");
    tags.update(leaving); // Start pressed and on its way out, the HUD's buttons come
    EXPECT_EQ(tags.keyOf(id("Pause 2")), pause) << "the same key as in the level before";
    EXPECT_EQ(tags.keyOf(id("Steering 2")), steering);
    EXPECT_EQ(tags.leavingKeyOf("Start"), start) << "the leaving button keeps its key, shown as pressed";
    EXPECT_NE(tags.keyOf(id("Pause 2")), start);
    EXPECT_NE(tags.keyOf(id("Steering 2")), start);
}

} // namespace
} // namespace fw::terminal
