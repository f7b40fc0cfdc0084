/*
 * Builds scenes from registered builders and swaps the active one, while a second, persistent
 * scene keeps its objects across swaps. Load requests only record a pending build index;
 * applyPendingLoad later unloads the active scene, builds its successor and wakes it. Both scenes
 * are torn down through unload, which runs hooks while the scene still exists.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/CurrentEngine.h"
#include "platform/engine/Engine.h"

namespace fw::platform {

SceneManager::SceneManager(Engine& engine)
    : m_engine(engine), m_active(std::make_unique<Scene>(engine, -1, "Untitled")),
      m_persistent(std::make_unique<Scene>(engine, -1, "DontDestroyOnLoad")) {
    // Set directly since the scene is empty and has nothing to wake; roots take their parent's
    // activity from this flag.
    m_active->m_live = true;
    m_persistent->m_live = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(int buildIndex, std::string name, Builder builder) {
    m_builders[buildIndex] = Registered{std::move(name), std::move(builder), {}};
}

void SceneManager::loadScene(int buildIndex) {
    if (!hasScene(buildIndex)) {
        m_engine.log().error("Scene with build index " + std::to_string(buildIndex) +
                             " cannot be loaded: it is not registered");
        return;
    }
    // A replaced request still completes: after loadSceneAsync(2) then loadScene(3), only scene 3
    // is built, and that load also marks the operation for 2 done.
    if (m_pending && m_pending->async) {
        m_superseded.push_back(m_pending->async);
    }
    m_pending = Pending{buildIndex, nullptr};
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncLoad>();
    op->m_buildIndex = buildIndex;
    if (!hasScene(buildIndex)) {
        m_engine.log().error("Scene with build index " + std::to_string(buildIndex) +
                             " cannot be loaded: it is not registered");
        return op;
    }
    if (m_pending && m_pending->async) {
        m_superseded.push_back(m_pending->async);
    }
    m_pending = Pending{buildIndex, op};
    return op;
}

void SceneManager::dontDestroyOnLoad(SceneObject& object) {
    if (object.parent()) {
        m_engine.log().warning("'" + object.name() +
                               "' is not a root object and cannot be kept across scene loads");
        return;
    }
    if (&object.scene() == m_persistent.get()) {
        return;
    }
    object.scene().transfer(object, *m_persistent);
}

void SceneManager::unload(std::unique_ptr<Scene>& scene) {
    // Every object leaves play (onDisable), then every behaviour is told it is
    // destroyed, then references into the scene are dropped before its memory goes.
    CurrentEngine current(m_engine);
    const auto& roots = scene->roots();
    // Iterates over a copy because a hook run by markDead may reparent objects and so change the
    // root list.
    for (SceneObject* root : std::vector<SceneObject*>(roots.begin(), roots.end())) {
        root->markDead();
    }
    std::vector<Behaviour*> dying;
    for (auto& object : scene->objects()) {
        for (auto& c : object->components()) {
            Behaviour* b = c->asBehaviour();
            if (b && !b->m_destroyNotified) { // destroyed earlier ones have had their onDestroy
                b->m_destroyNotified = true;
                dying.push_back(b);
            }
        }
    }
    for (Behaviour* b : dying) {
        // Needed even after markDead, whose deactivation returns early for objects already
        // inactive and never reaches their sequences.
        m_engine.sequences().stopOwner(*b);
        b->onDestroy();
    }
    m_engine.forgetScene(*scene);
    if (auto built = m_builders.find(scene->buildIndex()); built != m_builders.end()) {
        built->second.room = scene->room();
    }
    scene.reset();
}

bool SceneManager::applyPendingLoad() {
    if (!m_pending) {
        return false;
    }
    Pending pending = *m_pending;
    // Cleared before any hook or builder runs, so a load they request stays pending for the next
    // call.
    m_pending.reset();
    unload(m_active);
    // Looked up after unload, so reloading the same index gets the room just saved.
    const Registered& entry = m_builders.at(pending.buildIndex);
    m_active = std::make_unique<Scene>(m_engine, pending.buildIndex, entry.name);
    m_active->makeRoom(entry.room);
    entry.builder(*m_active);
    m_active->goLive();
    ++m_loadCount;
    // Marked only after goLive, so the new scene's waking hooks still see the operation
    // unfinished.
    if (pending.async) {
        pending.async->m_done = true;
    }
    for (auto& op : m_superseded) {
        op->m_done = true;
    }
    m_superseded.clear();
    return true;
}

void SceneManager::unloadAll() {
    m_pending.reset();
    unload(m_active);
    unload(m_persistent);
    m_active = std::make_unique<Scene>(m_engine, -1, "Untitled");
    m_persistent = std::make_unique<Scene>(m_engine, -1, "DontDestroyOnLoad");
}

} // namespace fw::platform
