#pragma once

#include "platform/engine/detail/BlockCache.h"
#include "platform/engine/detail/EngineKey.h"
#include "platform/engine/detail/HandleTable.h"
#include "platform/engine/detail/TypeKind.h"

#include <cstdint>
#include <memory>

namespace fw::platform {

class SceneObject;
class Engine;
class Behaviour;

// Anything attached to a scene object. The object owns its components; a
// component knows its object for life.
class Component {
public:
    Component() = default;
    Component(const Component& other) : m_object(nullptr), m_behaviour(nullptr), m_kind(other.m_kind) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Scenes make and free components by the thousand (detail::BlockCache).
    static void* operator new(size_t size) { return detail::BlockCache::take(size); }
    static void operator delete(void* block, size_t size) noexcept { detail::BlockCache::give(block, size); }

    SceneObject& object() const { return *m_object; }
    Engine& engine() const;
    bool isAlive() const { return m_alive; }
    // This component as a behaviour, or null: known from when it was added, so
    // the per-frame and per-contact paths need no cast.
    Behaviour* asBehaviour() const { return m_behaviour; }
    // This component as a T, or null; like dynamic_cast, without its cost
    // after the first component of each class.
    template <class T>
    T* as() const {
        return detail::castByKind<T>(const_cast<Component&>(*this), m_kind);
    }

private:
    friend class SceneObject;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend detail::IssuedHandle detail::issueHandle(Component& target);
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    // Dead from here on: lookups skip it and its handles go stale. Its memory
    // stays with its object until the scene goes.
    void markDead(detail::HandleTable& handles) {
        m_alive = false;
        handles.retire(m_handle);
    }

    SceneObject* m_object = nullptr;
    Behaviour* m_behaviour = nullptr;
    Cloner m_cloner = nullptr;
    uint32_t m_kind = 0; // detail::typeKind of the class it was made as; 0: unknown
    bool m_alive = true;
    detail::HandleId m_handle; // a copy takes a slot of its own
};

} // namespace fw::platform
