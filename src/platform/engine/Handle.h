#pragma once

#include "platform/engine/CurrentEngine.h"
#include "platform/engine/detail/EngineKey.h"
#include "platform/engine/detail/HandleTable.h"

#include <utility>

namespace fw::platform {

class Component;
class SceneObject;

namespace detail {
// The engine table a target's handles are checked against, with the target's slot.
struct IssuedHandle {
    const HandleTable* table = nullptr;
    HandleId id;
};
IssuedHandle issueHandle(Component& target);
IssuedHandle issueHandle(SceneObject& target);
} // namespace detail

// A reference to a behaviour, component or scene object that knows when its
// target is gone: get() is null from the moment the target is destroyed or its
// scene unloads, even if that memory later holds another target. Callbacks that
// can outlive what they call (ad answers, delayed rewards) hold one. A handle
// must not outlive the engine of its target; everything that keeps callbacks
// (behaviours, engine systems) goes with that engine.
template <class T>
class Handle {
public:
    Handle() = default;
    // A handle to a target that is already dead is stale from the start.
    explicit Handle(T& target) : m_target(&target) {
        detail::IssuedHandle issued = detail::issueHandle(target);
        m_table = issued.table;
        m_id = issued.id;
    }

    T* get() const { return m_table && m_table->current(m_id) ? m_target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_target = nullptr;
    const detail::HandleTable* m_table = nullptr;
    detail::HandleId m_id;
};

// `action` made safe to hand to something that may call it after `target` is
// gone: the call does nothing then. While the target lives the call runs with
// the target's engine current, whoever makes it.
template <class T, class Action>
auto whileAlive(T& target, Action action) {
    return [target = Handle<T>(target), action = std::move(action)](auto&&... args) {
        if (T* alive = target.get()) {
            CurrentEngine current(alive->engine());
            action(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace fw::platform
