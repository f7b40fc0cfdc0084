/*
 * Builds, copies, finds, wakes and moves the objects of a scene, and keeps the lists that make
 * lookups by tag and by component kind cheap. Each object gets a serial when it is enlisted, and
 * both kinds of list stay sorted by it, which keeps them in the order of objects(). Objects made
 * before goLive() start inactive unless their parent is active; goLive() then activates the loaded
 * tree, and later roots start active at once.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace fw::platform {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : m_engine(&engine), m_buildIndex(buildIndex), m_name(std::move(name)) {}

Scene::~Scene() = default;

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    m_objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *m_objects.back();
    enlist(object);
    // A parent from another scene is ignored and the object becomes a root here.
    if (parent && &parent->scene() == this) {
        object.m_parent = parent;
        parent->m_children.push_back(&object);
        object.m_activeInHierarchy = parent->m_activeInHierarchy;
    } else {
        addRoot(object);
        object.m_activeInHierarchy = m_live;
    }
    object.m_everActive = object.m_activeInHierarchy;
    return object;
}

SceneObject& Scene::copyTree(const SceneObject& source, SceneObject* parent) {
    SceneObject& copy = createObject(source.name(), parent);
    // Build the copy inactive so its components wake up together once it is complete.
    copy.m_activeInHierarchy = false;
    // Only the object's own flag is copied. The copy stays inactive in the hierarchy, and so do
    // the children made under it, until instantiate() activates the finished tree.
    copy.m_activeSelf = source.activeSelf();
    copy.m_tag = source.m_tag;
    // createObject() listed the copy under the tag it was made with; this lists it under the
    // source's tag too. The earlier entry stays, which is why readers of a tag list check the tag.
    indexTag(copy);
    copy.m_localPosition = source.m_localPosition;
    copy.m_localRotation = source.m_localRotation;
    copy.m_localScale = source.m_localScale;
    copy.localChanged();
    for (auto& c : source.components()) {
        if (!c->isAlive()) {
            continue;
        }
        if (!c->m_cloner) {
            m_engine->log().error("A component of '" + source.name() +
                                  "' cannot be copied; the copy goes without it");
            continue;
        }
        copy.attach(c->m_cloner(*c));
    }
    for (SceneObject* child : source.children()) {
        if (child->isAlive()) {
            copyTree(*child, &copy);
        }
    }
    return copy;
}

SceneObject& Scene::instantiate(const SceneObject& source, SceneObject* parent) {
    // createObject() would make a root in this case anyway, but the parent must be cleared here so
    // that m_live, not the foreign parent's state, decides the activation below.
    if (parent && &parent->scene() != this) {
        parent = nullptr;
    }
    SceneObject& copy = copyTree(source, parent);
    bool parentActive = parent ? parent->activeInHierarchy() : m_live;
    if (parentActive && copy.activeSelf()) {
        copy.propagateActivation(true);
    }
    return copy;
}

SceneObject* Scene::find(std::string_view path) const {
    // Each pass matches one name among the live objects of a level, then steps down to the
    // children of the match. The first match is final: with two roots named "Canvas",
    // "Canvas/PausePanel" is looked for under the first only. An empty path gives null, and a
    // trailing slash is ignored.
    const SceneObject::Children* level = &m_roots;
    SceneObject* current = nullptr;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        current = nullptr;
        for (SceneObject* o : *level) {
            if (o->isAlive() && o->name() == part) {
                current = o;
                break;
            }
        }
        if (!current) {
            return nullptr;
        }
        level = &current->children();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

void Scene::enlist(SceneObject& object) {
    structureChanged();
    object.m_serial = m_nextSerial++;
    indexTag(object);
}

std::vector<SceneObject*>& Scene::tagList(const std::string& tag) {
    if (tag == SceneObject::kUntagged) {
        if (!m_untagged) {
            m_untagged = &m_tagged[tag];
        }
        return *m_untagged;
    }
    // Both pointers refer to the same map entry, so they must change together. A tag not seen
    // before gets an empty list.
    if (!m_lastTag || *m_lastTag != tag) {
        auto entry = m_tagged.try_emplace(tag).first;
        m_lastTag = &entry->first;
        m_lastTagged = &entry->second;
    }
    return *m_lastTagged;
}

void Scene::indexTag(SceneObject& object) {
    auto& list = tagList(object.tag());
    // An object being made is the newest of its scene: its place is at the end.
    if (list.empty() || list.back()->m_serial < object.m_serial) {
        list.push_back(&object);
        return;
    }
    // An object tagged later goes back to its place by serial: 5 lands between 3 and 7. If it is
    // already listed, the search finds the object itself and nothing is added twice.
    auto at = std::lower_bound(list.begin(), list.end(), object.m_serial,
                               [](const SceneObject* o, uint64_t serial) { return o->m_serial < serial; });
    if (at == list.end() || *at != &object) {
        list.insert(at, &object);
    }
}

const std::vector<SceneObject*>* Scene::taggedWith(std::string_view tag) const {
    // Null means the tag was never listed here; a list emptied by transfer() is still returned.
    auto found = m_tagged.find(tag);
    return found == m_tagged.end() ? nullptr : &found->second;
}

// Every object of a loaded scene counts as active in the hierarchy before the
// first awake runs, so a hook may reach a child or a later root and find it
// active (start its sequences, say). Then the hooks run object by object,
// roots in order, parents before children.
void Scene::goLive() {
    // Set before the hooks run, so a root that a hook creates starts active.
    m_live = true;
    // A copy, since hooks may add or remove roots while the loops run.
    auto roots = m_roots;
    for (SceneObject* root : roots) {
        root->markActiveForLoad();
    }
    for (SceneObject* root : roots) {
        root->wakeLoaded();
    }
}

Scene::Room Scene::room() const {
    Room room{m_objects.size(), m_roots.size(), m_untagged ? m_untagged->size() : 0, {}};
    room.byKind.reserve(m_byKind.size());
    for (const auto& list : m_byKind) {
        room.byKind.push_back(list.size());
    }
    return room;
}

void Scene::makeRoom(const Room& room) {
    m_objects.reserve(room.objects);
    m_roots.reserve(room.roots);
    // tagList() would create the entry, so it is called only when there is room to take.
    if (room.untagged > 0) {
        tagList(std::string(SceneObject::kUntagged)).reserve(room.untagged);
    }
    if (m_byKind.size() < room.byKind.size()) {
        m_byKind.resize(room.byKind.size());
    }
    for (size_t kind = 0; kind < room.byKind.size(); ++kind) {
        m_byKind[kind].reserve(room.byKind[kind]);
    }
}

void Scene::listComponent(Component& component) {
    const uint32_t kind = component.m_kind;
    if (kind == 0) {
        return;
    }
    if (m_byKind.size() <= kind) {
        m_byKind.resize(kind + 1);
    }
    // After every component of objects joined before or with this one: a new
    // component is the last of its object.
    auto& list = m_byKind[kind];
    const uint64_t serial = component.object().m_serial;
    if (list.empty() || list.back()->object().m_serial <= serial) {
        list.push_back(&component);
        return;
    }
    // upper_bound puts the component after those of its own object: with serials 2, 5, 5, 8, a new
    // one on object 5 goes just before 8.
    auto at = std::upper_bound(list.begin(), list.end(), serial,
                               [](uint64_t s, const Component* c) { return s < c->object().m_serial; });
    list.insert(at, &component);
}

void Scene::unlistComponent(Component& component) {
    // A kind beyond the table was never listed. Kind 0 passes this test, but its list is never
    // filled, so nothing is erased.
    if (component.m_kind < m_byKind.size()) {
        std::erase(m_byKind[component.m_kind], &component);
    }
}

void Scene::addRoot(SceneObject& object) {
    structureChanged();
    m_roots.push_back(&object);
}
void Scene::removeRoot(SceneObject& object) {
    structureChanged();
    std::erase(m_roots, &object);
}

void Scene::structureChanged() {
    m_engine->structureChanged({});
}

void Scene::transfer(SceneObject& root, Scene& destination) {
    // Collect the subtree, then move ownership of each of its objects.
    std::vector<SceneObject*> subtree{&root};
    // By index, because push_back may reallocate the vector. Parents come before their children,
    // and the new serials follow that order.
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (SceneObject* c : subtree[i]->children()) {
            subtree.push_back(c);
        }
    }
    for (SceneObject* o : subtree) {
        auto it = std::find_if(m_objects.begin(), m_objects.end(), [o](auto& p) { return p.get() == o; });
        if (it != m_objects.end()) {
            // Every tag list is searched, as the object may still stand under tags it once
            // carried.
            for (auto& [tag, list] : m_tagged) {
                std::erase(list, o);
            }
            destination.m_objects.push_back(std::move(*it));
            m_objects.erase(it);
            // Must come before listComponent(), which sorts by the serial given here.
            // unlistComponent() erases by pointer, so the changed serial does not matter to it.
            destination.enlist(*o);
            for (auto& c : o->components()) {
                unlistComponent(*c);
                destination.listComponent(*c);
            }
        }
    }
    removeRoot(root);
    destination.addRoot(root);
    root.setScene(destination);
}

} // namespace fw::platform
