/*
 * Plays a list of captions, one at a time for its own delay, and reads back which are visible.
 * play wires a hidden holder and activates it; build makes the lines and hands them to play; shown
 * turns their visibility into a string such as 010 for the tests to compare. Scaled game time
 * drives the delays, and hiding the holder ends the sequence.
 */
#include "levels/TextSequance.h"
#include "support/PresentationScene.h"

namespace fw {
using test::kFrame;

class TextSequanceTest : public test::PresentationScene {
protected:
    platform::SceneObject* holder = nullptr;
    TextSequance* texts = nullptr;
    std::vector<platform::SceneObject*> lines;

    // The sequence starts on the first frame after this.
    void play(std::vector<platform::SceneObject*> cut, std::vector<float> delays) {
        holder = &hidden("Captions");
        texts = &holder->addComponent<TextSequance>();
        // Both lists are filled while the holder is still hidden, since activating it sets the
        // sequence going.
        texts->CutSequence = std::move(cut);
        texts->delays = std::move(delays);
        holder->setActive(true);
    }
    void build(int count, std::vector<float> delays) {
        for (int k = 0; k < count; ++k) {
            lines.push_back(&hidden("Line" + std::to_string(k)));
        }
        play(lines, std::move(delays));
    }
    // Which lines are on screen, as a string of 0 and 1.
    std::string shown() {
        std::string s;
        for (auto* l : lines) {
            s += l->activeSelf() ? '1' : '0';
        }
        return s;
    }
};

TEST_F(TextSequanceTest, ShowsEachTextForItsOwnTimeWithNoFrameBetweenTwo) {
    // At 60 frames a second the delays are 30, 60 and 15 frames: 1 + 30 = 31, 31 + 60 = 91, 91 +
    // 15 = 106.
    build(3, {0.5f, 1.0f, 0.25f});
    std::vector<std::pair<int, std::string>> changes; // frame, lines shown
    for (int frame = 1; frame <= 120; ++frame) {
        engine.frame(kFrame);
        // Records changes only, so a blank frame between two texts would appear as an extra 000
        // entry.
        if (changes.empty() || changes.back().second != shown()) {
            changes.emplace_back(frame, shown());
        }
    }
    // The first text appears on the first frame; each hand-over happens within one frame.
    EXPECT_EQ(changes,
              (std::vector<std::pair<int, std::string>>{{1, "100"}, {31, "010"}, {91, "001"}, {106, "000"}}));
}

TEST_F(TextSequanceTest, StandsStillWhilePausedAndStopsForGoodWhenHidden) {
    build(2, {1.0f, 1.0f});
    run(0.5);
    engine.time().setTimeScale(0.0);
    run(5.0);
    EXPECT_EQ(shown(), "10") << "paused";
    engine.time().setTimeScale(1.0);
    // 0.5 s before the pause and 0.6 s after it make 1.1 s, just past the first delay.
    run(0.6);
    EXPECT_EQ(shown(), "01");
    holder->setActive(false);
    holder->setActive(true);
    run(5.0);
    EXPECT_EQ(shown(), "01") << "the text on screen when hidden stays; nothing plays again";
}

TEST_F(TextSequanceTest, AShortDelayListIsReportedAndTheTextsWithoutATimeAreNeverShown) {
    build(3, {0.5f});
    run(3.0);
    EXPECT_TRUE(logged("3 text objects but 1 delays"));
    EXPECT_EQ(shown(), "000");
    EXPECT_EQ(texts->i, 1);
}

TEST_F(TextSequanceTest, AnEmptyEntryIsPassedOverButKeepsItsTime) {
    // The null entry is left out of lines, because shown dereferences what it finds there.
    lines = {&hidden("Line0"), &hidden("Line1")};
    play({nullptr, lines[0], lines[1]}, {0.5f, 0.5f, 0.5f});
    run(0.25);
    EXPECT_EQ(shown(), "00");
    // At 0.75 s the null entry has used up its 0.5 s, and lines[0] is on until 1.0 s.
    run(0.5);
    EXPECT_EQ(shown(), "10");
}

} // namespace fw
