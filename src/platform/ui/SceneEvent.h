#pragma once

#include "platform/engine/Operation.h"

#include <functional>
#include <string>
#include <vector>

namespace fw::platform {

class Behaviour;

// A designer binding: a named operation of a behaviour, with the argument the
// designer fixed for it, or, when none is fixed, the argument the event carries.
struct Binding {
    Behaviour* target = nullptr;
    std::string operation;
    OpArg argument;
    bool fixedArgument = false;

    std::string describe() const; // "MainMenu.MainMenuSelection(play)"
};

// An event with listeners bound in the scene and listeners added by code, run in
// the order they were added: bindings first, then code listeners.
class SceneEvent {
public:
    using Listener = std::function<void(const OpArg&)>;

    void bind(Behaviour& target, std::string operation) {
        m_bindings.push_back({&target, std::move(operation), {}, false});
    }
    void bind(Behaviour& target, std::string operation, OpArg argument) {
        m_bindings.push_back({&target, std::move(operation), std::move(argument), true});
    }
    void addListener(Listener listener) { m_listeners.push_back(std::move(listener)); }
    void addListener(std::function<void()> listener) {
        m_listeners.push_back([l = std::move(listener)](const OpArg&) { l(); });
    }
    void removeAllListeners() { m_listeners.clear(); }
    const std::vector<Binding>& bindings() const { return m_bindings; }
    size_t listenerCount() const { return m_listeners.size(); }

    // Bindings to destroyed behaviours are skipped.
    void invoke(const OpArg& argument = {}) const;

private:
    std::vector<Binding> m_bindings;
    std::vector<Listener> m_listeners;
};

} // namespace fw::platform
