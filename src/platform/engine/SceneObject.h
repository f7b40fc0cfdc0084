#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/detail/BlockAllocator.h"
#include "platform/engine/detail/BlockCache.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fw::platform {

class Scene;
class Behaviour;

// An object of a scene: active or not, named and tagged, with a transform,
// children and components. The own active flag is stored; the effective one
// (active in the hierarchy) follows from it and the parents, and the hooks it
// causes run inside setActive: parents before children on activation, children
// before parents on deactivation.
class SceneObject {
public:
    // Its lists of children and of components, in the block cache's memory
    // like the objects and components themselves.
    using Children = detail::BlockVector<SceneObject*>;
    using Components = detail::BlockVector<std::unique_ptr<Component>>;

    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // Scenes make and free objects by the thousand (detail::BlockCache).
    static void* operator new(size_t size) { return detail::BlockCache::take(size); }
    static void operator delete(void* block, size_t size) noexcept { detail::BlockCache::give(block, size); }

    // The tag every object is made with.
    static constexpr std::string_view kUntagged = "Untagged";

    const std::string& name() const { return m_name; }
    void setName(std::string name);
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return m_tag == tag; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);
    bool isAlive() const { return m_alive; }

    Scene& scene() const { return *m_scene; }
    Engine& engine() const;

    // Hierarchy. A null parent makes the object a root of its scene.
    SceneObject* parent() const { return m_parent; }
    void setParent(SceneObject* parent, bool keepWorldPosition = true);
    const Children& children() const { return m_children; }
    size_t childCount() const { return m_children.size(); }
    SceneObject* child(size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    SceneObject* findChild(std::string_view name) const;
    bool isChildOf(const SceneObject& ancestor) const;

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        component->Component::m_kind = detail::typeKind<T>();
        if constexpr (std::is_copy_constructible_v<T>) {
            component->Component::m_cloner = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        attach(std::move(component));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : m_components) {
            if (auto* t = c->template as<T>(); t && c->isAlive()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components) {
            if (auto* t = c->template as<T>(); t && c->isAlive()) {
                out.push_back(t);
            }
        }
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return nullptr;
        }
        if (T* t = getComponent<T>()) {
            return t;
        }
        for (SceneObject* c : m_children) {
            if (T* t = c->getComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    const Components& components() const { return m_components; }

    // Transform. Local values are relative to the parent; world values follow the chain.
    Vec3 localPosition() const { return m_localPosition; }
    void setLocalPosition(const Vec3& p) {
        m_localPosition = p;
        localChanged(kWorldPosition);
    }
    Quat localRotation() const { return m_localRotation; }
    void setLocalRotation(const Quat& q) {
        m_localRotation = q.normalized();
        localChanged(kWorldRotation);
    }
    Vec3 localScale() const { return m_localScale; }
    void setLocalScale(const Vec3& s) {
        m_localScale = s;
        localChanged(kWorldScale);
    }
    Vec3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void setLocalEulerAngles(const Vec3& degrees) {
        m_localRotation = Quat::euler(degrees);
        localChanged(kWorldRotation);
    }

    Vec3 position() const { return world().position; }
    void setPosition(const Vec3& world);
    Quat rotation() const { return world().rotation; }
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vec3& degrees) { setRotation(Quat::euler(degrees)); }
    Vec3 lossyScale() const { return world().scale; }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    // Grows whenever the world transform changes: a key for values derived from it.
    uint64_t worldStamp() const { return m_worldStale ? refreshWorld() : m_worldStamp; }
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(const Vec3& world) const { return rotation().inverse() * world; }

    // Rotate by Euler angles about the object's own axes.
    void rotate(const Vec3& degrees) {
        m_localRotation = (m_localRotation * Quat::euler(degrees)).normalized();
        localChanged(kWorldRotation);
    }
    // Rotate about a world axis through the object's position.
    void rotateWorld(const Quat& q) { setRotation(q * rotation()); }
    void translate(const Vec3& world) { setPosition(position() + world); }
    void lookAt(const Vec3& target, const Vec3& up = Vec3::up());

private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend detail::IssuedHandle detail::issueHandle(SceneObject& target);

    // The world transform, kept until the object's local values, its parent or
    // the parent's world transform change. A change marks the parts it makes
    // stale in the object and in its subtree: a world position follows the
    // parent's whole transform and the own local position, a world rotation
    // only the parent's rotation and the own one, a scale only scales. A part
    // stale in an object is stale in all below it that follow it, so marking
    // stops where it is already. Reading recomputes the stale parts from the
    // parent's, exactly as from scratch, and keeps the others, whose inputs
    // are as they were. Objects that did not move keep their cache whatever
    // moves elsewhere.
    enum WorldPart : uint8_t {
        kWorldPosition = 1,
        kWorldRotation = 2,
        kWorldScale = 4,
        kWorldAll = kWorldPosition | kWorldRotation | kWorldScale,
    };
    struct WorldCache {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    // Read far more often than moved: the fresh case is checked here, inline.
    const WorldCache& world() const {
        if (m_worldStale) {
            refreshWorld();
        }
        return m_world;
    }
    // Brings the cache up to date; returns the stamp of the world transform.
    uint64_t refreshWorld() const;
    void localChanged(uint8_t parts = kWorldAll) {
        if ((m_worldStale & parts) != parts) {
            markWorldStale(parts);
        }
    }
    void markWorldStale(uint8_t parts);

    void attach(std::unique_ptr<Component> component);
    void propagateActivation(bool activating);
    // Activation of a loaded scene in two passes: the flags of the whole tree
    // first, then the hooks (Scene::goLive).
    void markActiveForLoad();
    void wakeLoaded();
    void wakeBehaviours();
    void markDead();
    void setScene(Scene& scene);

    Scene* m_scene;
    std::string m_name;
    std::string m_tag{kUntagged};
    SceneObject* m_parent = nullptr;
    Children m_children;
    Components m_components;
    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale = Vec3::one();
    mutable uint64_t m_worldStamp = 0; // counts recomputations of m_world
    mutable WorldCache m_world;
    mutable uint8_t m_worldStale = kWorldAll; // the WorldParts out of date
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_alive = true;
    detail::HandleId m_handle;
    bool m_everActive = false;
    uint64_t m_serial = 0; // order of joining its scene's object list
};

} // namespace fw::platform

namespace fw::platform {
// Designer references may be left empty in a scene; switching an empty one does nothing.
inline void setActive(SceneObject* object, bool active) {
    if (object) {
        object->setActive(active);
    }
}
} // namespace fw::platform
