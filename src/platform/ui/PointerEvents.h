#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/SceneEvent.h"

#include <vector>

namespace fw::platform {

enum class PointerEventType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick };

// Hands pointer events on an object to the listeners registered for them.
// Entries are kept in the order added and never merged: two entries for the
// same event both run.
class PointerEvents : public Behaviour {
public:
    struct Entry {
        PointerEventType eventID = PointerEventType::PointerClick;
        SceneEvent callback;
    };

    PointerEvents() : Behaviour("PointerEvents") {}

    std::vector<Entry> triggers;

    SceneEvent& addEntry(PointerEventType type);
    size_t entryCount(PointerEventType type) const;
    // A pointer event from the player; ignored (false) while the object is off screen.
    bool dispatch(PointerEventType type);
    bool click() { return dispatch(PointerEventType::PointerClick); }

    // A pointer event on `target`: every dispatcher on screen there receives it.
    // Returns whether any did.
    static bool dispatchTo(const SceneObject& target, PointerEventType type);
};

} // namespace fw::platform
