/*
 * Checks the named operations a behaviour offers: how a class's table is built, shared and
 * extended, and how a call finds its member. Constructors register names with member functions,
 * and call looks up a name, passes the argument on if its kind fits and reports whether something
 * ran. The gates write what they did into their own journal, so a test sees both which member ran
 * and on which instance.
 */
#include "platform/engine/Engine.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw::platform {
namespace {

// Has one operation for each kind of argument: none, int, float, bool and string.
class Gate : public Behaviour {
public:
    // The order of registration is the order in which the table lists the names.
    Gate() : Behaviour("Gate") {
        operation("open", &Gate::open);
        operation("setWidth", &Gate::setWidth);
        operation("setSpeed", &Gate::setSpeed);
        operation("setShut", &Gate::setShut);
        operation("label", &Gate::label);
    }
    void open() { journal.push_back("open"); }
    void setWidth(int w) { journal.push_back("width " + std::to_string(w)); }
    void setSpeed(float s) { journal.push_back("speed " + std::to_string(s)); }
    void setShut(bool s) { journal.push_back(s ? "shut" : "not shut"); }
    void label(std::string text) { journal.push_back("label " + text); }

    std::vector<std::string> journal;
};

// Its own "open" in place of the gate's, and one more operation after the gate's.
class LockedGate : public Gate {
public:
    // The base constructor has already registered the gate's five operations here. "open"
    // therefore replaces an existing entry in its place, while "unlock" is new and goes to the
    // end.
    LockedGate() {
        operation("open", &LockedGate::refuse);
        operation("unlock", &LockedGate::unlock);
    }
    void refuse() { journal.push_back("refused"); }
    void unlock() { journal.push_back("unlocked"); }
};

std::vector<std::string> names(const Behaviour& b) {
    std::vector<std::string> out;
    for (const Operation& op : b.operations()) {
        out.push_back(op.name);
    }
    return out;
}

class Operations : public ::testing::Test {
protected:
    test::TestEngine world;
    Scene& scene() { return world.engine.scenes().activeScene(); }
    template <class T>
    T& make(const char* name) {
        return scene().createObject(name).addComponent<T>();
    }
};

TEST_F(Operations, InstancesOfAClassShareOneTableAndASubclassExtendsItsBase) {
    Gate& first = make<Gate>("first");
    Gate& second = make<Gate>("second");
    LockedGate& locked = make<LockedGate>("locked");
    const std::vector<std::string> gateOps{"open", "setWidth", "setSpeed", "setShut", "label"};

    // Compares addresses, not contents: the two gates must use the very same table.
    EXPECT_EQ(&first.operations(), &second.operations());
    EXPECT_EQ(names(first), gateOps) << "the subclass's table leaves its base's as it was";
    EXPECT_EQ(names(locked), (std::vector<std::string>{"open", "setWidth", "setSpeed", "setShut", "label", "unlock"}))
        << "a replaced operation keeps its place";

    EXPECT_TRUE(first.call("open"));
    EXPECT_TRUE(locked.call("open"));
    EXPECT_TRUE(locked.call("unlock"));
    EXPECT_FALSE(first.call("unlock"));
    EXPECT_EQ(first.journal, (std::vector<std::string>{"open"}));
    EXPECT_TRUE(second.journal.empty()) << "an operation runs on the behaviour it is called on";
    EXPECT_EQ(locked.journal, (std::vector<std::string>{"refused", "unlocked"}));
}

TEST_F(Operations, ACopyRunsItsOperationsOnItself) {
    LockedGate& original = make<LockedGate>("gate");
    SceneObject& copyObject = scene().instantiate(original.object());
    auto* copy = copyObject.getComponent<LockedGate>();
    ASSERT_NE(copy, nullptr);
    // The copy uses the same table as the original, so an operation must be run on the instance it
    // is called on. One tied to the original would write into the wrong journal.
    EXPECT_EQ(&copy->operations(), &original.operations());
    EXPECT_TRUE(copy->call("open"));
    EXPECT_TRUE(copy->call("setWidth", OpArg{4}));
    EXPECT_EQ(copy->journal, (std::vector<std::string>{"refused", "width 4"}));
    EXPECT_TRUE(original.journal.empty());
}

TEST_F(Operations, EachArgumentReachesTheMemberOfItsKind) {
    Gate& gate = make<Gate>("gate");
    struct Case {
        const char* op;
        OpArg arg;
        bool runs;
        const char* heard;
    };
    // The kind has to match exactly: 2.5f is not cut down to 2 for setWidth, open refuses an
    // argument and label refuses to go without one. The speed reads 2.500000 because
    // std::to_string prints six decimals.
    const Case cases[] = {
        {"setWidth", OpArg{7}, true, "width 7"},
        {"setSpeed", OpArg{2.5f}, true, "speed 2.500000"},
        {"setShut", OpArg{true}, true, "shut"},
        {"label", OpArg{std::string("north gate")}, true, "label north gate"},
        {"setWidth", OpArg{2.5f}, false, nullptr},
        {"open", OpArg{1}, false, nullptr},
        {"label", OpArg{}, false, nullptr},
    };
    for (const Case& c : cases) {
        gate.journal.clear();
        EXPECT_EQ(gate.call(c.op, c.arg), c.runs) << c.op;
        // A null heard stands for an empty journal: a refused call must not have reached the
        // member.
        EXPECT_EQ(gate.journal, c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{}) << c.op;
    }
}

} // namespace
} // namespace fw::platform
