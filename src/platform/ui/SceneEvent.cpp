/*
 * Runs an event's designer bindings by operation name, then its code listeners, and formats a
 * binding as readable text.
 */
#include "platform/ui/SceneEvent.h"

#include "platform/engine/Behaviour.h"

namespace fw::platform {

std::string Binding::describe() const {
    std::string text = target ? std::string(target->typeName()) : std::string("?");
    text += "." + operation;
    if (fixedArgument) {
        text += "(" + describeArg(argument) + ")";
    }
    return text;
}

void SceneEvent::invoke(const OpArg& argument) const {
    // Copies: a listener may rebind the event it is called from.
    auto bindings = m_bindings;
    for (const Binding& b : bindings) {
        if (b.target && b.target->isAlive()) {
            b.target->call(b.operation, b.fixedArgument ? b.argument : argument);
        }
    }
    // Copied only after the bindings have run, so listeners that a binding adds or removes already
    // count in this call.
    auto listeners = m_listeners;
    for (auto& listener : listeners) {
        listener(argument);
    }
}

} // namespace fw::platform
