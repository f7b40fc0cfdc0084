#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fw::platform {
namespace {

// A small family of component classes: lookups by type answer as a cast would,
// a base class finding its subclasses too.
class Tool : public Behaviour {
public:
    explicit Tool(std::string_view name = "Tool") : Behaviour(name) {}
};
class Plough : public Tool {
public:
    Plough() : Tool("Plough") {}
};
class Sprayer : public Tool {
public:
    Sprayer() : Tool("Sprayer") {}
};
class Tag : public Component {};

template <class T>
std::vector<const Component*> found(const SceneObject& object) {
    std::vector<const Component*> out;
    for (T* t : object.getComponents<T>()) {
        out.push_back(t);
    }
    return out;
}

TEST(ComponentLookup, FindsByClassAndBaseClassInTheObjectsOrderPastDestroyedOnes) {
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    // A first object teaches the lookups each class; the second must get the
    // same answers from what was learnt.
    for (int round = 0; round < 2; ++round) {
        SceneObject& tractor = scene.createObject("tractor" + std::to_string(round));
        Tag& tag = tractor.addComponent<Tag>();
        Sprayer& sprayer = tractor.addComponent<Sprayer>();
        Plough& plough = tractor.addComponent<Plough>();
        Tool& tool = tractor.addComponent<Tool>();

        EXPECT_EQ(tractor.getComponent<Tool>(), &sprayer) << round;
        EXPECT_EQ(tractor.getComponent<Plough>(), &plough) << round;
        EXPECT_EQ(tractor.getComponent<Tag>(), &tag) << round;
        EXPECT_EQ(tractor.getComponent<Behaviour>(), &sprayer) << round;
        EXPECT_EQ(found<Tool>(tractor), (std::vector<const Component*>{&sprayer, &plough, &tool})) << round;
        EXPECT_EQ(found<const Sprayer>(tractor), (std::vector<const Component*>{&sprayer})) << round;
        EXPECT_EQ(tag.as<Behaviour>(), nullptr) << round;
        EXPECT_EQ(plough.as<Tool>(), &plough) << round;

        engine.destroy(sprayer);
        EXPECT_EQ(tractor.getComponent<Tool>(), &plough) << round;
        EXPECT_EQ(tractor.getComponent<Sprayer>(), nullptr) << round;
    }
}

TEST(ComponentLookup, ACopyIsFoundAsTheClassOfItsOriginal) {
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    SceneObject& original = scene.createObject("original");
    original.addComponent<Plough>();
    SceneObject& copy = scene.instantiate(original);
    Plough* plough = copy.getComponent<Plough>();
    ASSERT_NE(plough, nullptr);
    EXPECT_EQ(copy.getComponent<Tool>(), plough);
    EXPECT_EQ(copy.getComponent<Sprayer>(), nullptr);
    EXPECT_EQ(&plough->object(), &copy);
}

template <class T>
std::vector<std::string> namesOf(const Scene& scene) {
    std::vector<std::string> out;
    for (const Component* c : scene.componentsMadeAs<T>()) {
        out.push_back(c->object().name());
    }
    return out;
}

// A scene lists its components by the class they were made as, in the order
// of its objects whenever each component was added, a copy and a move to the
// surviving scene included; a subclass has its own list.
TEST(ComponentLookup, ASceneListsItsComponentsByClassInTheOrderOfItsObjects) {
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    SceneObject& barn = scene.createObject("barn");
    SceneObject& field = scene.createObject("field");
    SceneObject& truck = scene.createObject("truck");
    field.addComponent<Tool>();
    truck.addComponent<Plough>();
    barn.addComponent<Tool>(); // added late, listed at its object's place
    truck.addComponent<Tool>();
    truck.addComponent<Tool>();
    scene.instantiate(barn).setName("barn copy");
    EXPECT_EQ(namesOf<Tool>(scene), (std::vector<std::string>{"barn", "field", "truck", "truck", "barn copy"}));
    EXPECT_EQ(namesOf<Plough>(scene), (std::vector<std::string>{"truck"}));
    EXPECT_TRUE(scene.componentsMadeAs<Sprayer>().empty());

    engine.scenes().dontDestroyOnLoad(field);
    EXPECT_EQ(namesOf<Tool>(scene), (std::vector<std::string>{"barn", "truck", "truck", "barn copy"}));
    EXPECT_EQ(namesOf<Tool>(engine.scenes().persistentScene()), (std::vector<std::string>{"field"}));
}

// A change to the scenes, and whether a stamp moves with it.
struct Step {
    std::string what;
    std::function<void()> change;
    bool moves;
};

void expectMoves(const std::vector<Step>& steps, const std::function<uint64_t()>& stamp) {
    for (const Step& step : steps) {
        const uint64_t before = stamp();
        step.change();
        EXPECT_EQ(stamp() != before, step.moves) << step.what;
    }
}

// What a reader gathers about which objects exist and how they hang together
// is keyed on the structure stamp: it must move with every such change, and
// stand still for what a reader reads afresh (moves, activation, enabling).
TEST(ComponentLookup, TheStructureStampMovesWithTheShapeOfTheScenesOnly) {
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    SceneObject& yard = scene.createObject("yard");
    SceneObject& shed = scene.createObject("shed");
    SceneObject& tractor = scene.createObject("tractor", &yard);
    Tool& tool = tractor.addComponent<Tool>();
    const std::vector<Step> steps = {
        {"an object made", [&] { scene.createObject("bale"); }, true},
        {"a copy made", [&] { scene.instantiate(tractor); }, true},
        {"a component added", [&] { tractor.addComponent<Tag>(); }, true},
        {"a new parent", [&] { tractor.setParent(&shed); }, true},
        {"a new tag", [&] { tractor.setTag("Player"); }, false},
        {"a new name", [&] { tractor.setName("TractorPanel"); }, true},
        {"a destroyed child leaves its parent", [&] {
             engine.destroy(tractor);
             engine.frame(1.0 / 60);
         }, true},
        {"a move", [&] { shed.setPosition({1, 0, 0}); }, false},
        {"a deactivation", [&] { yard.setActive(false); }, false},
        {"a component disabled", [&] { tool.setEnabled(false); }, false},
    };
    expectMoves(steps, [&] { return engine.structureStamp(); });
}

// What a reader gathers by tag is keyed on the tag stamp besides; the tags set
// since the structure last changed are kept in order with the tag each object
// had, so a reader can follow them one by one, and are dropped once it changes.
TEST(ComponentLookup, TheTagStampMovesWithEveryNewTagAndTheRetagsAreKeptInOrder) {
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    SceneObject& spot = scene.createObject("spot");
    SceneObject& other = scene.createObject("other");
    const std::vector<Step> steps = {
        {"a new tag", [&] { spot.setTag("SunFlowerSeed"); }, true},
        {"the same tag again", [&] { spot.setTag("SunFlowerSeed"); }, false},
        {"another object's tag", [&] { other.setTag("Pick"); }, true},
        {"a tag set back", [&] { spot.setTag("Untagged"); }, true},
        {"a move", [&] { spot.setPosition({1, 0, 0}); }, false},
    };
    expectMoves(steps, [&] { return engine.tagStamp(); });
    const std::vector<Engine::Retag>& retags = engine.retagsSinceStructureMoved();
    ASSERT_EQ(retags.size(), 3u);
    EXPECT_EQ(retags[0].object, &spot);
    EXPECT_EQ(retags[0].previous, "Untagged");
    EXPECT_EQ(retags[1].object, &other);
    EXPECT_EQ(retags[2].previous, "SunFlowerSeed");
    EXPECT_EQ(scene.taggedWith("Pick")->front(), &other);

    scene.createObject("bale");
    EXPECT_TRUE(engine.retagsSinceStructureMoved().empty());

    // A reader that never looks cannot make the record grow without end: past
    // a few thousand tags the structure stamp moves, and readers gather afresh.
    const uint64_t structure = engine.structureStamp();
    for (int i = 0; i < 10000; ++i) {
        spot.setTag(i % 2 ? "Untagged" : "SunFlowerSeed");
    }
    EXPECT_NE(engine.structureStamp(), structure);
    EXPECT_LT(engine.retagsSinceStructureMoved().size(), 10000u);
}

// What a reader gathers about which objects are live is keyed on the
// activity stamp besides: it moves whenever an object or a component is
// switched, and not for a switch to what already holds, nor for a move.
TEST(ComponentLookup, TheActivityStampMovesWhenAnythingIsSwitched) {
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    SceneObject& yard = scene.createObject("yard");
    SceneObject& tractor = scene.createObject("tractor", &yard);
    Tool& tool = tractor.addComponent<Tool>();
    const std::vector<Step> steps = {
        {"a parent deactivated", [&] { yard.setActive(false); }, true},
        {"deactivated again", [&] { yard.setActive(false); }, false},
        {"a child deactivated under it", [&] { tractor.setActive(false); }, true},
        {"both activated", [&] { yard.setActive(true); tractor.setActive(true); }, true},
        {"a component disabled", [&] { tool.setEnabled(false); }, true},
        {"disabled again", [&] { tool.setEnabled(false); }, false},
        {"a move", [&] { tractor.setPosition({1, 0, 0}); }, false},
        {"a component destroyed", [&] { engine.destroy(tool); }, true},
        {"an object destroyed", [&] { engine.destroy(yard); }, true},
    };
    expectMoves(steps, [&] { return engine.activityStamp(); });
}

} // namespace
} // namespace fw::platform
