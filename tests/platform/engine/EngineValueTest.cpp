#include "platform/engine/EngineValue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// Which engine a hook saw: each engine's own `engineName`, read inside the hook.
EngineValue<const char*> engineName{"none"};

class Witness : public Behaviour {
public:
    explicit Witness(std::vector<std::string>& seen) : Behaviour("Witness"), m_seen(seen) {
        operation("look", &Witness::look);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void look() { note("look"); }
    Sequence firstStep() {
        note("sequence");
        co_await nextFrame();
    }
    void note(const std::string& hook) { m_seen.push_back(hook + " " + engineName.get()); }

private:
    std::vector<std::string>& m_seen;
};

// With two engines alive, the one made last is current between frames; a hook
// of the other, caused from outside its frame loop, still runs with its own
// engine current, and the current one is back afterwards.
TEST(EngineValue, AHookCausedBetweenFramesRunsWithItsOwnEngineCurrent) {
    std::vector<std::string> seen; // outlives the engines, whose shutdown still notes
    Engine first;
    engineName = "first";
    Engine second;
    engineName = "second";
    Scene& scene = first.scenes().activeScene();
    SceneObject& object = scene.createObject("witness");
    object.setActive(false);
    Witness& witness = object.addComponent<Witness>(seen);

    object.setActive(true);
    witness.call("look");
    first.press("Witness.look");
    witness.startSequence(witness.firstStep());
    whileAlive(witness, [&] { witness.note("guarded"); })();
    object.setActive(false);
    SceneObject& doomed = scene.createObject("doomed");
    doomed.addComponent<Witness>(seen);
    first.destroy(doomed);
    first.scenes().unloadAll();
    EXPECT_EQ(seen, (std::vector<std::string>{"awake first", "onEnable first", "look first", "look first",
                                              "sequence first", "guarded first", "onDisable first",
                                              "awake first", "onEnable first", "onDisable first",
                                              "onDestroy first", "onDestroy first"}));
    EXPECT_STREQ(engineName.get(), "second") << "the engine current before is current again";
}

TEST(EngineValueDeathTest, AChangeWithoutAnEngineIsReported) {
    EXPECT_DEATH(chosenLevel = 5, "changed while no engine exists");
}

} // namespace
} // namespace fw::platform
