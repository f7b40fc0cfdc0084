#pragma once

#include "platform/render/Render.h"
#include "scenes/gameplay/GameplayLabels.h"
#include "support/GameplayDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace fw::test {

// What every level from 5 to 10 shares as the player meets it: the load and
// the introduction up to the hand-over, and the level-complete panel at the end.
class LevelPlay : public ::testing::Test {
protected:
    GameplayDriver game;

    // Loads `level` (counted from 1) with garage tractor `tractor`, checks the first shot's caption and
    // returns after the hand-over, which must come `handOver` seconds in.
    void playIntroduction(int level, const std::string& firstCaption, double handOver, int tractor = 0) {
        game.startLevel(level - 1, tractor);
        game.frame();
        EXPECT_TRUE(game.textShown(firstCaption));
        EXPECT_NE(game.button(gameplaylabels::SkipIntro), nullptr);
        EXPECT_EQ(game.marker(), nullptr);
        ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, handOver + 1));
        EXPECT_NEAR(game.sinceLoad(), handOver, 0.05) << "the hand-over delay";
        EXPECT_FALSE(game.shown("Level" + std::to_string(level) + "/StartScene"));
        EXPECT_EQ(game.button(gameplaylabels::SkipIntro), nullptr) << "nothing left to skip";
        EXPECT_TRUE(game.driving());
    }

    platform::SceneObject* viewedFrom() {
        platform::Camera* camera = platform::Camera::main(game.engine);
        return camera ? &camera->object() : nullptr;
    }

    // The level-complete panel comes `delay` seconds after `from`.
    void expectPanel(double from, double delay) {
        ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/LevelCompletePanel"); }, delay + 1));
        EXPECT_NEAR(game.now() - from, delay, 0.05);
    }
    // Next pays at once and, behind its ad panel, leaves for what follows the level.
    void pressNext() {
        int coins = game.store.getInt("Coin", 0);
        ASSERT_TRUE(game.press("Next"));
        EXPECT_EQ(game.store.getInt("Coin", 0), coins + 500);
        game.run(2.6);
        game.frames(2);
    }
    // After Next: the scene reloaded with `level` (counted from 1) unlocked and playing.
    void expectNextLevel(int level) {
        EXPECT_EQ(game.store.getInt("Level", 0), level - 1);
        EXPECT_EQ(game.store.getInt("UnlockedLevel", 0), level);
        EXPECT_TRUE(game.shown("Level" + std::to_string(level)));
    }
};

} // namespace fw::test
