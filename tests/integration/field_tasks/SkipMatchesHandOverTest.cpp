#include "support/GameplayDriver.h"
#include "scenes/gameplay/GameplayLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw {

// A granted skip must leave a level exactly as its hand-over does: the same
// objects on screen, the fade overlay aside, which the shots switch.
class SkipMatchesHandOverTest : public ::testing::TestWithParam<int> {
protected:
    // Names of the objects on screen, in the scene's (deterministic) build order.
    static std::vector<std::string> onScreen(test::GameplayDriver& game) {
        std::vector<std::string> out;
        platform::SceneObject* fade = game.find("UI/Fade");
        for (const auto& o : game.scene().objects()) {
            if (o->isAlive() && o->activeInHierarchy() && o.get() != fade) {
                out.push_back(o->name());
            }
        }
        return out;
    }
};

TEST_P(SkipMatchesHandOverTest, TheSkipShowsWhatTheHandOverShows) {
    int level = GetParam();
    test::GameplayDriver handedOver;
    handedOver.startLevel(level - 1);
    ASSERT_TRUE(handedOver.runUntil([&] { return handedOver.shown("UI/Canvas"); }, 12));
    handedOver.frame();

    test::GameplayDriver skipped;
    skipped.startLevel(level - 1);
    skipped.run(1);
    ASSERT_TRUE(skipped.press(gameplaylabels::SkipIntro));
    skipped.ads->grantReward();
    skipped.frame();
    EXPECT_EQ(onScreen(skipped), onScreen(handedOver));
    EXPECT_TRUE(skipped.driving());
}

INSTANTIATE_TEST_SUITE_P(FieldLevels, SkipMatchesHandOverTest, ::testing::Range(5, 11));

} // namespace fw
