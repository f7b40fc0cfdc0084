#pragma once

#include "app/Game.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/Scenes.h"

#include <memory>
#include <random>

namespace fw::test {

// The whole game in memory (no data folder), ads that answer at once, for a
// front end driven directly by a test.
inline std::unique_ptr<Game> gameInMemory(uint64_t seed) {
    GameOptions options;
    options.seed = seed;
    options.adsLatency = 0.05;
    return std::make_unique<Game>(options, registerScenes);
}

// Loads the gameplay scene on a level (1..10), as the level list does; it is
// up after the next frame.
inline void playLevel(Game& game, int level) {
    game.prefs().setInt("Level", level);
    game.engine().scenes().loadScene(2);
}

// A seeded pick from 0..count-1, the same on every run.
inline int pick(std::mt19937& random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

} // namespace fw::test
