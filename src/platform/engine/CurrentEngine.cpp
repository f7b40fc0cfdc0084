/*
 * Pushes the engine's value store unless it is current already; the destructor pops just what was
 * pushed, so scopes can nest.
 */
#include "platform/engine/CurrentEngine.h"

#include "platform/engine/Engine.h"

namespace fw::platform {

CurrentEngine::CurrentEngine(Engine& engine) {
    if (detail::EngineValueStore::current() != &engine.m_values) {
        m_made = &engine.m_values;
        detail::EngineValueStore::push(*m_made);
    }
}

CurrentEngine::~CurrentEngine() {
    if (m_made) {
        detail::EngineValueStore::pop(*m_made);
    }
}

} // namespace fw::platform
