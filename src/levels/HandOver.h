#pragma once

#include <initializer_list>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Activates the objects in the order given; empty references are skipped. The
// order matters: each activation runs the hooks of what it switches on.
void activateInOrder(std::initializer_list<platform::SceneObject*> objects);

} // namespace fw
