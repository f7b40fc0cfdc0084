#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fw {

namespace platform {
class Behaviour;
class Engine;
class SceneObject;
} // namespace platform

// The objects a SceneView can gather anything from (those with a button, a
// slider, a box collider, a vehicle or a vehicle camera, and those named
// "...Panel"), living ones outside seed spots, in scene order, active or not.
// Found in one walk over the scenes, and again only once the engine's
// structure stamp has moved, or a tag set since changes what the walk would
// find: which objects show something now is read afresh from this short list
// at each look.
class SceneViewIndex {
public:
    // The kinds of component a look reads, told apart by type name once per walk.
    enum class Kind : uint8_t { Button, Slider, BoxCollider, Renderer, VehicleController, VehicleCamera };
    struct Part {
        Kind kind;
        platform::Behaviour* behaviour;
    };
    // A listed object with what cannot change while the structure stamp stands
    // (names and components are part of it): whether it is named as a panel,
    // and its components of the kinds a look reads, in the object's order,
    // living when the walk was made (whether they still are is read afresh).
    struct Listed {
        platform::SceneObject* object;
        bool panel;
        uint32_t firstPart;
        uint32_t endPart;
    };

    // The listed objects alive and active in the hierarchy, in scene order: kept
    // while no object or component is switched, made or destroyed (the
    // engine's activity stamp), as most of the list lies in levels not played.
    // Valid until the next call.
    const std::vector<const Listed*>& activeObjects(const platform::Engine& engine);
    std::span<const Part> partsOf(const Listed& listed) const {
        return std::span<const Part>(m_parts).subspan(listed.firstPart, listed.endPart - listed.firstPart);
    }

private:
    // Walks the scenes again if their shape or a tag that matters moved.
    void refresh(const platform::Engine& engine);
    void rebuild(const platform::Engine& engine);
    // Lists what shows anything on or below the object, outside seed spots,
    // with what a look reads on each.
    void gather(platform::SceneObject& object, std::vector<Listed>& into, std::vector<Part>& parts) const;
    // Whether the tags set since the last walk leave what it found as it is.
    bool retagsKeepObjects(const platform::Engine& engine) const;

    uint64_t m_engine = 0;
    uint64_t m_stamp = 0;
    uint64_t m_tagStamp = 0;
    size_t m_retagsRead = 0;
    std::vector<Listed> m_listed;
    std::vector<Part> m_parts;
    uint64_t m_gathered = 0; // walks made, so the active ones know which list they come from
    uint64_t m_activeFrom = 0;
    uint64_t m_activityStamp = 0;
    std::vector<const Listed*> m_active;
};

} // namespace fw
