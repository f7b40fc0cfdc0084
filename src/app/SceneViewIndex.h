#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fw {

namespace platform {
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
    const std::vector<platform::SceneObject*>& objects(const platform::Engine& engine);
    // Those of them alive and active in the hierarchy, in the same order: kept
    // while no object or component is switched, made or destroyed (the
    // engine's activity stamp), as most of the list lies in levels not played.
    const std::vector<platform::SceneObject*>& activeObjects(const platform::Engine& engine);

private:
    void rebuild(const platform::Engine& engine);
    void gather(platform::SceneObject& object, std::vector<platform::SceneObject*>& into) const;
    // Whether the tags set since the last walk leave what it found as it is.
    bool retagsKeepObjects(const platform::Engine& engine) const;

    uint64_t m_engine = 0;
    uint64_t m_stamp = 0;
    uint64_t m_tagStamp = 0;
    size_t m_retagsRead = 0;
    std::vector<platform::SceneObject*> m_objects;
    uint64_t m_gathered = 0; // walks made, so the active ones know which list they come from
    uint64_t m_activeFrom = 0;
    uint64_t m_activityStamp = 0;
    std::vector<platform::SceneObject*> m_active;
};

} // namespace fw
