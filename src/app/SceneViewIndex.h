#pragma once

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
// structure stamp has moved: which objects show something now is read afresh
// from this short list at each look.
class SceneViewIndex {
public:
    const std::vector<platform::SceneObject*>& objects(const platform::Engine& engine);

private:
    void rebuild(const platform::Engine& engine);
    void gather(platform::SceneObject& object);

    const platform::Engine* m_engine = nullptr;
    uint64_t m_stamp = 0;
    std::vector<platform::SceneObject*> m_objects;
};

} // namespace fw
