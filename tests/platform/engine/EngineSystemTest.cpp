#include "platform/engine/EngineSystem.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <functional>

#include <stdexcept>
#include <string>
#include <vector>

namespace fw::platform {
namespace {

// Notes each of its frame points, so the order of registration shows.
class Noting : public EngineSystem {
public:
    Noting(std::vector<std::string>& journal, std::string name)
        : m_journal(journal), m_name(std::move(name)) {}
    void frameStart(Engine&) override { m_journal.push_back(m_name + ".frameStart"); }
    void frameEnd(Engine&) override { m_journal.push_back(m_name + ".frameEnd"); }

private:
    // Held by reference, so the journal must outlive the system; the tests declare it before the
    // engine for that reason.
    std::vector<std::string>& m_journal;
    std::string m_name;
};
// Radio and Clock share all behaviour and differ only in type, which is what lets one engine hold
// both.
class Radio : public Noting {
    using Noting::Noting;
};
class Clock : public Noting {
    using Noting::Noting;
};

// Returns the message of a std::logic_error thrown by the action. An action that throws nothing
// gives a text in which the searches fail, and any other exception type passes through and fails
// the test.
std::string failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "";
}

TEST(EngineSystem, SystemsAreSteppedInTheOrderTheyWereRegistered) {
    std::vector<std::string> journal;
    Engine engine;
    engine.addSystem<Radio>(journal, "radio");
    engine.addSystem<Clock>(journal, "clock");
    // One frame is enough: both frameStart lines must come before the first frameEnd, each pair in
    // registration order.
    engine.frame(kFixedFrameSeconds);
    EXPECT_EQ(journal, (std::vector<std::string>{"radio.frameStart", "clock.frameStart", "radio.frameEnd",
                                                 "clock.frameEnd"}));
}

// A lookup never makes a system: asking for a missing one names its type, and
// registering one twice is refused; findSystem answers null instead.
TEST(EngineSystem, AMissingOrDoubleSystemIsAProgrammingErrorNamingItsType) {
    std::vector<std::string> journal;
    Engine engine;
    EXPECT_EQ(engine.findSystem<Radio>(), nullptr);
    std::string missing = failureOf([&] { engine.system<Radio>(); });
    // The expected text spells out the full namespace, so moving or renaming Radio changes it.
    EXPECT_NE(missing.find("fw::platform::(anonymous namespace)::Radio is not registered"), std::string::npos)
        << missing;
    EXPECT_EQ(engine.findSystem<Radio>(), nullptr) << "the failed lookup made nothing";

    Radio& radio = engine.addSystem<Radio>(journal, "radio");
    EXPECT_EQ(&engine.system<Radio>(), &radio);
    std::string twice = failureOf([&] { engine.addSystem<Radio>(journal, "again"); });
    EXPECT_NE(twice.find("Radio is registered twice"), std::string::npos) << twice;
}

// A lookup by a base class gives the first system registered of it, before
// and after others of it join; each class finds its own.
TEST(EngineSystem, ALookupByABaseClassGivesTheFirstRegisteredOfIt) {
    std::vector<std::string> journal;
    Engine engine;
    EXPECT_EQ(engine.findSystem<Noting>(), nullptr);
    Clock& clock = engine.addSystem<Clock>(journal, "clock");
    EXPECT_EQ(engine.findSystem<Noting>(), &clock);
    Radio& radio = engine.addSystem<Radio>(journal, "radio");
    EXPECT_EQ(engine.findSystem<Noting>(), &clock);
    EXPECT_EQ(engine.findSystem<Radio>(), &radio);
    EXPECT_EQ(engine.findSystem<Clock>(), &clock);
}

} // namespace
} // namespace fw::platform
