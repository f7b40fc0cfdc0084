#include "levels/SimpleHUD.h"
#include "platform/ui/Widgets.h"
#include "support/PresentationScene.h"

namespace fw {
using test::kFrame;

class SimpleHUDTest : public test::PresentationScene {
protected:
    platform::SceneObject* line = nullptr;
    platform::Text* text = nullptr;
    SimpleHUD* hud = nullptr;

    // A line authored with `authored`, typed `delay` seconds per step, not yet shown.
    void build(const std::string& authored, float delay) {
        line = &hidden("Line");
        text = &line->addComponent<platform::Text>(authored);
        hud = &line->addComponent<SimpleHUD>();
        hud->delay = delay;
    }
    // Each text the player sees, in order, while `seconds` pass.
    std::vector<std::string> watch(double seconds) {
        std::vector<std::string> seen{text->text};
        for (int n = framesIn(seconds); n > 0; --n) {
            frame();
            if (seen.back() != text->text) {
                seen.push_back(text->text);
            }
        }
        return seen;
    }
};

TEST_F(SimpleHUDTest, TypesOneCharacterPerDelayFromEmptyAndKeepsTheAuthoredText) {
    build("Go!", 0.1f);
    line->setActive(true);
    text->text = "changed by someone else";
    engine.frame(kFrame);
    EXPECT_EQ(text->text, "changed by someone else") << "typing steps only after its delay";
    EXPECT_EQ(watch(1.0), (std::vector<std::string>{"changed by someone else", "G", "Go", "Go!"}));
    EXPECT_EQ(hud->fullText, "Go!");
}

TEST_F(SimpleHUDTest, TheTextIsCompleteAfterOneDelayPerCharacterAndTheTypingEndsOneDelayLater) {
    build("abc", 0.05f);
    line->setActive(true);
    EXPECT_EQ(text->text, "") << "typing starts inside the activation";
    run(0.14);
    EXPECT_EQ(text->text, "ab");
    run(0.02);
    EXPECT_EQ(text->text, "abc");
    EXPECT_EQ(engine.sequences().runningCount(), 1u);
    run(0.05);
    EXPECT_EQ(engine.sequences().runningCount(), 0u);
}

TEST_F(SimpleHUDTest, ShowingItAgainMidwayTypesFromEmptyAndHidingLeavesThePartialText) {
    build("Hello", 0.1f);
    line->setActive(true);
    run(0.25);
    EXPECT_EQ(text->text, "He");
    line->setActive(false);
    run(1.0);
    EXPECT_EQ(text->text, "He");
    line->setActive(true);
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(watch(1.0), (std::vector<std::string>{"", "H", "He", "Hel", "Hell", "Hello"}));
}

TEST_F(SimpleHUDTest, AnEmptyTextIsSetOnceAndTheTypingEndsAfterOneDelay) {
    build("", 0.1f);
    line->setActive(true);
    run(0.05);
    EXPECT_EQ(engine.sequences().runningCount(), 1u);
    run(0.1);
    EXPECT_EQ(engine.sequences().runningCount(), 0u);
    EXPECT_EQ(text->text, "");
}

// Counting is in 16-bit units: a character outside the basic plane is two of
// them, and the step that would show only its first half shows nothing new.
TEST_F(SimpleHUDTest, CharactersAreCountedInSixteenBitUnitsAndAPairIsNeverCut) {
    struct Case {
        const char* authored;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"a\xF0\x9F\x8C\xBE"
         "b",
         {"", "a", "a\xF0\x9F\x8C\xBE",
          "a\xF0\x9F\x8C\xBE"
          "b"}}, // a, ear of rice, b
        {"\xC3\xA9t\xC3\xA9",
         {"", "\xC3\xA9", "\xC3\xA9t", "\xC3\xA9t\xC3\xA9"}}, // two-byte letters are one unit
        {"\xE2\x82\xAC"
         "5",
         {"", "\xE2\x82\xAC",
          "\xE2\x82\xAC"
          "5"}},                                  // three-byte sign is one unit
        {"x\xFFy", {"", "x", "x\xFF", "x\xFFy"}}, // a stray byte is kept as authored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.authored);
        build(c.authored, 0.1f);
        line->setActive(true);
        EXPECT_EQ(watch(1.0), c.steps);
    }
}

TEST_F(SimpleHUDTest, ThePairTakesItsTwoStepsSoTheLineIsCompleteAfterOneDelayPerUnit) {
    build("\xF0\x9F\x9A\x9C!", 0.1f); // tractor, then "!": three units
    line->setActive(true);
    run(0.15);
    EXPECT_EQ(text->text, "") << "one unit in: the first half of the pair shows nothing";
    run(0.1);
    EXPECT_EQ(text->text, "\xF0\x9F\x9A\x9C");
    run(0.1);
    EXPECT_EQ(text->text, "\xF0\x9F\x9A\x9C!");
}

TEST_F(SimpleHUDTest, WithoutATextWidgetItWarnsAndDoesNothingElse) {
    platform::SceneObject& bare = hidden("Bare");
    bare.addComponent<SimpleHUD>();
    bare.setActive(true);
    run(0.5);
    EXPECT_TRUE(logged("SimpleHUD on Bare has no text widget to type"));
}

} // namespace fw
