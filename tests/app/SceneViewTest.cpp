#include "app/SceneView.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Widgets.h"

#include <gtest/gtest.h>

#include <string>

namespace fw {
namespace {

// A button's label is the first text a player can read on it: its own, else
// the first one below it, depth first, past hidden and destroyed ones.
TEST(ButtonLabel, IsTheFirstVisibleTextOnOrBelowTheButton) {
    platform::Engine engine;
    platform::Scene& scene = engine.scenes().activeScene();
    platform::SceneObject& object = scene.createObject("PlayButton");
    auto& button = object.addComponent<platform::Button>();
    EXPECT_EQ(buttonLabel(button), "");

    platform::SceneObject& hidden = scene.createObject("Hidden", &object);
    hidden.addComponent<platform::Text>("Secret");
    hidden.setActive(false);
    platform::SceneObject& frame = scene.createObject("Frame", &object);
    platform::SceneObject& caption = scene.createObject("Caption", &frame);
    caption.addComponent<platform::Text>("Play");
    scene.createObject("Later", &object).addComponent<platform::Text>("Later");
    EXPECT_EQ(buttonLabel(button), "Play") << "depth first, hidden ones skipped";

    auto& own = object.addComponent<platform::Text>("Start");
    EXPECT_EQ(buttonLabel(button), "Start") << "the button's own text comes first";
    engine.destroy(own);
    EXPECT_EQ(buttonLabel(button), "Play") << "a destroyed text is not read";
}

} // namespace
} // namespace fw
