#pragma once

#include <cstddef>
#include <vector>

namespace fw {

class SceneObject;
class Log;

// The element at `index`, or null when the designer's list is shorter.
SceneObject* elementAt(const std::vector<SceneObject*>& list, int index);
// Deactivates every element, then activates the one at `index`; an index past
// the list shows nothing and is logged as a warning naming `listName`.
void showOnly(const std::vector<SceneObject*>& list, int index, Log& log, const char* listName);

} // namespace fw
