// The window front end on the whole game, with no window: input a hostile
// player gives, the horn held through a restart and a seeded flood of keys and
// clicks over several levels.
#ifdef FIELDWORK_WINDOW

#include "app/window/FontAtlas.h"
#include "app/window/WindowFrontEnd.h"
#include "scenes/gameplay/GameplayLabels.h"
#include "support/PlayedLevels.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace fw::window {
namespace {

// Joins a game and a WindowFrontEnd without SDL. Input goes in as direct calls, and the buttons to
// aim at are those the last compose() laid out.
class WindowHostileInput : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            atlas = std::make_unique<FontAtlas>();
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << e.what();
        }
        frontEnd = std::make_unique<WindowFrontEnd>(game->engine(), &game->adsNetwork(), *atlas);
        game->start();
    }

    // The order matters: the front end acts before the game steps, and composing afterwards lays
    // the buttons out for the state just reached.
    void frame() {
        frontEnd->beforeFrame(platform::kFixedFrameSeconds);
        game->step();
        frontEnd->compose(1280, 720, platform::kFixedFrameSeconds);
    }

    // The thirty frames after loading give the front end composed buttons before a test looks for
    // one.
    void startLevel(int level) {
        test::playLevel(*game, level);
        for (int i = 0; i < 30; ++i) {
            frame();
        }
    }

    // Returns the first button with exactly this label, or null. Use the pointer before the next
    // frame(), which composes the buttons anew.
    const DrawnButton* button(const std::string& label) const {
        for (const DrawnButton& b : frontEnd->buttons()) {
            if (b.label == label) {
                return &b;
            }
        }
        return nullptr;
    }

    // Past the level's introduction, to where its HUD has the pause button.
    void skipToPlay() {
        if (const DrawnButton* skip = button(gameplaylabels::SkipIntro)) {
            click(skip->rect.centreX(), skip->rect.centreY());
        }
        // Gives up quietly after 1200 frames; a caller that needs the level running finds out from
        // its own next check.
        for (int i = 0; i < 1200 && !button("Pause"); ++i) {
            frame();
        }
    }

    // Move, press and release come with no frame between them, the quickest click the front end
    // can be given.
    void click(float x, float y) {
        frontEnd->pointerMoved(x, y);
        frontEnd->pointerDown(x, y);
        frontEnd->pointerUp(x, y);
    }

    // Members are destroyed in reverse order, so the front end goes before the atlas and the game
    // it was built on. Keep this order.
    std::unique_ptr<Game> game = test::gameInMemory(9);
    std::unique_ptr<FontAtlas> atlas;
    std::unique_ptr<WindowFrontEnd> frontEnd;
};

// Holding h, p, a click on Restart, then h let go: the release must not reach the old scene.
TEST_F(WindowHostileInput, TheHornHeldThroughARestartIsLetGoSafely) {
    startLevel(1);
    skipToPlay();
    frontEnd->key(Key::Horn, true);
    frame();
    EXPECT_TRUE(frontEnd->hornHeld());
    frontEnd->key(Key::Pause, true);
    frontEnd->key(Key::Pause, false);
    frame();
    const DrawnButton* restart = button("Restart");
    ASSERT_NE(restart, nullptr);
    click(restart->rect.centreX(), restart->rect.centreY());
    // The horn key is still down while these frames carry out the restart.
    frame();
    frame();
    EXPECT_FALSE(frontEnd->hornHeld()) << "the held horn went with its scene";
    frontEnd->key(Key::Horn, false);
    frame();
    skipToPlay();
    frontEnd->key(Key::Horn, true);
    EXPECT_TRUE(frontEnd->hornHeld()) << "the restarted level's horn answers";
    frontEnd->key(Key::Horn, false);
}

TEST_F(WindowHostileInput, AFloodOfRandomKeysAndClicksOverSeveralLevelsCrashesNothing) {
    const std::array<Key, 13> keys{Key::Up,   Key::Down,  Key::Left,   Key::Right, Key::Brake,
                                   Key::Back, Key::Pause, Key::Horn,   Key::Quit,  Key::Enter,
                                   Key::Yes,  Key::No,    Key::CloseAd};
    // The fixed seed repeats the same flood on each run, so a crash can be reproduced.
    std::mt19937 random(2024);
    int inputs = 0;
    for (int level : {1, 3, 6, 9}) {
        SCOPED_TRACE(level);
        startLevel(level);
        for (int i = 0; i < 900; ++i) {
            for (int n = test::pick(random, 4); n > 0; --n, ++inputs) {
                // Fetched again for each input, because the input before it may have changed the
                // list.
                const std::vector<DrawnButton>& drawn = frontEnd->buttons();
                switch (test::pick(random, 3)) {
                case 0:
                    frontEnd->key(
                        keys[static_cast<size_t>(test::pick(random, static_cast<int>(keys.size())))],
                        test::pick(random, 2) == 0);
                    break;
                case 1:
                    if (!drawn.empty()) {
                        // A press on a drawn button, released a few frames later or at once.
                        const Rect r =
                            drawn[static_cast<size_t>(test::pick(random, static_cast<int>(drawn.size())))]
                                .rect;
                        // No release follows here. It comes from the last case, perhaps frames
                        // later and at another place, or a second press comes first.
                        frontEnd->pointerMoved(r.centreX(), r.centreY());
                        frontEnd->pointerDown(r.centreX(), r.centreY());
                    }
                    break;
                default: {
                    const float x = static_cast<float>(test::pick(random, 1280));
                    const float y = static_cast<float>(test::pick(random, 720));
                    frontEnd->pointerMoved(x, y);
                    if (test::pick(random, 2) == 0) {
                        // This release may also arrive with no press before it, which the front
                        // end has to bear.
                        frontEnd->pointerUp(x, y);
                    }
                    break;
                }
                }
            }
            frame();
        }
    }
    // Guards against a flood that dried up: 4 levels of 900 frames with 0 to 3 inputs each average
    // about 5400.
    EXPECT_GT(inputs, 4000);
}

} // namespace
} // namespace fw::window

#endif
