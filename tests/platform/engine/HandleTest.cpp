/*
 * Checks that handles and guarded actions stop reaching a target once it is destroyed or its scene
 * is unloaded, even after its slot has gone to another target. The fixture loads a scene holding
 * one target and runs a frame, so a test begins with something live. The tests then destroy, copy
 * or unload targets and ask handles made beforehand what they still reach. References stay usable
 * after a destroy call because the memory remains with the scene, but not after an unload, where
 * the handles alone may be asked.
 */
#include "platform/engine/Handle.h"

#include "platform/engine/Engine.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace fw::platform {

namespace {
// Has no hooks of its own; the tests need nothing from it but its identity and its life.
struct Target : Behaviour {
    Target() : Behaviour("Target") {}
};
} // namespace

class HandleTest : public test::EngineTest {
protected:
    // Scene 1 has a single object, so the front object is the one with the target. Scene 2 is
    // empty, so loading it takes the target away without putting another in its place.
    void SetUp() override {
        engine.scenes().registerScene(1, "first",
                                      [](Scene& s) { s.createObject("first").addComponent<Target>(); });
        engine.scenes().registerScene(2, "second", [](Scene&) {});
        engine.scenes().loadScene(1);
        frame();
    }
    // Dereferences both the front object and its component unchecked, so call it while the active
    // scene's first object still has a live Target. After a destroy, getComponent returns null,
    // which is why the tests fetch their references beforehand.
    Target& first() { return *engine.scenes().activeScene().objects().front()->getComponent<Target>(); }
    Target& make(const char* name) {
        return engine.scenes().activeScene().createObject(name).addComponent<Target>();
    }
};

TEST_F(HandleTest, AHandleToALiveTargetReachesItFrameAfterFrame) {
    Target& target = first();
    Handle<Target> behaviour(target);
    Handle<SceneObject> object(target.object());
    frames(3);
    EXPECT_EQ(behaviour.get(), &target);
    EXPECT_EQ(object.get(), &target.object());
    EXPECT_EQ(Handle<Target>(target).get(), &target) << "a second handle shares the target's slot";
    EXPECT_FALSE(Handle<Target>()) << "an empty handle reaches nothing";
}

TEST_F(HandleTest, ADestroyedBehaviourIsGoneFromTheCallOnAndItsSlotServesTheNextTargetOnly) {
    Target& doomed = first();
    Handle<Target> stale(doomed);
    engine.destroy(doomed);
    EXPECT_FALSE(stale) << "dead from the destroy call, before the frame ends";
    EXPECT_FALSE(Handle<Target>(doomed)) << "a handle made to a dead target is stale from the start";
    frame();

    // The freed slot goes to the next target; the old handle must not reach it.
    Target& next = make("next");
    Handle<Target> fresh(next);
    EXPECT_EQ(fresh.get(), &next);
    EXPECT_FALSE(stale);
}

// Everything under a destroyed object is dead from the call on, not from the
// end of the frame: handles, lookups and guarded actions no longer reach it,
// though its memory and onDestroy wait for the frame's end.
TEST_F(HandleTest, ADestroyedObjectTakesItsChildrenAndComponentsWithItAtTheCall) {
    // A component that is no Behaviour, to show that dying with the object does not depend on
    // having hooks.
    struct Sized : Component {};
    SceneObject& parent = first().object();
    SceneObject& child = engine.scenes().activeScene().createObject("child", &parent);
    Target& childTarget = child.addComponent<Target>();
    Handle<SceneObject> parentHandle(parent), childHandle(child);
    Handle<Target> behaviour(first()), childBehaviour(childTarget);
    Handle<Sized> component(parent.addComponent<Sized>());
    int calls = 0;
    std::function<void()> guarded = whileAlive(childTarget, [&calls] { ++calls; });

    engine.destroy(parent);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(behaviour);
    EXPECT_FALSE(childBehaviour);
    EXPECT_FALSE(component) << "a plain component goes with its object too";
    EXPECT_EQ(parent.getComponent<Target>(), nullptr);
    EXPECT_EQ(child.getComponent<Target>(), nullptr);
    EXPECT_EQ(parent.getComponent<Sized>(), nullptr);
    EXPECT_TRUE(parent.getComponents<Component>().empty());
    EXPECT_FALSE(Handle<Target>(childTarget)) << "a handle made after the call is stale from the start";
    guarded();
    EXPECT_EQ(calls, 0) << "a guarded action of a destroyed object runs no more";

    Target& late = child.addComponent<Target>();
    EXPECT_FALSE(late.isAlive()) << "a component added to a destroyed object is born dead";
    EXPECT_EQ(child.getComponent<Target>(), nullptr);
    frame();
    EXPECT_FALSE(behaviour);
    EXPECT_EQ(&childTarget.object(), &child) << "the memory stays with the scene";
}

TEST_F(HandleTest, AnUnloadedSceneLeavesItsHandlesStaleAndASurvivorsLive) {
    Target& unloaded = first();
    Target& survivor = make("survivor");
    // It is the object that is kept across the load, and the behaviour on it stays reachable with
    // it.
    engine.scenes().dontDestroyOnLoad(survivor.object());
    Handle<Target> gone(unloaded), kept(survivor);
    Handle<SceneObject> goneObject(unloaded.object());

    engine.scenes().loadScene(2);
    frame();
    EXPECT_FALSE(gone);
    EXPECT_FALSE(goneObject);
    EXPECT_EQ(kept.get(), &survivor);

    // The scene's memory is gone; a new scene's targets take the freed slots.
    engine.scenes().loadScene(1);
    frame();
    Handle<Target> reloaded(first());
    EXPECT_TRUE(reloaded);
    EXPECT_FALSE(gone);
}

TEST_F(HandleTest, AnInstantiatedCopyHasALifeOfItsOwn) {
    Target& original = first();
    Handle<Target> originalHandle(original);
    // The copy is made while the original still lives; destroying the original afterwards must not
    // touch the copy's handle.
    SceneObject& copy = engine.scenes().activeScene().instantiate(original.object());
    Handle<Target> copyHandle(*copy.getComponent<Target>());
    engine.destroy(original.object());
    frame();
    EXPECT_FALSE(originalHandle);
    EXPECT_EQ(copyHandle.get(), copy.getComponent<Target>());
}

TEST_F(HandleTest, AGuardedActionRunsOnlyWhileItsTargetLives) {
    Target& target = first();
    int calls = 0;
    // The argument passes through the guard to the action: action(2) makes calls 2. After the
    // unload, action(5) would make it 7 if it still ran, so a count of 2 shows the call was
    // dropped.
    std::function<void(int)> action = whileAlive(target, [&calls](int n) { calls += n; });
    action(2);
    EXPECT_EQ(calls, 2);
    engine.scenes().loadScene(2);
    frame();
    action(5);
    EXPECT_EQ(calls, 2) << "the answer came after its scene was unloaded";
}

} // namespace fw::platform
