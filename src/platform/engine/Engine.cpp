#include "platform/engine/Engine.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/CurrentEngine.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace fw::platform {

namespace {
// A frame runs at most this many physics steps; the rest of a long frame is dropped
// rather than letting the simulation fall further and further behind.
constexpr int kMaxPhysicsStepsPerFrame = 20;

uint64_t nextSerial() {
    static std::atomic<uint64_t> made{0};
    return ++made;
}
} // namespace

Engine::Engine() : m_serial(nextSerial()), m_scenes(*this) {
    detail::EngineValueStore::push(m_values);
}

Engine::~Engine() {
    {
        // The hooks of the last objects see this engine's values, whichever engine is current.
        CurrentEngine current(*this);
        m_scenes.unloadAll();
        m_systemOfKind.clear();
        m_systems.clear();
    }
    detail::EngineValueStore::pop(m_values);
}

PreferenceStore& Engine::prefs() const {
    if (!m_prefs) {
        throw std::logic_error("the engine has no preference store; give it one where it is put together");
    }
    return *m_prefs;
}

namespace {
// The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the raw
// type name is used instead.
std::string readableName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
} // namespace

void Engine::missingSystem(const std::type_info& type) {
    throw std::logic_error("engine system " + readableName(type) +
                           " is not registered; register it where the engine is put together");
}

void Engine::systemTwice(const std::type_info& type) {
    throw std::logic_error("engine system " + readableName(type) + " is registered twice");
}

void Engine::frameMicros(int64_t realDtUs) {
    CurrentEngine current(*this);
    m_scenes.applyPendingLoad();

    m_time.advance(realDtUs, {});
    m_log.setFrame(m_time.frameCount());
    m_sequences.setClocks(m_time.scaledUs(), m_time.unscaledUs(), m_time.frameCount(), {});
    for (size_t i = 0; i < m_systems.size(); ++i) {
        m_systems[i]->frameStart(*this);
    }

    m_fixedAccumulatorUs += m_time.deltaUs();
    int steps = 0;
    while (m_fixedAccumulatorUs >= Time::kFixedStepUs) {
        if (steps == kMaxPhysicsStepsPerFrame) {
            m_fixedAccumulatorUs = 0;
            break;
        }
        m_fixedAccumulatorUs -= Time::kFixedStepUs;
        ++steps;
        m_time.setInFixedStep(true, {});
        runList<&Behaviour::fixedUpdate>(detail::HookList::FixedUpdate);
        for (size_t i = 0; i < m_systems.size(); ++i) {
            m_systems[i]->physicsStep(*this);
        }
        m_time.setInFixedStep(false, {});
    }

    runStarts();
    runList<&Behaviour::update>(detail::HookList::Update);

    m_calls.fire(m_time.scaledUs(), {});
    m_sequences.resumeTimed({});

    runList<&Behaviour::lateUpdate>(detail::HookList::LateUpdate);

    m_sequences.resumeEndOfFrame({});
    // Destruction last, so everything in this frame saw the objects it started with.
    destroyDeferred();
    // The preference flush is a system too, registered last by the game.
    for (size_t i = 0; i < m_systems.size(); ++i) {
        m_systems[i]->frameEnd(*this);
    }
}

void Engine::runStarts() {
    // Behaviours that become live while starts run wait for the next frame.
    std::vector<Behaviour*> starting;
    starting.swap(m_pendingStart);
    for (Behaviour* b : starting) {
        b->m_pendingStart = -1;
    }
    for (Behaviour* b : starting) {
        if (b->m_live && !b->m_started) {
            b->m_started = true;
            takePlaces(*b);
            b->start();
        }
    }
}

template <void (Behaviour::*Hook)()>
void Engine::runList(detail::HookList list) {
    auto& items = m_lists[list];
    ++m_iterating[list];
    // Behaviours added during the pass wait for the next one, in places set
    // aside: the list's storage holds still under the pass.
    const size_t count = items.size();
    Behaviour* const* entries = items.data();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = entries[i];
        if (b) { // a behaviour not started yet holds its place with a null
            (b->*Hook)();
        }
    }
    --m_iterating[list];
    if (m_iterating[list] == 0) {
        joinAppended(list);
        if (m_holes[list] > 32 && m_holes[list] * 2 > items.size()) {
            compact(list);
        }
    }
}

Behaviour*& Engine::place(detail::HookList list, int32_t slot) {
    auto& items = m_lists[list];
    const auto at = static_cast<size_t>(slot);
    return at < items.size() ? items[at] : m_appended[list][at - items.size()];
}

void Engine::joinAppended(detail::HookList list) {
    auto& appended = m_appended[list];
    m_lists[list].insert(m_lists[list].end(), appended.begin(), appended.end());
    appended.clear();
}

void Engine::takePlaces(Behaviour& b) {
    for (detail::HookList list : detail::kHookLists) {
        if (b.m_slot[list] >= 0) {
            place(list, b.m_slot[list]) = &b;
        }
    }
}

// Closes the holes of a list, and drops the behaviours `leaving` picks;
// behaviours waiting for their start keep their places, in order, still null.
void Engine::compact(detail::HookList list, const std::function<bool(const Behaviour&)>& leaving) {
    joinAppended(list);
    auto& items = m_lists[list];
    for (Behaviour* b : m_pendingStart) {
        if (!b->m_started && b->m_slot[list] >= 0) {
            items[static_cast<size_t>(b->m_slot[list])] = b;
        }
    }
    size_t out = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] && !(leaving && leaving(*items[i]))) {
            items[i]->m_slot[list] = static_cast<int32_t>(out);
            items[out++] = items[i];
        }
    }
    items.resize(out);
    m_holes[list] = 0;
    for (Behaviour* b : m_pendingStart) {
        if (!b->m_started && b->m_slot[list] >= 0) {
            items[static_cast<size_t>(b->m_slot[list])] = nullptr;
        }
    }
}

void Engine::behaviourLive(Behaviour& b, detail::EngineKey) {
    for (detail::HookList list : detail::kHookLists) {
        if ((b.m_hooks & Behaviour::hookOf(list)) && b.m_slot[list] < 0) {
            auto& items = m_iterating[list] > 0 ? m_appended[list] : m_lists[list];
            b.m_slot[list] = static_cast<int32_t>(m_lists[list].size() + m_appended[list].size());
            items.push_back(b.m_started ? &b : nullptr);
        }
    }
    if (!b.m_started && b.m_pendingStart < 0) {
        b.m_pendingStart = static_cast<int32_t>(m_pendingStart.size());
        m_pendingStart.push_back(&b);
    }
}

void Engine::dropHook(Behaviour& b, detail::HookList list, detail::EngineKey) {
    // With the bit cleared, behaviourLive will not put the behaviour back in this list later.
    b.m_hooks &= ~Behaviour::hookOf(list);
    leaveList(b, list);
}

void Engine::behaviourNotLive(Behaviour& b, detail::EngineKey) {
    for (detail::HookList list : detail::kHookLists) {
        leaveList(b, list);
    }
    // A pending start stays queued; runStarts skips behaviours that are not live.
}

void Engine::leaveList(Behaviour& b, detail::HookList list) {
    if (b.m_slot[list] >= 0) {
        place(list, b.m_slot[list]) = nullptr;
        b.m_slot[list] = -1;
        ++m_holes[list];
    }
}

void Engine::destroy(SceneObject& object) {
    if (!object.isAlive()) {
        return;
    }
    object.markDead();
    ++m_activityStamp;
    m_destroyObjects.push_back(&object);
}

void Engine::destroy(Behaviour& behaviour) {
    if (behaviour.m_destroyed || !behaviour.isAlive()) {
        return;
    }
    behaviour.m_destroyed = true;
    ++m_activityStamp;
    behaviour.refreshLive();
    // Dead from the call on: lookups on its object no longer find it, its
    // handles are stale and its pending work is gone.
    m_sequences.stopOwner(behaviour);
    m_calls.cancelOwner(behaviour);
    behaviour.markDead(m_handles);
    m_destroyBehaviours.push_back(&behaviour);
}

void Engine::destroyDeferred() {
    while (!m_destroyObjects.empty() || !m_destroyBehaviours.empty()) {
        std::vector<Behaviour*> dying;
        dying.swap(m_destroyBehaviours);
        std::vector<SceneObject*> objects;
        objects.swap(m_destroyObjects);
        for (SceneObject* root : objects) {
            std::vector<SceneObject*> subtree{root};
            for (size_t i = 0; i < subtree.size(); ++i) {
                for (SceneObject* c : subtree[i]->children()) {
                    subtree.push_back(c);
                }
            }
            for (SceneObject* o : subtree) {
                for (auto& c : o->components()) {
                    if (Behaviour* b = c->asBehaviour(); b && !b->m_destroyNotified) {
                        dying.push_back(b);
                    }
                }
            }
            // Detach so the dead subtree is no longer found among the living.
            if (root->parent()) {
                std::erase(root->parent()->m_children, root);
                root->m_parent = nullptr;
                root->localChanged();
                root->scene().addRoot(*root);
            }
        }
        for (Behaviour* b : dying) {
            if (b->m_destroyNotified) {
                continue;
            }
            // Dead since its destroy call, its pending work gone with it.
            b->m_destroyNotified = true;
            b->onDestroy();
        }
    }
}

void Engine::forgetScene(Scene& scene) {
    moveStructureStamp();
    for (auto& s : m_systems) {
        s->sceneUnloading(scene);
    }
    m_calls.purgeDead({});
    // The scene's behaviours waiting for their start leave that queue first, so
    // the lists drop their places with the others of the scene.
    for (detail::HookList list : detail::kHookLists) {
        for (Behaviour* b : m_pendingStart) {
            if (&b->object().scene() == &scene && b->m_slot[list] >= 0) {
                b->m_slot[list] = -1;
            }
        }
    }
    std::erase_if(m_pendingStart, [&](Behaviour* b) { return &b->object().scene() == &scene; });
    for (detail::HookList list : detail::kHookLists) {
        compact(list, [&](const Behaviour& b) { return &b.object().scene() == &scene; });
    }
    std::erase_if(m_destroyObjects, [&](SceneObject* o) { return &o->scene() == &scene; });
    std::erase_if(m_destroyBehaviours, [&](Behaviour* b) { return &b->object().scene() == &scene; });
}

void Engine::tagChanged(SceneObject& object, std::string previous, detail::EngineKey) {
    // A reader far behind would rather gather afresh than go through a long
    // record, and the record stays small.
    constexpr size_t kMostRetagsKept = 4096;
    ++m_tagStamp;
    if (m_retags.size() >= kMostRetagsKept) {
        moveStructureStamp();
    } else {
        m_retags.push_back({&object, std::move(previous)});
    }
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    m_scenes.forEachScene([&](const Scene& scene) {
        const auto* tagged = scene.taggedWith(tag);
        for (size_t i = 0; !found && tagged && i < tagged->size(); ++i) {
            SceneObject* o = (*tagged)[i];
            // The tag list is treated as a set of candidates: scene, life, activity and tag are
            // checked again on each object.
            if (&o->scene() == &scene && o->isAlive() && o->activeInHierarchy() && o->compareTag(tag)) {
                found = o;
            }
        }
    });
    return found;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    m_scenes.forEachScene([&](const Scene& scene) {
        if (const auto* tagged = scene.taggedWith(tag)) {
            for (SceneObject* o : *tagged) {
                if (&o->scene() == &scene && o->isAlive() && o->activeInHierarchy() && o->compareTag(tag)) {
                    found.push_back(o);
                }
            }
        }
    });
    return found;
}

bool Engine::press(std::string_view description) {
    size_t dot = description.find('.');
    if (dot == std::string_view::npos) {
        m_log.error("Cannot press '" + std::string(description) + "': expected Type.Operation");
        return false;
    }
    std::string_view type = description.substr(0, dot);
    std::string_view rest = description.substr(dot + 1);
    OpArg arg;
    std::string_view op = rest;
    if (size_t open = rest.find('('); open != std::string_view::npos && rest.back() == ')') {
        op = rest.substr(0, open);
        arg = std::string(rest.substr(open + 1, rest.size() - open - 2));
    }
    Behaviour* target = nullptr;
    m_scenes.forEachScene([&](const Scene& scene) {
        for (auto& o : scene.objects()) {
            if (target || !o->isAlive()) {
                continue;
            }
            for (auto& c : o->components()) {
                Behaviour* b = c->asBehaviour();
                if (b && b->isAlive() && b->typeName() == type && b->hasOperation(op)) {
                    target = b;
                    break;
                }
            }
        }
    });
    if (!target) {
        m_log.error("Cannot press '" + std::string(description) + "': no such behaviour or operation");
        return false;
    }
    if (arg.index() != 0) {
        // String arguments in a description may stand for an int, float or bool operation.
        for (const Operation& o : target->operations()) {
            if (o.name != op) {
                continue;
            }
            const std::string& text = std::get<std::string>(arg);
            try {
                if (o.argIndex == 1) {
                    arg = std::stoi(text);
                } else if (o.argIndex == 2) {
                    arg = std::stof(text);
                } else if (o.argIndex == 3) {
                    arg = text == "true" || text == "1";
                }
            } catch (const std::exception&) {
                m_log.error("Cannot press '" + std::string(description) + "': bad argument");
                return false;
            }
        }
    }
    return target->call(op, arg);
}

} // namespace fw::platform
