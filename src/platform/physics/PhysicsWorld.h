#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/physics/Collider.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace fw::platform {

class Rigidbody;

// The physics of an engine: it moves dynamic bodies each step and finds trigger
// contacts. A contact is an overlap of a collider on a body with a collider of
// something else, at least one of them a trigger. Static colliders are sorted
// into a uniform grid on the ground plane so a body meets only those near it.
// Entries and exits are collected during the step and delivered after it, in
// the order of the colliders' ids, so runs repeat exactly.
class PhysicsWorld : public EngineSystem {
public:
    static constexpr float kCellSize = 2.0f;

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);

    void physicsStep(Engine& engine) override;
    void sceneUnloading(Scene& scene) override;

    // Solid static colliders whose shape covers this ground point (valid until the next query).
    const std::vector<Collider*>& staticCollidersAt(const Vec3& point);
    // Brute force instead of the grid: for comparison in benchmarks.
    void setUseGrid(bool useGrid) { m_useGrid = useGrid; }
    size_t contactCount() const { return m_contacts.size(); }
    bool touching(const Collider& a, const Collider& b) const;

private:
    struct Pair {
        uint32_t a, b; // collider ids, a < b
        friend bool operator==(const Pair&, const Pair&) = default;
        friend auto operator<=>(const Pair&, const Pair&) = default;
    };
    struct Slot {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        Bounds bounds; // cached for static colliders
    };

    void rebuildGrid();
    void refreshBodies();
    void findContacts(std::vector<Pair>& out);
    void consider(int32_t dynamicIndex, int32_t otherIndex, std::vector<Pair>& out);
    void deliver(const Pair& pair, bool enter);
    Collider* byId(uint32_t id) const;
    const std::vector<int32_t>* cell(int32_t x, int32_t z) const;
    static int32_t cellOf(float v) { return static_cast<int32_t>(std::floor(v / kCellSize)); }

    std::vector<Slot> m_slots;
    std::vector<int32_t> m_freeSlots;
    std::vector<Rigidbody*> m_bodies;
    std::unordered_map<uint32_t, int32_t> m_slotOfId;
    // Cells of the static grid, row by row, over the area the static colliders cover.
    std::vector<std::vector<int32_t>> m_cells;
    int32_t m_cellX0 = 0, m_cellZ0 = 0, m_cellsX = 0, m_cellsZ = 0;
    std::vector<int32_t> m_dynamic;
    std::vector<Pair> m_contacts;
    std::vector<Pair> m_scratch;
    std::vector<Pair> m_entered;
    std::vector<Pair> m_exited;
    std::vector<Collider*> m_query;
    std::vector<uint32_t> m_seenStamp;
    uint32_t m_stamp = 0;
    uint32_t m_nextId = 1;
    bool m_gridDirty = true;
    bool m_bodiesDirty = true;
    bool m_useGrid = true;
};

// A wheel: it stands on the nearest solid collider under it.
class WheelCollider : public Behaviour {
public:
    struct Hit {
        Vec3 point;
        Collider* collider = nullptr;
    };

    WheelCollider() : Behaviour("WheelCollider") {}

    float radius = 0.5f;
    float suspensionDistance = 0.3f;

    // The highest solid static collider top below the wheel's reach, if any.
    std::optional<Hit> groundHit() const;
};

} // namespace fw::platform
