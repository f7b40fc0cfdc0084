#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/render/Render.h"

namespace fw::platform {

// The scene-wide look: sky, ambient light, reflections and fog. The sky is kept
// as a copy of the material, so it never refers into an unloaded scene. Front
// ends redraw the environment lighting when its update count changes.
class RenderSettings : public EngineSystem {
public:
    Material skybox;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    float reflectionIntensity = 1.0f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;

    // Recompute the environment lighting from the settings above.
    void updateEnvironment() { ++m_environmentUpdates; }
    int environmentUpdates() const { return m_environmentUpdates; }

private:
    int m_environmentUpdates = 0;
};

} // namespace fw::platform
