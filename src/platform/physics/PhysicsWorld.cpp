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
    Rigidbody* attached = collider.attachedRigidbody();
    m_slots[static_cast<size_t>(index)] =
        Slot{&collider, attached, attached, collider.worldBounds(), collider.m_physicsId, collider.isTrigger()};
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
    size_t kept = 0;
    for (size_t i = 0; i < m_contacts.size(); ++i) {
        if (m_contacts[i].a != id && m_contacts[i].b != id) {
            m_contacts[kept] = m_contacts[i];
            m_contactOther[kept] = m_contactOther[i];
            ++kept;
        }
    }
    m_contacts.resize(kept);
    m_contactOther.resize(kept);
    m_slotOfId.erase(id);
    slot = Slot{};
    m_freeSlots.push_back(index);
    collider.m_index = -1;
}

void PhysicsWorld::triggerChanged(Collider& collider) {
    if (collider.m_index < 0) {
        return;
    }
    Slot& slot = m_slots[static_cast<size_t>(collider.m_index)];
    slot.trigger = collider.isTrigger();
    if (!slot.body) {
        m_gridDirty = true; // it moves from one fine grid to the other
    }
}

void PhysicsWorld::add(Rigidbody& body) {
    // A body listed twice would be integrated twice per step.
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
    // remove() clears a slot in place and does not resize m_slots, so it can be called from inside
    // this loop.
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
        slot.attached = slot.collider->attachedRigidbody();
        // An inactive body stays attached, so tellSide() still reaches its object, but the
        // collider is handled as static.
        Rigidbody* body = slot.attached && slot.attached->isActiveAndEnabled() ? slot.attached : nullptr;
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
    m_largeSolids.clear();
    m_smallItems.clear();
    m_smallSolidItems.clear();
    m_smallTriggerItems.clear();
    m_largeItems.clear();
    Bounds area{};
    Bounds largeArea{};
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        if (!slot.collider || slot.body) {
            continue;
        }
        slot.bounds = slot.collider->worldBounds();
        if (detail::CellIndex::span(slot.bounds, kCellSize) > kLargeStaticCells) {
            if (!slot.trigger) {
                m_largeSolids.push_back(static_cast<int32_t>(i));
            }
            if (m_largeItems.empty()) {
                largeArea = slot.bounds;
            } else {
                largeArea.encapsulate(slot.bounds);
            }
            m_largeItems.push_back({static_cast<int32_t>(i), slot.bounds});
            continue;
        }
        if (m_smallItems.empty()) {
            area = slot.bounds;
        } else {
            area.encapsulate(slot.bounds);
        }
        m_smallItems.push_back({static_cast<int32_t>(i), slot.bounds});
        (slot.trigger ? m_smallTriggerItems : m_smallSolidItems).push_back({static_cast<int32_t>(i), slot.bounds});
    }
    // Over the area of all of them, so a point lies in the same cell of either.
    m_fineSolids.build(area, m_smallSolidItems);
    m_fineTriggers.build(area, m_smallTriggerItems);
    m_coarse.build(area, m_smallItems);
    m_largeGrid.build(largeArea, m_largeItems);
    m_gridDirty = false;
    ++m_gridBuild;
}

namespace {
// Where std::lower_bound would find the pair, halving the range by a choice of
// place rather than a branch: a missed hint lands anywhere in the list, and a
// branch there is a guess the processor loses half the time.
template <typename T>
size_t lowerBound(const std::vector<T>& sorted, const T& value) {
    if (sorted.empty()) {
        return 0;
    }
    const T* base = sorted.data();
    size_t n = sorted.size();
    while (n > 1) {
        const size_t half = n / 2;
        base = base[half] < value ? base + half : base;
        n -= half;
    }
    return static_cast<size_t>(base - sorted.data()) + (*base < value ? 1 : 0);
}
} // namespace

// The mover and a collider that may be its contact do meet.
inline void PhysicsWorld::meet(const Mover& d, uint32_t otherId, int32_t otherIndex) {
    uint32_t a = d.id, b = otherId;
    Pair pair = a < b ? Pair{a, b} : Pair{b, a};
    // A contact usually lasts many steps, and the list moves only when one
    // begins or ends (which sets each hint again): where the other side's
    // contact stands is checked first.
    const uint32_t hint = m_contactHint[static_cast<size_t>(otherIndex)];
    if (hint < m_contacts.size() && m_contacts[hint] == pair) {
        markSeen(hint);
        return;
    }
    seekContact(pair, otherIndex);
}

void PhysicsWorld::consider(const Mover& d, int32_t otherIndex) {
    const Slot& o = m_slots[static_cast<size_t>(otherIndex)];
    // The bounds first: most colliders a search comes across are not met.
    if (!o.collider || !d.bounds.intersects(o.bounds)) {
        return;
    }
    if (o.body == d.body) {
        return; // a body's own colliders are never its triggers
    }
    if (!d.trigger && !o.trigger) {
        return;
    }
    meet(d, o.id, otherIndex);
}

// Kept out of consider(), whose common case, a contact found where its hint
// says, then needs no registers saved.
void PhysicsWorld::seekContact(Pair pair, int32_t otherIndex) {
    uint32_t& hint = m_contactHint[static_cast<size_t>(otherIndex)];
    const size_t at = lowerBound(m_contacts, pair);
    if (at < m_contacts.size() && m_contacts[at] == pair) {
        hint = static_cast<uint32_t>(at);
        markSeen(hint);
    } else {
        m_entered.push_back({pair, otherIndex});
    }
}

// The static colliders near one moving collider: those of the cells under
// it in the grid of large ones, then in the fine or coarse grid by its size.
void PhysicsWorld::findNear(const Mover& mover) {
    if (detail::CellIndex::span(mover.bounds, kCellSize) > kCoarseQueryCells) {
        findNearLarge(mover);
        return;
    }
    ++m_stamp; // the grids hold different colliders: one stamp serves them all
    considerCells(mover, m_largeGrid);
    considerCells(mover, m_fineTriggers);
    if (mover.trigger) {
        considerCells(mover, m_fineSolids); // a solid one meets none of them
    }
}

namespace {
bool holds(const Bounds& outer, const Bounds& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.min.z <= inner.min.z &&
           inner.max.x <= outer.max.x && inner.max.y <= outer.max.y && inner.max.z <= outer.max.z;
}
} // namespace

// A static collider whose bounds meet the moving one's meets its grown bounds
// too, so those kept hold every one the cells would give that it can meet,
// whichever collider holds the slot now.
void PhysicsWorld::findNearLarge(const Mover& d) {
    Near& near = m_near[static_cast<size_t>(d.slot)];
    if (near.gridBuild != m_gridBuild || near.trigger != d.trigger || !holds(near.reach, d.bounds)) {
        const Vec3 grow{kNearMargin, 0, kNearMargin};
        near.gridBuild = m_gridBuild;
        near.trigger = d.trigger;
        near.reach = Bounds{d.bounds.min - grow, d.bounds.max + grow};
        near.statics.clear();
        ++m_stamp;
        for (const detail::CellIndex* grid : {&m_largeGrid, &m_coarse}) {
            if (grid->empty()) {
                continue;
            }
            detail::CellIndex::CellRange r = grid->cellsCovering(near.reach);
            for (int32_t x = r.x0; x <= r.x1; ++x) {
                for (int32_t z = r.z0; z <= r.z1; ++z) {
                    if (!grid->mayMeet(x, z, near.reach)) {
                        continue;
                    }
                    for (int32_t si : grid->cell(x, z)) {
                        if (m_seenStamp[static_cast<size_t>(si)] != m_stamp) {
                            m_seenStamp[static_cast<size_t>(si)] = m_stamp;
                            const Slot& slot = m_slots[static_cast<size_t>(si)];
                            if ((d.trigger || slot.trigger) && slot.bounds.intersects(near.reach)) {
                                near.statics.push_back({slot.bounds, si, slot.id});
                            }
                        }
                    }
                }
            }
        }
    }
    // What consider() would test besides the bounds holds for each kept one:
    // a static collider has no body, and one of the two is a trigger.
    for (const NearStatic& other : near.statics) {
        if (d.bounds.intersects(other.bounds)) {
            meet(d, other.id, other.slot);
        }
    }
}

void PhysicsWorld::considerCells(const Mover& mover, const detail::CellIndex& grid) {
    if (grid.empty()) {
        return;
    }
    const Bounds& b = mover.bounds;
    detail::CellIndex::CellRange r = grid.cellsCovering(b);
    for (int32_t x = r.x0; x <= r.x1; ++x) {
        for (int32_t z = r.z0; z <= r.z1; ++z) {
            if (!grid.mayMeet(x, z, b)) {
                continue;
            }
            for (int32_t si : grid.cell(x, z)) {
                // A collider spanning several cells is met once.
                if (m_seenStamp[static_cast<size_t>(si)] != m_stamp) {
                    m_seenStamp[static_cast<size_t>(si)] = m_stamp;
                    consider(mover, si);
                }
            }
        }
    }
}

void PhysicsWorld::findContacts() {
    ++m_step;
    m_seenCount = 0;
    m_entered.clear();
    m_contactSeen.resize(m_contacts.size());
    for (int32_t di : m_dynamic) {
        m_slots[static_cast<size_t>(di)].bounds = m_slots[static_cast<size_t>(di)].collider->worldBounds();
    }
    if (m_seenStamp.size() < m_slots.size()) {
        m_seenStamp.resize(m_slots.size(), 0);
    }
    if (m_contactHint.size() < m_slots.size()) {
        m_contactHint.resize(m_slots.size(), kNoContact);
    }
    if (m_near.size() < m_slots.size()) {
        m_near.resize(m_slots.size());
    }
    for (size_t n = 0; n < m_dynamic.size(); ++n) {
        const int32_t di = m_dynamic[n];
        const Slot& slot = m_slots[static_cast<size_t>(di)];
        // No hook runs while contacts are found: the mover's side holds still.
        const Mover mover{slot.bounds, slot.body, slot.id, di, slot.trigger};
        if (m_useGrid) {
            findNear(mover);
        } else {
            for (size_t si = 0; si < m_slots.size(); ++si) {
                if (m_slots[si].collider && !m_slots[si].body) {
                    consider(mover, static_cast<int32_t>(si));
                }
            }
        }
        // Bodies against each other: there are few of them.
        for (size_t k = n + 1; k < m_dynamic.size(); ++k) {
            consider(mover, m_dynamic[k]);
        }
    }
}

// Contacts not found again have ended; the new ones join in order.
void PhysicsWorld::markSeen(uint32_t contact) {
    if (m_contactSeen[contact] != m_step) {
        m_contactSeen[contact] = m_step;
        ++m_seenCount;
    }
}

void PhysicsWorld::updateContacts() {
    m_exited.clear();
    if (m_entered.empty() && m_seenCount == m_contacts.size()) {
        return; // every contact found again, none new: the list stays
    }
    std::sort(m_entered.begin(), m_entered.end());
    m_entered.erase(std::unique(m_entered.begin(), m_entered.end(),
                                [](const Found& x, const Found& y) { return x.pair == y.pair; }),
                    m_entered.end());
    m_merged.clear();
    m_mergedOther.clear();
    auto keep = [&](const Pair& pair, int32_t other) {
        m_contactHint[static_cast<size_t>(other)] = static_cast<uint32_t>(m_merged.size());
        m_merged.push_back(pair);
        m_mergedOther.push_back(other);
    };
    auto entered = m_entered.begin();
    for (size_t i = 0; i < m_contacts.size(); ++i) {
        if (m_contactSeen[i] != m_step) {
            m_exited.push_back(m_contacts[i]);
            continue;
        }
        for (; entered != m_entered.end() && entered->pair < m_contacts[i]; ++entered) {
            keep(entered->pair, entered->other);
        }
        keep(m_contacts[i], m_contactOther[i]);
    }
    for (; entered != m_entered.end(); ++entered) {
        keep(entered->pair, entered->other);
    }
    m_contacts.swap(m_merged);
    m_contactOther.swap(m_mergedOther);
}

bool PhysicsWorld::touching(const Collider& a, const Collider& b) const {
    uint32_t x = a.m_physicsId, y = b.m_physicsId;
    // The order must match the one consider() uses. A removed collider keeps its old id, but
    // remove() has erased its pairs, so the answer is false.
    Pair p = x < y ? Pair{x, y} : Pair{y, x};
    return std::binary_search(m_contacts.begin(), m_contacts.end(), p);
}

namespace {
// Tells the enabled behaviours of an object, those it had when the contact
// came to be told; walking the component list allocates nothing.
void tell(SceneObject& target, Collider& other, bool enter) {
    const auto& components = target.components();
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = components[i]->asBehaviour();
        if (!behaviour || !behaviour->isActiveAndEnabled()) {
            continue;
        }
        if (enter && behaviour->wantsTriggerEnter()) {
            behaviour->onTriggerEnter(other);
        } else if (!enter && behaviour->wantsTriggerExit()) {
            behaviour->onTriggerExit(other);
        }
    }
}
} // namespace

void PhysicsWorld::tellSide(int32_t selfSlot, Collider& other, bool enter) {
    Collider& self = *m_slots[static_cast<size_t>(selfSlot)].collider;
    Rigidbody* body = m_slots[static_cast<size_t>(selfSlot)].attached;
    tell(self.object(), other, enter);
    // The body's object hears about contacts of colliders on its children too,
    // while the other side is still in the world (a collider out of it has no slot).
    if (body && &body->object() != &self.object() && other.m_index >= 0) {
        tell(body->object(), other, enter);
    }
}

void PhysicsWorld::deliver(const Pair& pair, bool enter) {
    auto a = m_slotOfId.find(pair.a);
    auto b = m_slotOfId.find(pair.b);
    if (a == m_slotOfId.end() || b == m_slotOfId.end()) {
        return; // one side left during delivery
    }
    int32_t slotA = a->second, slotB = b->second;
    Collider& colliderA = *m_slots[static_cast<size_t>(slotA)].collider;
    Collider& colliderB = *m_slots[static_cast<size_t>(slotB)].collider;
    tellSide(slotA, colliderB, enter);
    // Both still in their slots: a slot taken again holds a new id.
    if (m_slots[static_cast<size_t>(slotA)].id == pair.a && m_slots[static_cast<size_t>(slotB)].id == pair.b) {
        tellSide(slotB, colliderA, enter);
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
    findContacts();
    updateContacts();
    if (m_entered.empty() && m_exited.empty()) {
        return;
    }
    // Hooks may start or end contacts of their own; deliver from copies.
    m_deliverEntered.clear();
    for (const Found& found : m_entered) {
        m_deliverEntered.push_back(found.pair);
    }
    m_deliverExited.assign(m_exited.begin(), m_exited.end());
    for (const Pair& p : m_deliverExited) {
        deliver(p, false);
    }
    for (const Pair& p : m_deliverEntered) {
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
    // The large solid colliders and those of the point's cell, by slot as they were added.
    std::span<const int32_t> small;
    if (!m_fineSolids.empty()) {
        detail::CellIndex::CellRange r = m_fineSolids.cellsCovering(Bounds{point, point});
        small = m_fineSolids.cell(r.x0, r.z0);
    }
    auto keep = [&](int32_t si) {
        Collider* c = m_slots[static_cast<size_t>(si)].collider;
        if (c->containsXZ(point)) {
            out.push_back(c);
        }
    };
    auto large = m_largeSolids.begin();
    for (int32_t si : small) {
        for (; large != m_largeSolids.end() && *large < si; ++large) {
            keep(*large);
        }
        keep(si);
    }
    for (; large != m_largeSolids.end(); ++large) {
        keep(*large);
    }
    return out;
}

void PhysicsWorld::gatherSolidsAbove(const Bounds& area, float height, bool first) {
    if (m_gridDirty) {
        rebuildGrid();
    }
    m_tallLarge.clear();
    m_tallSmall.clear();
    for (int32_t si : m_largeSolids) {
        if (m_slots[static_cast<size_t>(si)].collider->mayStandAbove(area, height)) {
            m_tallLarge.push_back(si);
            if (first) {
                return;
            }
        }
    }
    if (m_fineSolids.empty()) {
        return;
    }
    // Every cell a point of the area is looked up in.
    if (m_seenStamp.size() < m_slots.size()) {
        m_seenStamp.resize(m_slots.size(), 0);
    }
    ++m_stamp;
    detail::CellIndex::CellRange r = m_fineSolids.cellsCovering(area);
    for (int32_t x = r.x0; x <= r.x1; ++x) {
        for (int32_t z = r.z0; z <= r.z1; ++z) {
            for (int32_t si : m_fineSolids.cell(x, z)) {
                if (m_seenStamp[static_cast<size_t>(si)] != m_stamp) {
                    m_seenStamp[static_cast<size_t>(si)] = m_stamp;
                    if (m_slots[static_cast<size_t>(si)].collider->mayStandAbove(area, height)) {
                        m_tallSmall.push_back(si);
                        if (first) {
                            return;
                        }
                    }
                }
            }
        }
    }
    // A stamp of their own tells the gathered ones from those only looked at.
    ++m_stamp;
    for (int32_t si : m_tallSmall) {
        m_seenStamp[static_cast<size_t>(si)] = m_stamp;
    }
}

bool PhysicsWorld::maySolidStandAbove(const Bounds& area, float height) {
    gatherSolidsAbove(area, height, true);
    return !m_tallLarge.empty() || !m_tallSmall.empty();
}

const Collider* PhysicsWorld::gatheredSolidAboveAt(const Vec3& point, float height) {
    auto standsAbove = [&](int32_t si) -> const Collider* {
        const Collider* c = m_slots[static_cast<size_t>(si)].collider;
        return c->containsXZ(point) && c->topAt(point) > height ? c : nullptr;
    };
    std::span<const int32_t> small;
    if (!m_tallSmall.empty()) {
        detail::CellIndex::CellRange r = m_fineSolids.cellsCovering(Bounds{point, point});
        small = m_fineSolids.cell(r.x0, r.z0);
    }
    auto large = m_tallLarge.begin();
    for (int32_t si : small) {
        if (m_seenStamp[static_cast<size_t>(si)] != m_stamp) {
            continue;
        }
        for (; large != m_tallLarge.end() && *large < si; ++large) {
            if (const Collider* c = standsAbove(*large)) {
                return c;
            }
        }
        if (const Collider* c = standsAbove(si)) {
            return c;
        }
    }
    for (; large != m_tallLarge.end(); ++large) {
        if (const Collider* c = standsAbove(*large)) {
            return c;
        }
    }
    return nullptr;
}

template <typename KeepOn>
void PhysicsWorld::solidsAboveEach(std::span<const Vec3> points, float height, KeepOn keepOn) {
    if (points.empty()) {
        return;
    }
    Bounds area{points.front(), points.front()};
    for (const Vec3& p : points) {
        area.encapsulate(Bounds{p, p});
    }
    gatherSolidsAbove(area, height, false);
    const bool gathered = !m_tallLarge.empty() || !m_tallSmall.empty();
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3& p = points[i];
        const Collider* found = nullptr;
        if (area.containsXZ(p)) {
            found = gathered ? gatheredSolidAboveAt(p, height) : nullptr;
        } else {
            // Only a point the bounds lost (a NaN) lands here.
            for (const Collider* c : staticCollidersAt(p)) {
                if (c->topAt(p) > height) {
                    found = c;
                    break;
                }
            }
        }
        if (!keepOn(i, found)) {
            return;
        }
    }
}

PhysicsWorld::SolidAbove PhysicsWorld::firstSolidAbove(std::span<const Vec3> points, float height) {
    SolidAbove first{nullptr, points.size()};
    solidsAboveEach(points, height, [&](size_t i, const Collider* found) {
        if (found) {
            first = {found, i};
        }
        return !found;
    });
    return first;
}

size_t PhysicsWorld::countUnderSolidsAbove(std::span<const Vec3> points, float height) {
    size_t count = 0;
    solidsAboveEach(points, height, [&](size_t, const Collider* found) {
        count += found ? 1 : 0;
        return true;
    });
    return count;
}

std::optional<WheelCollider::Hit> WheelCollider::groundHit() const {
    if (!isActiveAndEnabled()) {
        return std::nullopt;
    }
    auto& world = engine().system<PhysicsWorld>();
    Vec3 centre = object().position();
    const std::vector<Collider*>& found = world.staticCollidersAt(centre);
    // With the centre at height 1.0, radius 0.5 and suspension 0.3, reach is 0.2, and the slack of
    // 0.5 below accepts tops from -0.3 up to 1.0.
    float reach = centre.y - radius - suspensionDistance;
    std::optional<Hit> best;
    float bestTop = 0;
    for (Collider* c : found) {
        float top = c->topAt(centre);
        // A top above the wheel's centre is not ground for it. Of equal tops the first found
        // stays, which is the one in the lower slot.
        if (top <= centre.y && top >= reach - 0.5f && (!best || top > bestTop)) {
            best = Hit{{centre.x, top, centre.z}, c};
            bestTop = top;
        }
    }
    return best;
}

} // namespace fw::platform
