#include "platform/engine/EngineValue.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace fw::platform {
namespace {

EngineValue<int> chosenLevel{1};
EngineValue<std::optional<bool>> started;

// Writes into the process-wide values whenever its frame runs.
class Chooser : public Behaviour {
public:
    explicit Chooser(int level) : Behaviour("Chooser"), m_level(level) {}
    void update() override { chosenLevel = m_level; }

private:
    int m_level;
};

TEST(EngineValue, EveryEngineStartsFromTheInitialValueAndItsChangesDieWithIt) {
    EXPECT_EQ(chosenLevel.get(), 1); // no engine: the initial value
    {
        Engine engine;
        chosenLevel = 4;
        started = false;
        EXPECT_EQ(chosenLevel.get(), 4);
        EXPECT_TRUE(started->has_value());
    }
    EXPECT_EQ(chosenLevel.get(), 1);
    Engine next;
    EXPECT_EQ(chosenLevel.get(), 1);
    EXPECT_FALSE(started->has_value());
}

// Two engines alive at once: the one whose frame runs is the one written and
// read; outside frames the engine made last is current.
TEST(EngineValue, AFrameReadsAndWritesTheValuesOfItsOwnEngine) {
    auto first = std::make_unique<Engine>();
    first->scenes().activeScene().createObject("a").addComponent<Chooser>(2);
    Engine second;
    second.scenes().activeScene().createObject("b").addComponent<Chooser>(3);

    first->frame(kFixedFrameSeconds);
    EXPECT_EQ(chosenLevel.get(), 1); // `second` is current and untouched
    second.frame(kFixedFrameSeconds);
    EXPECT_EQ(chosenLevel.get(), 3);

    // The first engine goes out of order; the second keeps its values.
    first.reset();
    EXPECT_EQ(chosenLevel.get(), 3);
}

TEST(EngineValueDeathTest, AChangeWithoutAnEngineIsReported) {
    EXPECT_DEATH(chosenLevel = 5, "changed while no engine exists");
}

} // namespace
} // namespace fw::platform
