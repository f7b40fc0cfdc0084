#pragma once

#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw::platform {

class Engine;

// A loaded scene: it owns its objects. Destroyed objects keep their memory until
// the scene is freed, so references between objects of one scene never dangle.
class Scene {
public:
    Scene(Engine& engine, int buildIndex, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Engine& engine() const { return *m_engine; }
    int buildIndex() const { return m_buildIndex; }
    const std::string& name() const { return m_name; }
    bool isLive() const { return m_live; }

    // A new object, active, at the origin. In a live scene it joins play at once.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // A copy of `source` and its children with copies of their components, under
    // `parent` (or a root). Components that cannot be copied are left out with an error.
    SceneObject& instantiate(const SceneObject& source, SceneObject* parent = nullptr);

    const SceneObject::Children& roots() const { return m_roots; }
    // Every object ever created here, in creation order, the dead included.
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return m_objects; }
    // Find by a slash-separated path of names from a root ("Canvas/PausePanel").
    SceneObject* find(std::string_view path) const;
    // Objects that carry or once carried `tag`, in the order of objects(); the
    // caller checks the tag, life and scene of each. Lookups by tag read this
    // instead of walking every object, since scenes hold thousands of them.
    const std::vector<SceneObject*>* taggedWith(std::string_view tag) const;
    // The components made as exactly a T (not a subclass of it) that were ever
    // added here, in the order of objects() and of each object's components,
    // destroyed ones and those of inactive objects included: the caller checks.
    // Readers of one kind (every renderer, every button) go through this list
    // instead of walking every object.
    template <class T>
    const std::vector<Component*>& componentsMadeAs() const {
        const uint32_t kind = detail::typeKind<T>();
        return kind < m_byKind.size() ? m_byKind[kind] : kNone;
    }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Engine;

    // How long a scene's lists grew: a scene built again by the same builder
    // takes that room at once instead of growing its lists step by step.
    struct Room {
        size_t objects = 0;
        size_t roots = 0;
        size_t untagged = 0;
        std::vector<size_t> byKind;
    };
    Room room() const;
    void makeRoom(const Room& room);

    void goLive();
    void addRoot(SceneObject& object);
    void removeRoot(SceneObject& object);
    // Move a root and its subtree into `destination`.
    void transfer(SceneObject& root, Scene& destination);
    SceneObject& copyTree(const SceneObject& source, SceneObject* parent);
    // An object joins the object list: it takes the next place and is listed under its tag.
    void enlist(SceneObject& object);
    void indexTag(SceneObject& object);
    std::vector<SceneObject*>& tagList(const std::string& tag);
    // A component joins the list of its kind, at its object's place.
    void listComponent(Component& component);
    void unlistComponent(Component& component);
    void structureChanged();

    Engine* m_engine;
    int m_buildIndex;
    std::string m_name;
    bool m_live = false;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
    SceneObject::Children m_roots;
    std::map<std::string, std::vector<SceneObject*>, std::less<>> m_tagged;
    // Every object is made untagged, and objects made in a row are mostly
    // tagged alike: those two lists are kept at hand (map entries never move).
    std::vector<SceneObject*>* m_untagged = nullptr;
    const std::string* m_lastTag = nullptr;
    std::vector<SceneObject*>* m_lastTagged = nullptr;
    uint64_t m_nextSerial = 0;
    std::vector<std::vector<Component*>> m_byKind; // by detail::typeKind
    inline static const std::vector<Component*> kNone;
};

} // namespace fw::platform
