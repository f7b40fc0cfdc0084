// The one table of mesh kinds against the scenes: every mesh a scene object
// shows, in any scene and any level, is a kind with a glyph for the terminal
// and a model for the window.
#include "app/view/MeshKinds.h"
#include "app/Game.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Render.h"
#include "scenes/Scenes.h"

#ifdef FIELDWORK_WINDOW
#include "app/render/MeshLibrary.h"
#endif

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace fw {
namespace {

constexpr int kGameplayScene = 2;
constexpr int kLevels = 10;

// The mesh names of every object, active or not, of the scenes loaded now.
void collectMeshes(const platform::Engine& engine, std::set<std::string>& meshes) {
    engine.scenes().forEachScene([&](const platform::Scene& scene) {
        for (const auto& object : scene.objects()) {
            for (const auto& component : object->components()) {
                if (auto* renderer = dynamic_cast<const platform::Renderer*>(component.get())) {
                    meshes.insert(renderer->mesh);
                }
            }
        }
    });
}

// A scene, or the gameplay scene at a level, played for a second.
void playBriefly(int scene, int level, std::set<std::string>& meshes) {
    Game game(GameOptions{}, registerScenes);
    game.prefs().setInt("Level", level);
    game.engine().scenes().loadScene(scene);
    for (int frame = 0; frame < 60; ++frame) {
        game.step();
    }
    collectMeshes(game.engine(), meshes);
}

std::set<std::string> meshesOfEveryScene() {
    std::set<std::string> meshes;
    playBriefly(0, 0, meshes);
    playBriefly(1, 0, meshes);
    for (int level = 0; level < kLevels; ++level) {
        playBriefly(kGameplayScene, level, meshes);
    }
    return meshes;
}

TEST(MeshKinds, EveryMeshTheScenesUseIsAKindWithAGlyphAndAModel) {
    const std::set<std::string> meshes = meshesOfEveryScene();
    ASSERT_GT(meshes.size(), 20u) << "the scenes were read";
    for (const std::string& mesh : meshes) {
        SCOPED_TRACE(mesh);
        const view::MeshKindId id = view::MeshKinds::find(mesh);
        ASSERT_NE(id, view::MeshKinds::box()) << "a mesh no face knows, drawn as the plain box";
        const view::MeshKind& kind = view::MeshKinds::of(id);
        EXPECT_TRUE(std::isgraph(static_cast<unsigned char>(kind.glyph)));
        EXPECT_FALSE(kind.legend.empty()) << "the terminal's help names it";
#ifdef FIELDWORK_WINDOW
        EXPECT_TRUE(render::MeshLibrary::find(kind.name)) << "the window has a model of it";
#endif
    }
    EXPECT_TRUE(meshes.count("bridge") && meshes.count("belt"))
        << "the bridge and the grain belt stand in scenes";
}

TEST(MeshKinds, EveryKindOfTheTableHasAModelAndOneRowAndAnUnknownNameIsThePlainBox) {
    std::set<std::string_view> names;
    for (const view::MeshKind& kind : view::MeshKinds::all()) {
        SCOPED_TRACE(std::string(kind.name));
        EXPECT_TRUE(names.insert(kind.name).second) << "one row a kind";
        EXPECT_EQ(view::MeshKinds::of(view::MeshKinds::find(kind.name)).name, kind.name);
#ifdef FIELDWORK_WINDOW
        EXPECT_TRUE(render::MeshLibrary::find(kind.name));
#endif
    }
    EXPECT_EQ(view::MeshKinds::find("windmill"), view::MeshKinds::box());
    EXPECT_EQ(view::MeshKinds::find(""), view::MeshKinds::box());
}

} // namespace
} // namespace fw

namespace fw {
namespace {

// One glyph a thing: kinds that share a glyph are the same thing to the player
// (of one tone: a bridge is road, a box a prop); mud and river, wall and fence differ.
TEST(MeshKinds, KindsThatShareAGlyphAreOneThingToThePlayer) {
    const std::vector<view::MeshKind>& kinds = view::MeshKinds::all();
    for (size_t a = 0; a < kinds.size(); ++a) {
        for (size_t b = a + 1; b < kinds.size(); ++b) {
            if (kinds[a].glyph == kinds[b].glyph) {
                EXPECT_EQ(kinds[a].tone, kinds[b].tone)
                    << kinds[a].name << " and " << kinds[b].name << " share '" << kinds[a].glyph << "'";
            }
        }
    }
    auto glyph = [&](std::string_view name) { return kinds[view::MeshKinds::find(name)].glyph; };
    EXPECT_NE(glyph("mud"), glyph("river"));
    EXPECT_NE(glyph("wall"), glyph("fence"));
}

} // namespace
} // namespace fw
