/*
 * Stores callbacks by pointer event type and runs the matching ones, in order, when an event is
 * dispatched to a component or to a whole object.
 */
#include "platform/ui/PointerEvents.h"

#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace fw::platform {

// The reference points into the vector, so use it before another entry is added, which may move
// the entries.
SceneEvent& PointerEvents::addEntry(PointerEventType type) {
    triggers.push_back({type, {}});
    return triggers.back().callback;
}

size_t PointerEvents::entryCount(PointerEventType type) const {
    return static_cast<size_t>(std::count_if(triggers.begin(), triggers.end(),
                                             [type](const Entry& e) { return e.eventID == type; }));
}

bool PointerEvents::dispatch(PointerEventType type) {
    if (!isActiveAndEnabled()) {
        return false;
    }
    // A copy: a listener may clear the entries or destroy this component.
    std::vector<Entry> entries = triggers;
    for (const Entry& e : entries) {
        if (e.eventID == type) {
            e.callback.invoke();
        }
    }
    // True means the component was active, even if no entry matched.
    return true;
}

bool PointerEvents::dispatchTo(const SceneObject& target, PointerEventType type) {
    bool received = false;
    for (PointerEvents* events : target.getComponents<PointerEvents>()) {
        // The call stands left of the || so that later components still get the event after one
        // has received it.
        received = events->dispatch(type) || received;
    }
    return received;
}

} // namespace fw::platform
