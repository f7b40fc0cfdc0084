/*
 * Checks how the scene is read for the autopilot: first which text counts as a button's label,
 * then whether a look through a kept index equals a look made from scratch. The second test builds
 * one scene, changes it step by step and compares both looks after each change, list by list. The
 * same index lives through all the steps, so anything it fails to notice shows up as a difference
 * at that step or a later one. The steps build on each other, and the closing counts depend on the
 * state they leave.
 */
#include "app/SceneView.h"
#include "app/SceneViewIndex.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace fw {
namespace {

// A button's label is the first text a player can read on it: its own, else
// the first one below it, depth first, past hidden and destroyed ones.
TEST(ButtonLabel, IsTheFirstVisibleTextOnOrBelowTheButton) {
    platform::Engine engine;
    platform::Scene& scene = engine.scenes().activeScene();
    platform::SceneObject& object = scene.createObject("PlayButton");
    auto& button = object.addComponent<platform::Button>();
    // With no text on it or below it, a button has an empty label rather than none.
    EXPECT_EQ(buttonLabel(button), "");

    platform::SceneObject& hidden = scene.createObject("Hidden", &object);
    hidden.addComponent<platform::Text>("Secret");
    hidden.setActive(false);
    platform::SceneObject& frame = scene.createObject("Frame", &object);
    // The caption sits one level deeper than "Later" but in an earlier branch. A search level by
    // level would find "Later" first; depth first finds "Play".
    platform::SceneObject& caption = scene.createObject("Caption", &frame);
    caption.addComponent<platform::Text>("Play");
    scene.createObject("Later", &object).addComponent<platform::Text>("Later");
    EXPECT_EQ(buttonLabel(button), "Play") << "depth first, hidden ones skipped";

    auto& own = object.addComponent<platform::Text>("Start");
    EXPECT_EQ(buttonLabel(button), "Start") << "the button's own text comes first";
    engine.destroy(own);
    // No frame runs between destroying the text and reading the label, so the text must be passed
    // over from the moment it is destroyed.
    EXPECT_EQ(buttonLabel(button), "Play") << "a destroyed text is not read";
}

// Compares whole lists, so a different order fails as much as a missing entry. The checks do not
// stop the test, so every list that differs is reported with the step that caused it.
void expectSame(const SceneView& kept, const SceneView& fresh, const std::string& step) {
    EXPECT_EQ(kept.buttons, fresh.buttons) << step;
    EXPECT_EQ(kept.sliders, fresh.sliders) << step;
    EXPECT_EQ(kept.targets, fresh.targets) << step;
    EXPECT_EQ(kept.fields, fresh.fields) << step;
    EXPECT_EQ(kept.vehicles, fresh.vehicles) << step;
    EXPECT_EQ(kept.cameras, fresh.cameras) << step;
    EXPECT_EQ(kept.panels, fresh.panels) << step;
}

// The autopilot keeps an index between looks: whatever changes in the scene,
// a look through it sees what a look from scratch sees, in the same order.
TEST(SceneView, ALookThroughAKeptIndexSeesWhatAFreshLookSees) {
    test::TestEngine game{test::Physics::With};
    platform::Engine& engine = game.engine;
    platform::Scene& scene = engine.scenes().activeScene();
    platform::SceneObject& canvas = scene.createObject("Canvas");
    platform::SceneObject& pause = scene.createObject("PausePanel", &canvas);
    pause.addComponent<platform::Button>();
    platform::SceneObject& field = scene.createObject("Field");
    field.addComponent<platform::Renderer>().mesh = "field";
    field.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{20, 1, 20}, true);
    platform::SceneObject& spot = scene.createObject("Spot", &field);
    spot.setTag("SunFlowerSeed");
    spot.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{1, 1, 1}, true);
    // Spots are untagged one by one as a field is worked: most have nothing
    // on them a look shows, but a tag's role can still change what it finds.
    platform::SceneObject& worked = scene.createObject("Spot", &field);
    worked.setTag("SunFlowerSeed");
    worked.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{1, 1, 1}, true);
    scene.createObject("Plant", &worked).addComponent<platform::Renderer>().mesh = "plant";
    // Tagged like the other spots but with a button below it, so a change of its tag can also
    // change which buttons a look lists.
    platform::SceneObject& gated = scene.createObject("Spot", &field);
    gated.setTag("SunFlowerSeed");
    scene.createObject("Gate", &gated).addComponent<platform::Button>();
    platform::SceneObject& marker = scene.createObject("Marker");
    // The renderer has no mesh yet; a later step sets it in place, with no object or component
    // added, and the index has to notice that too.
    auto& markerLook = marker.addComponent<platform::Renderer>();
    marker.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{2, 2, 2}, true);
    platform::SceneObject& tractor = scene.createObject("Tractor");
    auto& controller = tractor.addComponent<platform::VehicleController>();

    // Starts empty and is filled by the first step, which changes nothing; from then on it carries
    // its state from one step to the next.
    SceneViewIndex index;
    struct Step {
        std::string what;
        std::function<void()> change;
    };
    // Order matters here: the field's button must be added before it is destroyed, and the first
    // spot goes from seed to "Pick", then solid, then back to a trigger. A step moved or removed
    // may alter the counts at the end.
    const std::vector<Step> steps = {
        {"as built", [] {}},
        {"a marker shown", [&] { markerLook.mesh = "marker"; }},
        {"a panel hidden", [&] { pause.setActive(false); }},
        {"a panel shown again", [&] { pause.setActive(true); }},
        {"a button added before the panel", [&] {
             platform::SceneObject& play = scene.createObject("Play", &canvas);
             play.addComponent<platform::Button>();
         }},
        {"the tractor moved under the canvas", [&] { tractor.setParent(&canvas); }},
        {"a vehicle disabled", [&] { controller.setEnabled(false); }},
        {"a button no longer interactable", [&] { pause.getComponent<platform::Button>()->interactable = false; }},
        {"a camera added to the tractor", [&] { tractor.addComponent<platform::VehicleCamera>(); }},
        {"a button added to the field", [&] { field.addComponent<platform::Button>(); }},
        {"the field drawn as mud", [&] { field.getComponent<platform::Renderer>()->mesh = "mud"; }},
        {"the field's button destroyed", [&] { engine.destroy(*field.getComponent<platform::Button>()); }},
        {"a spot worked, nothing on it shown", [&] { worked.setTag("Untagged"); }},
        {"a spot untagged, a button on it", [&] { gated.setTag("Untagged"); }},
        {"an object tagged a spot, its button hidden", [&] { gated.setTag("SunFlowerSeed"); }},
        {"tags set and set back between looks", [&] {
             // Both objects end with the tags they began with, so the look must come out as it did
             // after the step before.
             gated.setTag("Untagged");
             gated.setTag("SunFlowerSeed");
             worked.setTag("Pick");
             worked.setTag("Untagged");
         }},
        {"a worked spot tagged a task zone", [&] { worked.setTag("Seeding"); }},
        {"the zone's tag set to another zone's", [&] { worked.setTag("Spray"); }},
        {"the zone untagged again", [&] { worked.setTag("Untagged"); }},
        {"a spot no longer a spot", [&] { spot.setTag("Pick"); }},
        {"the task zone made solid", [&] { spot.getComponent<platform::BoxCollider>()->setTrigger(false); }},
        {"an empty object made", [&] { scene.createObject("Empty"); }},
        {"the task zone made a trigger again", [&] { spot.getComponent<platform::BoxCollider>()->setTrigger(true); }},
        {"an object renamed into a panel", [&] { field.setName("FieldPanel"); }},
        {"the marker destroyed", [&] { engine.destroy(marker); }},
        {"a frame later", [&] { engine.frame(1.0 / 60); }},
        {"a slider made in a new object", [&] {
             scene.createObject("Work", &canvas).addComponent<platform::Slider>();
         }},
    };
    for (const Step& step : steps) {
        step.change();
        // Both looks are taken with no change between them, so any difference comes from the index
        // and not from the scene.
        expectSame(SceneView::look(engine, index), SceneView::look(engine), step.what);
    }
    const SceneView last = SceneView::look(engine, index);
    EXPECT_EQ(last.targets.size(), 1u) << "the former spot, now a task zone";
    // These are the pause panel and the field, which became a panel only by being renamed.
    EXPECT_EQ(last.panels.size(), 2u);
    EXPECT_EQ(last.sliders.size(), 1u);

    // A field of spots, sown and untagged or not, costs a look nothing: none of them is listed.
    platform::SceneObject& sown = scene.createObject("Spot", &canvas);
    sown.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{1, 1, 1}, true);
    sown.setTag("Untagged");
    const auto& listed = index.activeObjects(engine);
    // Equal looks alone would not show this: a listed spot that adds nothing to a look still has
    // to be visited. So the index's own list is searched for the object.
    EXPECT_TRUE(std::none_of(listed.begin(), listed.end(),
                             [&](const SceneViewIndex::Listed* l) { return l->object == &sown; }));
    expectSame(SceneView::look(engine, index), SceneView::look(engine), "a spent spot");
}

} // namespace
} // namespace fw
