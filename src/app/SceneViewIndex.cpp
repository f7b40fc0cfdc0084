#include "app/SceneViewIndex.h"

#include "app/SceneView.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

#include <array>
#include <string_view>

namespace fw {

namespace {
// The kinds a look takes as they are, whatever else the object carries.
constexpr std::array<std::string_view, 4> kViewedKinds = {"Button", "Slider", "VehicleController",
                                                          "VehicleCamera"};

// Whether a look can ever find something on the object, by the rules of its
// look: a trigger counts where a marker is drawn or a task's zone is tagged, a
// box where a field or mud is drawn. Tags and components are part of the
// scenes' shape (a change moves its stamp, and the index is gathered again);
// colliders' trigger flags are set when a scene is built. So a seed spot,
// spent and untagged or not, is left out, and looks stay cheap however many
// of them a field holds.
bool showsAnything(const platform::SceneObject& object) {
    if (isPanelName(object.name())) {
        return true;
    }
    bool trigger = false, box = false, drawn = false;
    for (const auto& component : object.components()) {
        const platform::Behaviour* behaviour = component->asBehaviour();
        if (!behaviour || !behaviour->isAlive()) {
            continue;
        }
        const std::string_view type = behaviour->typeName();
        for (std::string_view kind : kViewedKinds) {
            if (type == kind) {
                return true;
            }
        }
        if (type == "BoxCollider") {
            box = true;
            trigger = trigger || static_cast<const platform::BoxCollider*>(behaviour)->isTrigger;
        } else if (type == "Renderer") {
            drawn = true; // its mesh, a marker's or a field's, may be set later
        }
    }
    return (trigger && (drawn || isTaskZoneTag(object.tag()))) || (box && drawn);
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
