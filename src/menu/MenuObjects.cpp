/*
 * Picks single objects out of the designer's lists with a range check, so a list shorter than
 * expected gives null or a warning instead of a read past its end.
 */
#include "menu/MenuObjects.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

#include <string>

namespace fw {

platform::SceneObject* elementAt(const std::vector<platform::SceneObject*>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return nullptr;
    }
    return list[static_cast<size_t>(index)];
}

void showOnly(const std::vector<platform::SceneObject*>& list, int index, platform::Log& log,
              const char* listName) {
    for (platform::SceneObject* o : list) {
        setActive(o, false);
    }
    // Checked after the loop, so a bad index still leaves the whole list off.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        log.warning(std::string(listName) + " has no element " + std::to_string(index));
        return;
    }
    setActive(list[static_cast<size_t>(index)], true);
}

} // namespace fw
