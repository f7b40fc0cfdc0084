/*
 * Builds one scene with hidden, nested, doubled, destroyed and kept objects, then checks that the
 * listing by component type gives the same renderers, in the same order, as a walk that asks each
 * active object for its renderer. The comparison runs twice on one engine, before and after a
 * change, so a listing gone stale in between would fail.
 */
#include "app/view/ActiveComponents.h"
#include "app/view/SceneQueries.h"
#include "platform/render/Render.h"

#include <gtest/gtest.h>

#include <vector>

namespace fw::view {
namespace {

// The lists give what a walk over every object finds: the first live renderer
// of each active living object, the surviving scene first, in creation order.
TEST(ActiveComponents, FindWhatAWalkOverEveryObjectFinds) {
    platform::Engine engine;
    platform::Scene& scene = engine.scenes().activeScene();
    platform::SceneObject& hidden = scene.createObject("hidden");
    hidden.addComponent<platform::Renderer>();
    hidden.setActive(false);
    platform::SceneObject& under = scene.createObject("under hidden", &hidden);
    under.addComponent<platform::Renderer>();
    platform::SceneObject& two = scene.createObject("two");
    platform::Renderer& first = two.addComponent<platform::Renderer>();
    two.addComponent<platform::Renderer>();
    platform::SceneObject& gone = scene.createObject("gone");
    gone.addComponent<platform::Renderer>();
    platform::SceneObject& late = scene.createObject("late");
    platform::SceneObject& kept = scene.createObject("kept");
    kept.addComponent<platform::Renderer>();
    engine.scenes().dontDestroyOnLoad(kept);
    // These two are added out of step with the objects: the list must follow the order of the
    // objects, not that of the addComponent calls.
    hidden.addComponent<platform::Renderer>();
    late.addComponent<platform::Renderer>();
    // No frame runs before the comparison, so a destroyed object has to drop out at once.
    engine.destroy(gone);

    auto compare = [&](const char* step) {
        std::vector<const platform::Renderer*> walked;
        forEachActiveObject(engine, [&](platform::SceneObject& object) {
            if (const auto* renderer = object.getComponent<platform::Renderer>()) {
                walked.push_back(renderer);
            }
        });
        std::vector<const platform::Renderer*> listed;
        forEachActive<platform::Renderer>(engine, [&](platform::Renderer& r) { listed.push_back(&r); });
        EXPECT_EQ(listed, walked) << step;
        return listed.size();
    };
    EXPECT_EQ(compare("as made"), 3u) << "kept, two, late";
    hidden.setActive(true);
    engine.destroy(first);
    // Kept, hidden, under, two and late: two still counts, now through its second renderer.
    EXPECT_EQ(compare("the hidden one shown, a first renderer destroyed"), 5u);
}

} // namespace
} // namespace fw::view
