#include "FieldDriving.h"

#include <gtest/gtest.h>

#include <ostream>

namespace fw {

namespace {
// The field levels and the working width of the tool each is done with.
struct FieldLevel {
    int level;
    float toolWidth;
};
std::ostream& operator<<(std::ostream& out, const FieldLevel& f) { return out << "level " << f.level; }
const FieldLevel kFieldLevels[] = {{2, 3}, {4, 3}, {6, 3.5f}, {8, 6}, {9, 6}};
constexpr float kLooksDone = 0.85f;
} // namespace

// Each field level ends only once its field looks done, however it is driven:
// a band worked over and over never ends it; honest work over the whole field
// ends it once at least 85% of the field shows worked (soil worked or watered,
// spots sown, sprouts grown, ears cut), and the ground the tool really passed
// over agrees with what is shown.
class FieldPatternTest : public ::testing::TestWithParam<FieldLevel> {
protected:
    test::FieldDriving play;

    void SetUp() override { ASSERT_TRUE(play.releasedOntoTheField(GetParam().level)); }

    void expectDoneWhenComplete() {
        ASSERT_TRUE(play.completed()) << "shows " << play.shownWorked() << " worked";
        EXPECT_GE(play.shownAtCompletion, kLooksDone);
        EXPECT_GE(play.workedAtCompletion, kLooksDone);
    }
};

TEST_P(FieldPatternTest, ANarrowBandDrivenOverAndOverNeverEndsTheLevel) {
    play.narrowBandShuttle(300, 4);
    EXPECT_FALSE(play.completed()) << "ended with " << play.shownAtCompletion << " shown worked";
    EXPECT_GT(play.shownWorked(), 0.05f) << "the band was worked";
    EXPECT_LT(play.shownWorked(), 0.5f);
    EXPECT_LT(play.actuallyWorked(), 0.5f);
}

// Near the end, and only then, the HUD points to the nearest part left to work.
TEST_P(FieldPatternTest, LanesOneToolWidthApartEndTheLevelOnceTheFieldLooksDone) {
    play.toolWidthLanes(900, GetParam().toolWidth);
    expectDoneWhenComplete();
    EXPECT_GE(play.hudPointedAt, 0.6f) << "the HUD pointed the way near the end";
    EXPECT_LT(play.hudPointedAt, play.shownAtCompletion);
    EXPECT_TRUE(play.hudPointedRight) << "at unworked ground, the nearest";
}

// The spiral's laps, driven at the tool's width, leave seams and corners; the
// level waits for them to be worked as well.
TEST_P(FieldPatternTest, ASpiralInwardEndsTheLevelOnceTheFieldLooksDone) {
    play.spiral(900, GetParam().toolWidth);
    expectDoneWhenComplete();
    if (play.spiralLeft >= 0) {
        EXPECT_GT(play.spiralLeft, 1 - play.shownAtCompletion) << "the seams and corners left were worked";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFieldLevel, FieldPatternTest, ::testing::ValuesIn(kFieldLevels));

} // namespace fw
