#pragma once

#include <initializer_list>

namespace fw {

class SceneObject;

// Activates the objects in the order given; empty references are skipped. The
// order matters: each activation runs the hooks of what it switches on.
void activateInOrder(std::initializer_list<SceneObject*> objects);

} // namespace fw
