#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/EngineValue.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/EngineKey.h"
#include "platform/engine/detail/HandleTable.h"
#include "platform/engine/detail/TypeKind.h"
#include "platform/engine/detail/HookList.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace fw::platform {

class Behaviour;
class PreferenceStore;

// The frame loop and the services behaviours reach through their object.
// frame() runs, in order: the pending scene load; the clocks; physics steps
// (fixedUpdate, then the systems' step: bodies move, triggers are delivered);
// start of newly live behaviours, then update; due delayed calls; sequences
// waiting for a frame or for time; lateUpdate; sequences waiting for the frame's
// end; deferred destruction last, so everything in the frame saw the objects it
// started with; then the systems' frame end (the game registers the preference
// flush last, so what the frame stored is written after everything else).
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    void frame(double realDtSeconds) { frameMicros(toMicros(realDtSeconds)); }
    void frameMicros(int64_t realDtUs);

    Time& time() { return m_time; }
    Log& log() { return m_log; }
    SceneManager& scenes() { return m_scenes; }
    const SceneManager& scenes() const { return m_scenes; }
    DelayedCalls& delayedCalls() { return m_calls; }
    SequenceRunner& sequences() { return m_sequences; }

    // The preference store is owned by whoever set up the engine (the program or a
    // test); an engine without one is a programming error (std::logic_error).
    PreferenceStore& prefs() const;
    void setPrefs(PreferenceStore& store) { m_prefs = &store; }

    // Systems: registered once each by whoever puts the engine together, stepped
    // in the order registered, owned by the engine. A second system of one type
    // is a programming error (std::logic_error).
    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        if (findSystem<T>()) {
            systemTwice(typeid(T));
        }
        auto added = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *added;
        m_systems.push_back(std::move(added));
        return ref;
    }
    // The registered system of that type. Asking for one that was never
    // registered is a programming error: std::logic_error naming the type.
    template <class T>
    T& system() const {
        if (T* found = findSystem<T>()) {
            return *found;
        }
        missingSystem(typeid(T));
    }
    // The registered system of that type, or null.
    template <class T>
    T* findSystem() const {
        // Systems stay for the engine's life: the first match, once found, is kept.
        const uint32_t kind = detail::typeKind<T>();
        if (kind < m_systemOfKind.size() && m_systemOfKind[kind]) {
            return static_cast<T*>(m_systemOfKind[kind]);
        }
        for (auto& s : m_systems) {
            if (auto* t = dynamic_cast<T*>(s.get())) {
                if (m_systemOfKind.size() <= kind) {
                    m_systemOfKind.resize(kind + 1, nullptr);
                }
                m_systemOfKind[kind] = t;
                return t;
            }
        }
        return nullptr;
    }

    // Destruction takes effect at the end of the frame; from the call on the
    // target counts as dead.
    void destroy(SceneObject& object);
    void destroy(Behaviour& behaviour);

    // Grows whenever the shape of any scene changes: an object made, freed,
    // moved to another parent or renamed, a component added. A key for what a
    // reader gathers about which objects and components exist and in what order
    // (their state it reads afresh).
    uint64_t structureStamp() const { return m_structureStamp; }
    void structureChanged(detail::EngineKey) { moveStructureStamp(); }
    // Grows whenever an object's tag is set to another one: with the structure
    // stamp, a key for what a reader gathers by tag. Apart from it, since a
    // field's seed spots change their tag one by one as they are worked.
    uint64_t tagStamp() const { return m_tagStamp; }
    // The tags set since the structure stamp last moved, in order: a reader
    // that gathered at this structure can bring what it gathered up to date
    // from these alone instead of walking the scenes again.
    struct Retag {
        SceneObject* object;
        std::string previous; // the tag it had before
    };
    const std::vector<Retag>& retagsSinceStructureMoved() const { return m_retags; }
    void tagChanged(SceneObject& object, std::string previous, detail::EngineKey);
    // Grows whenever an object is switched on or off (setActive) or a
    // behaviour enabled or disabled: with the structure stamp, a key for what a
    // reader gathers about which objects and components are live.
    uint64_t activityStamp() const { return m_activityStamp; }
    // Which engine this is, never the same for two engines of one process: with
    // the stamps, a key that an engine made later at the same address cannot match.
    uint64_t serial() const { return m_serial; }
    void activityChanged(detail::EngineKey) { ++m_activityStamp; }

    // Finding: first live match in the persistent scene, then the active one, in creation order.
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const {
        T* found = nullptr;
        m_scenes.forEachScene([&](const Scene& scene) {
            for (auto& object : scene.objects()) {
                if (found) {
                    return;
                }
                if (object->isAlive() && object->activeInHierarchy()) {
                    found = object->getComponent<T>();
                }
            }
        });
        return found;
    }
    // Press an operation by its description, "Type.Operation" or "Type.Operation(arg)",
    // on the first live behaviour of that type. Unknown names log an error.
    bool press(std::string_view description);

    int64_t frameNumber() const { return m_time.frameCount(); }

    // The record of live handle targets (platform/engine/Handle.h).
    detail::HandleTable& handles(detail::EngineKey) { return m_handles; }

    // Behaviour bookkeeping: a behaviour joins and leaves the hook lists as it
    // becomes live or not, and leaves one for good when it has no such hook.
    void behaviourLive(Behaviour& b, detail::EngineKey);
    void behaviourNotLive(Behaviour& b, detail::EngineKey);
    void dropHook(Behaviour& b, detail::HookList list, detail::EngineKey);

private:
    [[noreturn]] static void missingSystem(const std::type_info& type);
    [[noreturn]] static void systemTwice(const std::type_info& type);
    // The hook a template argument, so each list's loop makes a plain virtual call.
    template <void (Behaviour::*Hook)()>
    void runList(detail::HookList list);
    void runStarts();
    void compact(detail::HookList list, const std::function<bool(const Behaviour&)>& leaving = {});
    // A behaviour just started takes the places it held in the hook lists.
    void takePlaces(Behaviour& b);
    void leaveList(Behaviour& b, detail::HookList list);
    // A behaviour's place in a list, also one taken during the pass.
    Behaviour*& place(detail::HookList list, int32_t slot);
    void joinAppended(detail::HookList list);
    void destroyDeferred();
    void forgetScene(Scene& scene);
    void moveStructureStamp() {
        ++m_structureStamp;
        m_retags.clear();
    }
    friend class SceneManager;
    friend class CurrentEngine;

    // First member, so the process-wide values outlive everything that writes them.
    detail::EngineValueStore m_values;
    // Before the systems and scenes, so handles held there can be checked while they go.
    detail::HandleTable m_handles;
    Time m_time;
    Log m_log;
    DelayedCalls m_calls;
    SequenceRunner m_sequences;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    mutable std::vector<EngineSystem*> m_systemOfKind;
    uint64_t m_structureStamp = 1; // by detail::typeKind of the type asked for
    uint64_t m_activityStamp = 1;
    uint64_t m_tagStamp = 1;
    std::vector<Retag> m_retags;
    uint64_t m_serial;
    SceneManager m_scenes;
    PreferenceStore* m_prefs = nullptr;

    detail::PerHookList<std::vector<Behaviour*>> m_lists;
    detail::PerHookList<size_t> m_holes;
    detail::PerHookList<int> m_iterating;
    detail::PerHookList<std::vector<Behaviour*>> m_appended; // places taken during a pass, joined after it
    std::vector<Behaviour*> m_pendingStart;
    std::vector<SceneObject*> m_destroyObjects;
    std::vector<Behaviour*> m_destroyBehaviours;
    int64_t m_fixedAccumulatorUs = 0;
};

} // namespace fw::platform
