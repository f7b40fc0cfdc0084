#pragma once

namespace fw::platform {

class Engine;
class Scene;

// A platform service the engine steps at fixed points of its frame (physics,
// the simulated ad network, preference flushes). Systems run in the order they
// were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After the clocks advanced, before physics.
    virtual void frameStart(Engine&) {}
    // After the fixedUpdate hooks of one physics step.
    virtual void physicsStep(Engine&) {}
    // Last in the frame, with the other deferred work.
    virtual void frameEnd(Engine&) {}
    // A scene is about to be freed: drop every reference into it.
    virtual void sceneUnloading(Scene&) {}
};

} // namespace fw::platform
