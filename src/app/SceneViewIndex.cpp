#include "app/SceneViewIndex.h"

#include "app/SceneView.h"
#include "platform/engine/Engine.h"

#include <array>
#include <string_view>

namespace fw {

namespace {
// The kinds a look reads; a Renderer counts only beside a box collider.
constexpr std::array<std::string_view, 5> kViewedKinds = {"Button", "Slider", "BoxCollider", "VehicleController",
                                                          "VehicleCamera"};

bool showsAnything(const platform::SceneObject& object) {
    if (isPanelName(object.name())) {
        return true;
    }
    for (const auto& component : object.components()) {
        const platform::Behaviour* behaviour = component->asBehaviour();
        if (!behaviour || !behaviour->isAlive()) {
            continue;
        }
        for (std::string_view kind : kViewedKinds) {
            if (behaviour->typeName() == kind) {
                return true;
            }
        }
    }
    return false;
}
} // namespace

const std::vector<platform::SceneObject*>& SceneViewIndex::objects(const platform::Engine& engine) {
    if (m_engine != &engine || m_stamp != engine.structureStamp()) {
        rebuild(engine);
    }
    return m_objects;
}

void SceneViewIndex::rebuild(const platform::Engine& engine) {
    m_engine = &engine;
    m_stamp = engine.structureStamp();
    m_objects.clear();
    engine.scenes().forEachScene([&](const platform::Scene& scene) {
        for (platform::SceneObject* root : scene.roots()) {
            gather(*root);
        }
    });
}

void SceneViewIndex::gather(platform::SceneObject& object) {
    if (!object.isAlive() || isSeedSpot(object)) {
        return;
    }
    if (showsAnything(object)) {
        m_objects.push_back(&object);
    }
    for (platform::SceneObject* child : object.children()) {
        gather(*child);
    }
}

} // namespace fw
