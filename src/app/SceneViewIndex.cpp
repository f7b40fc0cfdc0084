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
            trigger = trigger || static_cast<const platform::BoxCollider*>(behaviour)->isTrigger();
        } else if (type == "Renderer") {
            drawn = true; // its mesh, a marker's or a field's, may be set later
        }
    }
    return (trigger && (drawn || isTaskZoneTag(object.tag()))) || (box && drawn);
}
} // namespace

const std::vector<platform::SceneObject*>& SceneViewIndex::objects(const platform::Engine& engine) {
    if (m_engine != engine.serial() || m_stamp != engine.structureStamp()) {
        rebuild(engine);
    } else if (m_tagStamp != engine.tagStamp()) {
        if (retagsKeepObjects(engine)) {
            m_tagStamp = engine.tagStamp();
            m_retagsRead = engine.retagsSinceStructureMoved().size();
        } else {
            rebuild(engine);
        }
    }
    return m_objects;
}

const std::vector<platform::SceneObject*>& SceneViewIndex::activeObjects(const platform::Engine& engine) {
    objects(engine);
    if (m_activeFrom != m_gathered || m_activityStamp != engine.activityStamp()) {
        m_activeFrom = m_gathered;
        m_activityStamp = engine.activityStamp();
        m_active.clear();
        for (platform::SceneObject* object : m_objects) {
            if (object->isAlive() && object->activeInHierarchy()) {
                m_active.push_back(object);
            }
        }
    }
    return m_active;
}

void SceneViewIndex::rebuild(const platform::Engine& engine) {
    ++m_gathered;
    m_engine = engine.serial();
    m_stamp = engine.structureStamp();
    m_tagStamp = engine.tagStamp();
    m_retagsRead = engine.retagsSinceStructureMoved().size();
    m_objects.clear();
    engine.scenes().forEachScene([&](const platform::Scene& scene) {
        for (platform::SceneObject* root : scene.roots()) {
            gather(*root, m_objects);
        }
    });
}

void SceneViewIndex::gather(platform::SceneObject& object, std::vector<platform::SceneObject*>& into) const {
    if (!object.isAlive() || isSeedSpot(object)) {
        return;
    }
    if (showsAnything(object)) {
        into.push_back(&object);
    }
    for (platform::SceneObject* child : object.children()) {
        gather(*child, into);
    }
}

namespace {
// What a tag decides for the walk: a seed spot is left out with all below it,
// a task zone's trigger may be listed, any other tag is like any other.
enum class TagRole { SeedSpot, TaskZone, Other };

TagRole roleOf(const std::string& tag) {
    if (isSeedSpotTag(tag)) {
        return TagRole::SeedSpot;
    }
    return isTaskZoneTag(tag) ? TagRole::TaskZone : TagRole::Other;
}
} // namespace

// The walk reads a tag only for its role. A tag set to another of the same
// role changes nothing; a seed spot untagged once worked (hundreds of them
// in a field) changes nothing either when nothing on or below it would be
// listed now. Anything else is walked again. Every tag an object held since
// the last walk is weighed against the one it holds now, so the first of its
// records, the one that matters, is among them.
bool SceneViewIndex::retagsKeepObjects(const platform::Engine& engine) const {
    const std::vector<platform::Engine::Retag>& retags = engine.retagsSinceStructureMoved();
    std::vector<platform::SceneObject*> found;
    for (size_t i = m_retagsRead; i < retags.size(); ++i) {
        platform::SceneObject& object = *retags[i].object;
        const TagRole was = roleOf(retags[i].previous);
        const TagRole now = roleOf(object.tag());
        if (was == now) {
            continue;
        }
        if (was != TagRole::SeedSpot || now != TagRole::Other) {
            return false;
        }
        gather(object, found);
        if (!found.empty()) {
            return false;
        }
    }
    return true;
}

} // namespace fw
