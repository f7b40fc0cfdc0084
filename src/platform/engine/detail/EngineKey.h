#pragma once

namespace fw::platform {

class Behaviour;
class Component;
class Engine;
class Scene;
class SceneManager;
class SceneObject;

namespace detail {

struct IssuedHandle;
IssuedHandle issueHandle(Component& target);
IssuedHandle issueHandle(SceneObject& target);

// Opens the engine's bookkeeping to the engine's own classes: a method that takes
// an EngineKey can be called only by those that may make one.
class EngineKey {
    EngineKey() = default;
    friend class platform::Behaviour;
    friend class platform::Engine;
    friend class platform::Scene;
    friend class platform::SceneManager;
    friend class platform::SceneObject;
    friend IssuedHandle issueHandle(Component& target);
    friend IssuedHandle issueHandle(SceneObject& target);
};

} // namespace detail
} // namespace fw::platform
