#include "app/SceneViewIndex.h"

#include "app/SceneView.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace fw {

namespace {
using Kind = SceneViewIndex::Kind;

// The kind a look reads a component of this type name as, if any (these
// engine classes have no subclasses: the name tells them).
std::optional<Kind> kindNamed(std::string_view type) {
    constexpr std::array<std::pair<std::string_view, Kind>, 6> kKinds = {{
        {"Button", Kind::Button},
        {"Slider", Kind::Slider},
        {"BoxCollider", Kind::BoxCollider},
        {"Renderer", Kind::Renderer},
        {"VehicleController", Kind::VehicleController},
        {"VehicleCamera", Kind::VehicleCamera},
    }};
    for (const auto& [name, kind] : kKinds) {
        if (type == name) {
            return kind;
        }
    }
    return std::nullopt;
}

// Appends the object's living components of the kinds a look reads, and
// tells whether a look can ever find something on the object, by the rules
// of its look: buttons, sliders, vehicles and their cameras as they are, a
// trigger where a marker is drawn or a task's zone is tagged, a box where a
// field or mud is drawn. Tags and components are part of the scenes' shape (a
// change moves its stamp, and the index is gathered again), and so is a
// collider's trigger flag. So a seed spot, spent and
// untagged or not, is left out, and looks stay cheap however many of them a
// field holds.
bool showsAnything(const platform::SceneObject& object, std::vector<SceneViewIndex::Part>& parts) {
    bool shown = isPanelName(object.name());
    bool trigger = false, box = false, drawn = false;
    for (const auto& component : object.components()) {
        platform::Behaviour* behaviour = component->asBehaviour();
        if (!behaviour || !behaviour->isAlive()) {
            continue;
        }
        const std::optional<Kind> kind = kindNamed(behaviour->typeName());
        if (!kind) {
            continue;
        }
        parts.push_back({*kind, behaviour});
        if (*kind == Kind::BoxCollider) {
            box = true;
            trigger = trigger || static_cast<const platform::BoxCollider*>(behaviour)->isTrigger();
        } else if (*kind == Kind::Renderer) {
            drawn = true; // its mesh, a marker's or a field's, may be set later
        } else {
            shown = true;
        }
    }
    return shown || (trigger && (drawn || isTaskZoneTag(object.tag()))) || (box && drawn);
}
} // namespace

void SceneViewIndex::refresh(const platform::Engine& engine) {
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
}

const std::vector<const SceneViewIndex::Listed*>& SceneViewIndex::activeObjects(const platform::Engine& engine) {
    refresh(engine);
    if (m_activeFrom != m_gathered || m_activityStamp != engine.activityStamp()) {
        m_activeFrom = m_gathered;
        m_activityStamp = engine.activityStamp();
        m_active.clear();
        for (const Listed& listed : m_listed) {
            if (listed.object->isAlive() && listed.object->activeInHierarchy()) {
                m_active.push_back(&listed);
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
    m_listed.clear();
    m_parts.clear();
    engine.scenes().forEachScene([&](const platform::Scene& scene) {
        for (platform::SceneObject* root : scene.roots()) {
            gather(*root, m_listed, m_parts);
        }
    });
}

void SceneViewIndex::gather(platform::SceneObject& object, std::vector<Listed>& into,
                            std::vector<Part>& parts) const {
    if (!object.isAlive() || isSeedSpot(object)) {
        return;
    }
    const size_t first = parts.size();
    if (showsAnything(object, parts)) {
        into.push_back({&object, isPanelName(object.name()), static_cast<uint32_t>(first),
                        static_cast<uint32_t>(parts.size())});
    } else {
        parts.resize(first);
    }
    for (platform::SceneObject* child : object.children()) {
        gather(*child, into, parts);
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
    std::vector<Listed> found;
    std::vector<Part> parts;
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
        gather(object, found, parts);
        if (!found.empty()) {
            return false;
        }
    }
    return true;
}

} // namespace fw
