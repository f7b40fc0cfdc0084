#pragma once

#include <cstddef>
#include <vector>

namespace fw {

namespace platform {
class SceneObject;
class Log;
} // namespace platform

// The element at `index`, or null when the designer's list is shorter.
platform::SceneObject* elementAt(const std::vector<platform::SceneObject*>& list, int index);
// Deactivates every element, then activates the one at `index`; an index past
// the list shows nothing and is logged as a warning naming `listName`.
void showOnly(const std::vector<platform::SceneObject*>& list, int index, platform::Log& log,
              const char* listName);

} // namespace fw
