// The terminal front end on the whole game, under keys a hostile player types:
// the horn held through a restart, and a seeded flood of keys over several levels.
#include "app/terminal/TerminalFrontEnd.h"
#include "scenes/gameplay/GameplayLabels.h"

#include "support/PlayedLevels.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace fw::terminal {
namespace {

class TerminalHostileKeys : public ::testing::Test {
protected:
    void frame() {
        frontEnd.beforeFrame(platform::kFixedFrameSeconds);
        game->step();
        frontEnd.draw(grid);
    }

    void startLevel(int level) {
        test::playLevel(*game, level);
        for (int i = 0; i < 30; ++i) {
            frame();
        }
    }

    // Presses the choice with this label through the key the screen shows for it.
    bool pressLabelled(const std::string& label) {
        frontEnd.draw(grid);
        for (size_t i = 0; i < frontEnd.choices().size(); ++i) {
            std::string tag = frontEnd.choiceTag(static_cast<int>(i));
            if (frontEnd.choices()[i].label == label && tag.size() == 3) {
                char key = tag[1];
                bool digit = key >= '0' && key <= '9';
                frontEnd.handle(digit ? Key{Key::Kind::Digit, key - '0'} : Key{Key::Kind::Char, 0, key});
                return true;
            }
        }
        return false;
    }

    bool hasChoice(const std::string& label) const {
        for (const view::Choice& choice : frontEnd.choices()) {
            if (choice.label == label) {
                return true;
            }
        }
        return false;
    }

    std::string screen() {
        std::string all;
        for (int y = 0; y < grid.height(); ++y) {
            all += grid.row(y) + "\n";
        }
        return all;
    }

    std::unique_ptr<Game> game = test::gameInMemory(5);
    TerminalFrontEnd frontEnd{game->engine(), &game->adsNetwork()};
    CellGrid grid{80, 24};
};

// h, then Pause and Restart within the horn's 0.4 s: its release must not reach the old scene.
TEST_F(TerminalHostileKeys, HornPauseAndRestartWithinAMomentLeaveTheHornSilent) {
    game->start();
    startLevel(1);
    pressLabelled(gameplaylabels::SkipIntro); // the introduction
    for (int i = 0; i < 1200 && !hasChoice("Pause"); ++i) {
        frame();
    }
    frontEnd.handle(Key{Key::Kind::Char, 0, 'h'});
    frame();
    ASSERT_TRUE(pressLabelled("Pause")) << screen();
    frame();
    ASSERT_TRUE(pressLabelled("Restart"));
    for (int i = 0; i < 60; ++i) {
        frame(); // the horn's moment runs out in the restarted level
    }
    EXPECT_EQ(game->engine().scenes().activeScene().name(), "Gameplay");
    frontEnd.draw(grid);
    EXPECT_TRUE(hasChoice(gameplaylabels::SkipIntro) || hasChoice("Pause")) << "the level starts again:\n" << screen();
}

TEST_F(TerminalHostileKeys, AFloodOfRandomKeysOverSeveralLevelsCrashesNothing) {
    using K = Key::Kind;
    const std::array<Key, 24> keys{
        Key{K::Char, 0, 'h'}, Key{K::Char, 0, 'p'}, Key{K::Digit, 2},     Key{K::Digit, 4},
        Key{K::Digit, 1},     Key{K::Digit, 3},     Key{K::Char, 0, 'x'}, Key{K::Char, 0, 'q'},
        Key{K::Char, 0, 'y'}, Key{K::Char, 0, 'n'}, Key{K::Escape},       Key{K::Enter},
        Key{K::Tab},          Key{K::BackTab},      Key{K::Up},           Key{K::Left},
        Key{K::Right},        Key{K::Down},         Key{K::Brake},        Key{K::Char, 0, 'b'},
        Key{K::Char, 0, 'c'}, Key{K::Char, 0, '+'}, Key{K::Char, 0, 'm'}, Key{K::Char, 0, '?'},
    };
    std::mt19937 random(2024);
    game->start();
    int pressed = 0;
    for (int level : {1, 2, 5, 9}) {
        SCOPED_TRACE(level);
        startLevel(level);
        for (int i = 0; i < 900; ++i) {
            for (int n = test::pick(random, 4); n > 0; --n) {
                frontEnd.handle(keys[static_cast<size_t>(test::pick(random, static_cast<int>(keys.size())))]);
                ++pressed;
            }
            frame();
        }
    }
    EXPECT_GT(pressed, 4000);
    EXPECT_FALSE(grid.row(0).empty()) << "the screen is still drawn";
}

} // namespace
} // namespace fw::terminal
