#include "platform/engine/SceneObject.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace fw::platform {

namespace {
// The children as they were when a walk that runs hooks began: a hook may
// change the list. Most objects have a few children, copied onto the stack.
class ChildrenSnapshot {
public:
    explicit ChildrenSnapshot(const SceneObject::Children& children) {
        if (children.size() <= m_few.size()) {
            std::copy(children.begin(), children.end(), m_few.begin());
            m_items = std::span<SceneObject* const>(m_few.data(), children.size());
        } else {
            m_many.assign(children.begin(), children.end());
            m_items = m_many;
        }
    }
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::array<SceneObject*, 8> m_few;
    std::vector<SceneObject*> m_many;
    std::span<SceneObject* const> m_items;
};
} // namespace

SceneObject::SceneObject(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string name) {
    m_name = std::move(name);
    m_scene->structureChanged();
}

Engine& SceneObject::engine() const {
    return m_scene->engine();
}

void SceneObject::setActive(bool active) {
    if (m_activeSelf == active || !m_alive) {
        return;
    }
    m_activeSelf = active;
    engine().activityChanged({});
    bool parentActive = m_parent ? m_parent->m_activeInHierarchy : m_scene->isLive();
    if (parentActive) {
        propagateActivation(active);
    }
}

// Activation runs parent first, deactivation children first. A hook may change
// the hierarchy it runs in, so every step re-checks the state it relies on.
void SceneObject::propagateActivation(bool activating) {
    if (activating) {
        if (!m_activeSelf || m_activeInHierarchy || !m_alive) {
            return;
        }
        m_activeInHierarchy = true;
        m_everActive = true;
        wakeBehaviours();
        for (SceneObject* c : ChildrenSnapshot(m_children)) {
            if (c->m_parent == this && m_activeInHierarchy) {
                c->propagateActivation(true);
            }
        }
    } else {
        if (!m_activeInHierarchy) {
            return;
        }
        for (SceneObject* c : ChildrenSnapshot(m_children)) {
            if (c->m_parent == this) {
                c->propagateActivation(false);
            }
        }
        m_activeInHierarchy = false;
        for (size_t i = 0; i < m_components.size(); ++i) {
            if (Behaviour* b = m_components[i]->asBehaviour()) {
                b->refreshLive();
                // Sequences end for good when their object leaves the hierarchy.
                engine().sequences().stopOwner(*b);
            }
        }
    }
}

// Awake and onEnable of the behaviours, in the order they were added; stops
// early when a hook deactivates this object again.
void SceneObject::wakeBehaviours() {
    for (size_t i = 0; i < m_components.size() && m_activeInHierarchy; ++i) {
        Behaviour* b = m_components[i]->asBehaviour();
        if (b && b->isAlive()) {
            b->refreshLive();
        }
    }
}

// Runs no hooks, so it can walk m_children directly. It stops at an object that is switched off,
// which leaves everything below that object inactive.
void SceneObject::markActiveForLoad() {
    if (!m_activeSelf || !m_alive) {
        return;
    }
    m_activeInHierarchy = true;
    m_everActive = true;
    for (SceneObject* c : m_children) {
        c->markActiveForLoad();
    }
}

// The hooks of a loaded scene's objects. A hook may change the hierarchy: an
// object it deactivated is skipped, one it activated has had its hooks already
// (refreshLive runs each once).
void SceneObject::wakeLoaded() {
    if (!m_activeInHierarchy || !m_alive) {
        return;
    }
    wakeBehaviours();
    for (SceneObject* c : ChildrenSnapshot(m_children)) {
        if (c->m_parent == this && m_activeInHierarchy) {
            c->wakeLoaded();
        }
    }
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    m_scene->structureChanged();
    component->m_object = this;
    Behaviour* behaviour = detail::castByKind<Behaviour>(*component, component->m_kind);
    component->m_behaviour = behaviour;
    if (!m_alive) {
        // Added to an object already destroyed: dead from the start.
        component->markDead(engine().handles({}));
        if (behaviour) {
            behaviour->m_destroyed = true;
        }
    }
    if (m_components.empty()) {
        m_components.reserve(4); // in one go for the few components most objects carry
    }
    m_components.push_back(std::move(component));
    m_scene->listComponent(*m_components.back());
    if (behaviour) {
        behaviour->refreshLive();
    }
}

void SceneObject::markDead() {
    if (!m_alive) {
        return;
    }
    propagateActivation(false);
    m_alive = false;
    detail::HandleTable& handles = engine().handles({});
    handles.retire(m_handle);
    // Its components die with it at once: lookups and handles no longer reach
    // them, and their delayed calls are cancelled. onDestroy comes later, with
    // the deferred destruction or the scene's unload.
    for (auto& c : m_components) {
        if (Behaviour* b = c->asBehaviour()) {
            b->m_destroyed = true;
            engine().delayedCalls().cancelOwner(*b);
        }
        c->markDead(handles);
    }
    for (SceneObject* c : m_children) {
        c->markDead();
    }
}

void SceneObject::setTag(std::string tag) {
    if (tag == m_tag) {
        return;
    }
    std::string previous = std::exchange(m_tag, std::move(tag));
    m_scene->indexTag(*this);
    engine().tagChanged(*this, std::move(previous), {});
}

void SceneObject::setScene(Scene& scene) {
    m_scene = &scene;
    for (SceneObject* c : m_children) {
        c->setScene(scene);
    }
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (SceneObject* c : m_children) {
        if (c->m_name == name) {
            return c;
        }
    }
    return nullptr;
}

bool SceneObject::isChildOf(const SceneObject& ancestor) const {
    for (SceneObject* p = m_parent; p; p = p->m_parent) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == m_parent || parent == this || (parent && parent->isChildOf(*this))) {
        return;
    }
    if (parent && &parent->scene() != m_scene) {
        engine().log().error("Cannot parent '" + m_name + "' to an object of another scene");
        return;
    }
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    if (m_parent) {
        std::erase(m_parent->m_children, this);
    } else {
        m_scene->removeRoot(*this);
    }
    m_parent = parent;
    localChanged();
    m_scene->structureChanged();
    if (m_parent) {
        m_parent->m_children.push_back(this);
    } else {
        m_scene->addRoot(*this);
    }
    if (keepWorldPosition) {
        setPosition(worldPos);
        setRotation(worldRot);
    }
    bool parentActive = m_parent ? m_parent->m_activeInHierarchy : m_scene->isLive();
    bool shouldBeActive = parentActive && m_activeSelf && m_alive;
    if (shouldBeActive != m_activeInHierarchy) {
        propagateActivation(shouldBeActive);
    }
}

uint64_t SceneObject::refreshWorld() const {
    if (!m_worldStale) {
        return m_worldStamp;
    }
    if (m_parent) {
        m_parent->refreshWorld();
        const WorldCache& up = m_parent->m_world;
        if (m_worldStale & kWorldPosition) {
            m_world.position = up.position + up.rotation * m_localPosition.scaled(up.scale);
        }
        if (m_worldStale & kWorldRotation) {
            m_world.rotation = (up.rotation * m_localRotation).normalized();
        }
        if (m_worldStale & kWorldScale) {
            m_world.scale = up.scale.scaled(m_localScale);
        }
    } else {
        m_world.position = m_localPosition;
        m_world.rotation = m_localRotation;
        m_world.scale = m_localScale;
    }
    m_worldStale = 0;
    return ++m_worldStamp;
}

void SceneObject::markWorldStale(uint8_t parts) {
    m_worldStale |= parts;
    // Below, a position follows every part of this transform; a rotation or a scale only its own kind.
    const uint8_t below = kWorldPosition | (parts & (kWorldRotation | kWorldScale));
    for (SceneObject* c : m_children) {
        if ((c->m_worldStale & below) != below) {
            c->markWorldStale(below);
        }
    }
}


void SceneObject::setPosition(const Vec3& world) {
    m_localPosition = m_parent ? m_parent->inverseTransformPoint(world) : world;
    localChanged(kWorldPosition);
}

void SceneObject::setRotation(const Quat& world) {
    m_localRotation = m_parent ? (m_parent->rotation().inverse() * world).normalized() : world.normalized();
    localChanged(kWorldRotation);
}

Vec3 SceneObject::transformPoint(const Vec3& local) const {
    return position() + rotation() * local.scaled(lossyScale());
}

Vec3 SceneObject::inverseTransformPoint(const Vec3& world) const {
    Vec3 s = lossyScale();
    Vec3 p = rotation().inverse() * (world - position());
    // Most objects are not scaled, and a division by one gives the value itself.
    auto safeDiv = [](float v, float d) { return d == 1.0f ? v : std::fabs(d) < 1e-9f ? 0.0f : v / d; };
    return {safeDiv(p.x, s.x), safeDiv(p.y, s.y), safeDiv(p.z, s.z)};
}

void SceneObject::lookAt(const Vec3& target, const Vec3& up) {
    Vec3 dir = target - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
    if (dir.sqrLength() > 1e-12f) {
        setRotation(Quat::lookRotation(dir, up));
    }
}

} // namespace fw::platform
