#pragma once

#include "platform/engine/Scene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace fw::platform {

class Engine;

// Progress of an asynchronous scene load. It outlives the scene that asked for
// it, so the asker may be gone when it completes.
class AsyncLoad {
public:
    bool isDone() const { return m_done; }
    float progress() const { return m_done ? 1.0f : 0.0f; }
    int buildIndex() const { return m_buildIndex; }

private:
    friend class SceneManager;
    int m_buildIndex = -1;
    bool m_done = false;
};

// Scenes by build index from registered builders. A load requested during a
// frame takes effect at the start of the next one (the last request wins), so
// writes made in the same frame, after the request, are seen by the new scene.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void registerScene(int buildIndex, std::string name, Builder builder);
    bool hasScene(int buildIndex) const { return m_builders.count(buildIndex) > 0; }

    void loadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);
    bool loadPending() const { return m_pending.has_value(); }

    Scene& activeScene() { return *m_active; }
    const Scene& activeScene() const { return *m_active; }
    int activeSceneIndex() const { return m_active->buildIndex(); }
    // Counts the scenes loaded so far, so a reader that outlives scenes (a front
    // end) can tell a reload of the same scene from the scene it saw before.
    uint64_t loadCount() const { return m_loadCount; }
    // Objects that survive scene loads live here.
    Scene& persistentScene() { return *m_persistent; }

    // Keep a root object (and its children) across scene loads.
    void dontDestroyOnLoad(SceneObject& object);

    // Carry out the pending load now, if any; returns whether one happened. Each
    // frame begins with it; tests and benchmarks call it to build a scene without
    // stepping one.
    bool applyPendingLoad();
    // Unload every scene, the persistent one too: what an engine's owner does
    // before the things its behaviours write to go (the engine does it last).
    void unloadAll();

    template <class Fn>
    void forEachScene(Fn&& fn) const {
        fn(*m_persistent);
        fn(*m_active);
    }

private:
    void unload(std::unique_ptr<Scene>& scene);

    struct Registered {
        std::string name;
        Builder builder;
        Scene::Room room; // of the scene it built last
    };
    struct Pending {
        int buildIndex;
        std::shared_ptr<AsyncLoad> async;
    };

    Engine& m_engine;
    std::map<int, Registered> m_builders;
    std::unique_ptr<Scene> m_active;
    uint64_t m_loadCount = 0;
    std::unique_ptr<Scene> m_persistent;
    std::optional<Pending> m_pending;
    std::vector<std::shared_ptr<AsyncLoad>> m_superseded;
};

} // namespace fw::platform
