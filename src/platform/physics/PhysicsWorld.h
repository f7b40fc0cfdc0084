#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/CellIndex.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace fw::platform {

class Rigidbody;

// The physics of an engine: it moves dynamic bodies each step and finds trigger
// contacts. A contact is an overlap of a collider on a body with a collider of
// something else, at least one of them a trigger. Static colliders are sorted
// into grids on the ground plane so a body meets only those near it, whatever
// the size of either.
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
    // False only when no solid static collider that staticCollidersAt() gives
    // for a point of `area` stands there higher than `height`.
    bool maySolidStandAbove(const Bounds& area, float height);
    // The first of `points`, in order, where a collider staticCollidersAt() gives
    // for it stands higher than `height`, and the first such collider there in
    // that order: asking point by point, but looking only at the colliders that
    // may stand that high somewhere among the points. Nothing found: no collider,
    // the point index is points.size().
    struct SolidAbove {
        const Collider* collider = nullptr;
        size_t point = 0;
    };
    SolidAbove firstSolidAbove(std::span<const Vec3> points, float height);
    // How many of `points` have such a collider standing higher than `height`.
    size_t countUnderSolidsAbove(std::span<const Vec3> points, float height);
    // A collider in the world was made a trigger or solid.
    void triggerChanged(Collider& collider);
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
    // A contact found this step that was not there before, and the slot its
    // hint is kept under (the side that was not the moving one asking).
    struct Found {
        Pair pair;
        int32_t other;
        friend bool operator<(const Found& x, const Found& y) { return x.pair < y.pair; }
    };
    struct Slot {
        Collider* collider = nullptr;
        Rigidbody* attached = nullptr; // the collider's attached body, active or not
        Rigidbody* body = nullptr;     // that body while it is active: the collider moves
        Bounds bounds;                 // cached for static colliders
        uint32_t id = 0;               // the collider's physics id
        bool trigger = false;          // the collider's flag, at hand for the searches
    };

    // A static collider spanning more fine cells than this (the ground, a
    // field) is kept in a list every query checks, not copied into each cell.
    static constexpr int64_t kLargeStaticCells = 64;
    // A moving collider spanning more fine cells than this searches the coarse grid.
    static constexpr int64_t kCoarseQueryCells = 64;
    static constexpr float kCoarseCellSize = kCellSize * 8;
    // Large static colliders sit in a grid of their own, of cells larger still.
    static constexpr float kLargeCellSize = kCoarseCellSize * 4;
    // A moving collider that searches the coarse grid keeps the static ones
    // whose bounds meet its own grown by this much on the ground (a sound zone
    // passing over a field must not keep the seed spots under it), and meets
    // only those until it leaves the grown bounds or the grids are rebuilt.
    static constexpr float kNearMargin = 8.0f;
    struct NearStatic {
        Bounds bounds;
        int32_t slot;
        uint32_t id;
    };
    struct Near {
        uint32_t gridBuild = 0;
        bool trigger = false; // the mover's flag they were kept for
        Bounds reach;
        std::vector<NearStatic> statics; // those it may meet, with what meeting them needs
    };

    void rebuildGrid();
    // Gathers the solid static colliders that may stand higher than `height`
    // somewhere in `area`: the large ones into m_tallLarge in slot order, the
    // small ones into m_tallSmall, marked with m_stamp; with `first`, stops at one.
    void gatherSolidsAbove(const Bounds& area, float height, bool first);
    // The first of the gathered colliders that staticCollidersAt() gives for the
    // point, in its order, standing higher than `height` there.
    const Collider* gatheredSolidAboveAt(const Vec3& point, float height);
    // Gathers for the bounds of the points, then answers for each point as
    // staticCollidersAt() would, while `keepOn` says so.
    template <typename KeepOn>
    void solidsAboveEach(std::span<const Vec3> points, float height, KeepOn keepOn);
    void refreshBodies();
    void findContacts();
    // What a step's search needs of the moving collider, copied out of its
    // slot once rather than read again for each collider it may meet.
    struct Mover {
        Bounds bounds;
        const Rigidbody* body;
        uint32_t id;
        int32_t slot;
        bool trigger;
    };
    void findNear(const Mover& mover);
    void findNearLarge(const Mover& mover);
    void considerCells(const Mover& mover, const detail::CellIndex& grid);
    void consider(const Mover& mover, int32_t otherIndex);
    void meet(const Mover& mover, uint32_t otherId, int32_t otherIndex);
    [[gnu::noinline]] void seekContact(Pair pair, int32_t otherIndex);
    void markSeen(uint32_t contact);
    void updateContacts();
    void deliver(const Pair& pair, bool enter);
    void tellSide(int32_t selfSlot, Collider& other, bool enter);

    std::vector<Slot> m_slots;
    std::vector<int32_t> m_freeSlots;
    std::vector<Rigidbody*> m_bodies;
    std::unordered_map<uint32_t, int32_t> m_slotOfId;
    // Small static colliders in two fine grids over the same cells, the solid
    // ones apart from the triggers (wheels and probes look for solid ground
    // among a field's seed spots; a solid mover meets triggers only), and all
    // of them in a coarse grid. Large ones are in a grid of their own (for
    // contacts) and the solid ones in a list by slot (for point queries, in the
    // order they were added). A query meets each static collider near it once.
    detail::CellIndex m_fineSolids{kCellSize};
    detail::CellIndex m_fineTriggers{kCellSize};
    detail::CellIndex m_coarse{kCoarseCellSize};
    detail::CellIndex m_largeGrid{kLargeCellSize};
    std::vector<int32_t> m_largeSolids;
    std::vector<detail::CellIndex::Item> m_smallItems;
    std::vector<detail::CellIndex::Item> m_smallSolidItems;
    std::vector<detail::CellIndex::Item> m_smallTriggerItems;
    std::vector<detail::CellIndex::Item> m_largeItems;
    std::vector<int32_t> m_dynamic;
    // The contacts, sorted; a step marks the ones it finds again and collects
    // the new ones, so only entries and exits are sorted.
    std::vector<Pair> m_contacts;
    std::vector<int32_t> m_contactOther; // by contact: the slot whose hint points at it
    std::vector<uint32_t> m_contactSeen;
    size_t m_seenCount = 0; // contacts found again this step
    // By slot: the place in m_contacts of a contact found with it as the other
    // side, set again wherever the list moves.
    static constexpr uint32_t kNoContact = UINT32_MAX;
    std::vector<uint32_t> m_contactHint;
    uint32_t m_step = 0;
    std::vector<Found> m_entered;
    std::vector<Pair> m_exited;
    std::vector<Pair> m_merged;
    std::vector<int32_t> m_mergedOther;
    std::vector<Pair> m_deliverEntered;
    std::vector<Pair> m_deliverExited;
    std::vector<Collider*> m_query;
    std::vector<int32_t> m_tallLarge;
    std::vector<int32_t> m_tallSmall;
    std::vector<uint32_t> m_seenStamp;
    std::vector<Near> m_near; // by slot
    uint32_t m_gridBuild = 0;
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
