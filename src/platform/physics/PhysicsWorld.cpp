#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace fw::platform {

void PhysicsWorld::add(Collider& collider) {
    if (collider.m_index >= 0) {
        return;
    }
    int32_t index;
    if (!m_freeSlots.empty()) {
        index = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        index = static_cast<int32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    collider.m_index = index;
    collider.m_physicsId = m_nextId++;
    m_slots[static_cast<size_t>(index)] =
        Slot{&collider, collider.attachedRigidbody(), collider.worldBounds()};
    m_slotOfId[collider.m_physicsId] = index;
    if (m_slots[static_cast<size_t>(index)].body) {
        m_dynamic.push_back(index);
    } else {
        m_gridDirty = true;
    }
}

void PhysicsWorld::remove(Collider& collider) {
    if (collider.m_index < 0) {
        return;
    }
    int32_t index = collider.m_index;
    Slot& slot = m_slots[static_cast<size_t>(index)];
    if (slot.body) {
        std::erase(m_dynamic, index);
    } else {
        m_gridDirty = true;
    }
    // A contact ends silently when one side leaves.
    uint32_t id = collider.m_physicsId;
    std::erase_if(m_contacts, [id](const Pair& p) { return p.a == id || p.b == id; });
    m_slotOfId.erase(id);
    slot = Slot{};
    m_freeSlots.push_back(index);
    collider.m_index = -1;
}

void PhysicsWorld::add(Rigidbody& body) {
    if (std::find(m_bodies.begin(), m_bodies.end(), &body) == m_bodies.end()) {
        m_bodies.push_back(&body);
    }
    m_bodiesDirty = true;
}

void PhysicsWorld::remove(Rigidbody& body) {
    std::erase(m_bodies, &body);
    m_bodiesDirty = true;
}

void PhysicsWorld::sceneUnloading(Scene& scene) {
    for (auto& slot : m_slots) {
        if (slot.collider && &slot.collider->object().scene() == &scene) {
            remove(*slot.collider);
        }
    }
    std::erase_if(m_bodies, [&](Rigidbody* b) { return &b->object().scene() == &scene; });
}

// Which colliders ride on a body changes only when bodies come and go.
void PhysicsWorld::refreshBodies() {
    m_dynamic.clear();
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        if (!slot.collider) {
            continue;
        }
        Rigidbody* body = slot.collider->attachedRigidbody();
        if (body && !body->isActiveAndEnabled()) {
            body = nullptr;
        }
        if ((body == nullptr) != (slot.body == nullptr)) {
            m_gridDirty = true;
        }
        slot.body = body;
        if (body) {
            m_dynamic.push_back(static_cast<int32_t>(i));
        }
    }
    m_bodiesDirty = false;
}

void PhysicsWorld::rebuildGrid() {
    m_cells.clear();
    bool any = false;
    Bounds area{};
    for (auto& slot : m_slots) {
        if (!slot.collider || slot.body) {
            continue;
        }
        slot.bounds = slot.collider->worldBounds();
        if (!any) {
            area = slot.bounds;
            any = true;
        } else {
            area.min = {std::min(area.min.x, slot.bounds.min.x), 0, std::min(area.min.z, slot.bounds.min.z)};
            area.max = {std::max(area.max.x, slot.bounds.max.x), 0, std::max(area.max.z, slot.bounds.max.z)};
        }
    }
    m_gridDirty = false;
    if (!any) {
        m_cellsX = m_cellsZ = 0;
        return;
    }
    m_cellX0 = cellOf(area.min.x);
    m_cellZ0 = cellOf(area.min.z);
    // A huge static collider (the ground) must not make a huge grid: cap the
    // grid's size; colliders beyond it are clamped into the border cells.
    m_cellsX = std::min(cellOf(area.max.x) - m_cellX0 + 1, 2048);
    m_cellsZ = std::min(cellOf(area.max.z) - m_cellZ0 + 1, 2048);
    m_cells.assign(static_cast<size_t>(m_cellsX) * static_cast<size_t>(m_cellsZ), {});
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const Slot& slot = m_slots[i];
        if (!slot.collider || slot.body) {
            continue;
        }
        int32_t x0 = std::clamp(cellOf(slot.bounds.min.x) - m_cellX0, 0, m_cellsX - 1);
        int32_t x1 = std::clamp(cellOf(slot.bounds.max.x) - m_cellX0, 0, m_cellsX - 1);
        int32_t z0 = std::clamp(cellOf(slot.bounds.min.z) - m_cellZ0, 0, m_cellsZ - 1);
        int32_t z1 = std::clamp(cellOf(slot.bounds.max.z) - m_cellZ0, 0, m_cellsZ - 1);
        for (int32_t x = x0; x <= x1; ++x) {
            for (int32_t z = z0; z <= z1; ++z) {
                m_cells[static_cast<size_t>(x) * static_cast<size_t>(m_cellsZ) + static_cast<size_t>(z)]
                    .push_back(static_cast<int32_t>(i));
            }
        }
    }
}

const std::vector<int32_t>* PhysicsWorld::cell(int32_t x, int32_t z) const {
    x -= m_cellX0;
    z -= m_cellZ0;
    if (m_cellsX == 0) {
        return nullptr;
    }
    // Border cells hold whatever reaches past the capped grid.
    x = std::clamp(x, 0, m_cellsX - 1);
    z = std::clamp(z, 0, m_cellsZ - 1);
    return &m_cells[static_cast<size_t>(x) * static_cast<size_t>(m_cellsZ) + static_cast<size_t>(z)];
}

void PhysicsWorld::consider(int32_t dynamicIndex, int32_t otherIndex, std::vector<Pair>& out) {
    const Slot& d = m_slots[static_cast<size_t>(dynamicIndex)];
    const Slot& o = m_slots[static_cast<size_t>(otherIndex)];
    if (!o.collider || o.body == d.body) {
        return; // a body's own colliders are never its triggers
    }
    if (!d.collider->isTrigger && !o.collider->isTrigger) {
        return;
    }
    if (!d.bounds.intersects(o.bounds)) {
        return;
    }
    uint32_t a = d.collider->m_physicsId, b = o.collider->m_physicsId;
    out.push_back(a < b ? Pair{a, b} : Pair{b, a});
}

void PhysicsWorld::findContacts(std::vector<Pair>& out) {
    out.clear();
    for (int32_t di : m_dynamic) {
        m_slots[static_cast<size_t>(di)].bounds = m_slots[static_cast<size_t>(di)].collider->worldBounds();
    }
    if (m_seenStamp.size() < m_slots.size()) {
        m_seenStamp.resize(m_slots.size(), 0);
    }
    for (size_t n = 0; n < m_dynamic.size(); ++n) {
        int32_t di = m_dynamic[n];
        const Bounds& b = m_slots[static_cast<size_t>(di)].bounds;
        if (m_useGrid) {
            ++m_stamp;
            int32_t x0 = std::max(cellOf(b.min.x), m_cellX0),
                    x1 = std::min(cellOf(b.max.x), m_cellX0 + m_cellsX - 1);
            int32_t z0 = std::max(cellOf(b.min.z), m_cellZ0),
                    z1 = std::min(cellOf(b.max.z), m_cellZ0 + m_cellsZ - 1);
            if (x0 > x1 || z0 > z1) {
                // Outside the grid: only the border cells can hold what reaches this far.
                x0 = x1 = std::clamp(cellOf(b.center().x), m_cellX0, m_cellX0 + std::max(m_cellsX - 1, 0));
                z0 = z1 = std::clamp(cellOf(b.center().z), m_cellZ0, m_cellZ0 + std::max(m_cellsZ - 1, 0));
            }
            for (int32_t x = x0; x <= x1; ++x) {
                for (int32_t z = z0; z <= z1; ++z) {
                    const std::vector<int32_t>* found = cell(x, z);
                    if (!found) {
                        continue;
                    }
                    for (int32_t si : *found) {
                        // A collider spanning several cells is met once.
                        if (m_seenStamp[static_cast<size_t>(si)] != m_stamp) {
                            m_seenStamp[static_cast<size_t>(si)] = m_stamp;
                            consider(di, si, out);
                        }
                    }
                }
            }
        } else {
            for (size_t si = 0; si < m_slots.size(); ++si) {
                if (m_slots[si].collider && !m_slots[si].body) {
                    consider(di, static_cast<int32_t>(si), out);
                }
            }
        }
        // Bodies against each other: there are few of them.
        for (size_t k = n + 1; k < m_dynamic.size(); ++k) {
            consider(di, m_dynamic[k], out);
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

Collider* PhysicsWorld::byId(uint32_t id) const {
    auto it = m_slotOfId.find(id);
    return it == m_slotOfId.end() ? nullptr : m_slots[static_cast<size_t>(it->second)].collider;
}

bool PhysicsWorld::touching(const Collider& a, const Collider& b) const {
    uint32_t x = a.m_physicsId, y = b.m_physicsId;
    Pair p = x < y ? Pair{x, y} : Pair{y, x};
    return std::binary_search(m_contacts.begin(), m_contacts.end(), p);
}

void PhysicsWorld::deliver(const Pair& pair, bool enter) {
    Collider* a = byId(pair.a);
    Collider* b = byId(pair.b);
    if (!a || !b) {
        return; // one side left during delivery
    }
    auto tell = [enter](SceneObject& target, Collider& other) {
        for (auto* behaviour : target.getComponents<Behaviour>()) {
            if (!behaviour->isActiveAndEnabled()) {
                continue;
            }
            if (enter && behaviour->wantsTriggerEnter()) {
                behaviour->onTriggerEnter(other);
            } else if (!enter && behaviour->wantsTriggerExit()) {
                behaviour->onTriggerExit(other);
            }
        }
    };
    auto tellSide = [&](Collider& self, Collider& other) {
        tell(self.object(), other);
        // The body's object hears about contacts of colliders on its children too.
        Rigidbody* body = self.attachedRigidbody();
        if (body && &body->object() != &self.object() && byId(other.m_physicsId)) {
            tell(body->object(), other);
        }
    };
    tellSide(*a, *b);
    if (byId(pair.a) && byId(pair.b)) {
        tellSide(*b, *a);
    }
}

void PhysicsWorld::physicsStep(Engine& engine) {
    float dt = static_cast<float>(engine.time().fixedDeltaTime());
    // Indexing, not iterators: integrating never adds bodies, but stays safe if it did.
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        if (m_bodies[i]->isActiveAndEnabled()) {
            m_bodies[i]->integrate(dt);
        }
    }
    if (m_bodiesDirty) {
        refreshBodies();
    }
    if (m_gridDirty) {
        rebuildGrid(); // also caches the static bounds both searches use
    }
    findContacts(m_scratch);
    m_entered.clear();
    m_exited.clear();
    std::set_difference(m_scratch.begin(), m_scratch.end(), m_contacts.begin(), m_contacts.end(),
                        std::back_inserter(m_entered));
    std::set_difference(m_contacts.begin(), m_contacts.end(), m_scratch.begin(), m_scratch.end(),
                        std::back_inserter(m_exited));
    m_contacts.swap(m_scratch);
    if (m_entered.empty() && m_exited.empty()) {
        return;
    }
    // Hooks may start or end contacts of their own; deliver from copies.
    std::vector<Pair> entered = m_entered, exited = m_exited;
    for (const Pair& p : exited) {
        deliver(p, false);
    }
    for (const Pair& p : entered) {
        if (std::binary_search(m_contacts.begin(), m_contacts.end(), p)) {
            deliver(p, true);
        }
    }
}

const std::vector<Collider*>& PhysicsWorld::staticCollidersAt(const Vec3& point) {
    std::vector<Collider*>& out = m_query;
    out.clear();
    if (m_gridDirty) {
        rebuildGrid();
    }
    const std::vector<int32_t>* found = cell(cellOf(point.x), cellOf(point.z));
    if (!found) {
        return out;
    }
    for (int32_t si : *found) {
        Collider* c = m_slots[static_cast<size_t>(si)].collider;
        if (c && !c->isTrigger && c->containsXZ(point)) {
            out.push_back(c);
        }
    }
    return out;
}

std::optional<WheelCollider::Hit> WheelCollider::groundHit() const {
    if (!isActiveAndEnabled()) {
        return std::nullopt;
    }
    auto& world = engine().system<PhysicsWorld>();
    Vec3 centre = object().position();
    const std::vector<Collider*>& found = world.staticCollidersAt(centre);
    float reach = centre.y - radius - suspensionDistance;
    std::optional<Hit> best;
    float bestTop = 0;
    for (Collider* c : found) {
        float top = c->topAt(centre);
        if (top <= centre.y && top >= reach - 0.5f && (!best || top > bestTop)) {
            best = Hit{{centre.x, top, centre.z}, c};
            bestTop = top;
        }
    }
    return best;
}

} // namespace fw::platform
