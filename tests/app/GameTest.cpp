/*
 * Starts whole games on small sets of scenes and checks that options, scenes and stored
 * preferences are connected. What a scene's behaviour writes to the preferences goes to the data
 * folder, where a second Game reads it after the first one is gone. When the folder cannot be
 * used, the game still runs, with its preferences in memory and an error in the log.
 */
#include "app/Game.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/AdsNetworkSystem.h"
#include "platform/analytics_sdk/AnalyticsService.h"
#include "platform/analytics_sdk/AnalyticsSystem.h"
#include "platform/device/Device.h"
#include "platform/engine/Behaviour.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

// Counts its frames into the store and moves on to scene 1 after three.
class Counter : public platform::Behaviour {
public:
    Counter() : platform::Behaviour("Counter") {}
    void update() override {
        // A count not stored yet reads as 0, so the first frame writes 1. Keeping the count in the
        // store instead of a member lets it outlive both this object and its game.
        prefs().setInt("frames", prefs().getInt("frames") + 1);
        if (prefs().getInt("frames") == 3) {
            scenes().loadScene(1);
        }
    }
};

void twoScenes(platform::SceneManager& scenes) {
    scenes.registerScene(0, "First",
                         [](platform::Scene& s) { s.createObject("counter").addComponent<Counter>(); });
    // Scene 1 has no Counter, so the count stays at 3 once it is loaded.
    scenes.registerScene(1, "Second", [](platform::Scene& s) { s.createObject("empty"); });
}

GameOptions inFolder(const std::filesystem::path& dataDir) {
    GameOptions options;
    options.dataDir = dataDir;
    return options;
}

TEST(Game, PlaysItsScenesAndKeepsWhatTheyStoreInTheDataFolder) {
    TempFolder folder;
    // Neither level exists yet, so the game has to create the whole path.
    const auto dataDir = folder.path() / "nested" / "fieldwork";
    {
        // The enclosing block destroys this game before the second one opens the same folder, so
        // the count must have been saved by then.
        Game game(inFolder(dataDir), twoScenes);
        game.start();
        // Three frames bring the count to 3 and ask for scene 1, and two more run there without
        // counting. Five steps of 1/60 s make about 0.0833 s of game time.
        for (int i = 0; i < 5; ++i) {
            game.step();
        }
        EXPECT_EQ(game.activeScene(), 1);
        EXPECT_NEAR(game.gameTime(), 5.0 / 60.0, 1e-5);
        // Compares addresses: the engine's systems must use the very objects that the game hands
        // out.
        EXPECT_EQ(game.engine().findSystem<platform::ads::AdsNetworkSystem>()->network(), &game.adsNetwork());
        EXPECT_EQ(game.engine().findSystem<platform::analytics::AnalyticsSystem>()->service(),
                  &game.analytics());
    }
    Game again(inFolder(dataDir), twoScenes);
    EXPECT_EQ(again.prefs().getInt("frames"), 3);
}

TEST(Game, TheOptionsReachTheDeviceAndTheAdNetwork) {
    GameOptions options;
    options.seed = 7;
    options.offline = true;
    options.memoryMB = 1024;
    options.adsFill = 0.25;
    options.adsLatency = 2.0;
    // Without scenes and without start, since the constructor alone must apply the options.
    Game game(options, {});
    EXPECT_EQ(game.device().memoryMB, 1024);
    EXPECT_FALSE(game.device().online());
    EXPECT_TRUE(game.adsNetwork().offline());
    EXPECT_DOUBLE_EQ(game.adsNetwork().settings().fillRate, 0.25);
    EXPECT_DOUBLE_EQ(game.adsNetwork().settings().latencySeconds, 2.0);
}

TEST(Game, AnUnusableDataFolderLeavesTheGameInMemoryWithAnError) {
    TempFolder folder;
    // A plain file in the folder's place makes creating the folder fail for every user, whereas
    // denied permissions would not stop root.
    const auto blocker = folder.path() / "file";
    writeBytes(blocker, "not a folder");
    Game game(inFolder(blocker), twoScenes);
    game.start();
    game.step();
    EXPECT_EQ(game.prefs().getInt("frames"), 1);
    bool reported = false;
    for (const auto& entry : game.log().entries()) {
        reported = reported || (entry.level == platform::LogLevel::Error &&
                                entry.text.find("in memory") != std::string::npos);
    }
    EXPECT_TRUE(reported);
    // The file in the way must be left untouched, not replaced by a folder.
    EXPECT_EQ(readBytes(blocker), "not a folder");
}

} // namespace
} // namespace fw
