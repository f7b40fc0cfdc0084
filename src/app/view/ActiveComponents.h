#pragma once

#include "platform/engine/Engine.h"

namespace fw::view {

// Calls fn(T&) for the first live T (made as exactly a T) of every live object
// active in the hierarchy, the surviving objects first, each scene in creation
// order: what a walk over every object asking each for its T finds, from the
// scenes' lists of that class instead of the whole scene.
// Whether a component taken from a scene's list of T is what such a walk finds.
template <class T>
bool isActiveFirst(const platform::Component& component) {
    const platform::SceneObject& object = component.object();
    return component.isAlive() && object.isAlive() && object.activeInHierarchy() &&
           object.getComponent<T>() == &component;
}

template <class T, class Fn>
void forEachActive(const platform::Engine& engine, Fn&& fn) {
    engine.scenes().forEachScene([&](const platform::Scene& scene) {
        for (platform::Component* component : scene.componentsMadeAs<T>()) {
            if (isActiveFirst<T>(*component)) {
                fn(*static_cast<T*>(component));
            }
        }
    });
}

// Calls fn(T&) for every live T (made as exactly a T) of every live object
// active in the hierarchy, in the scenes' list order: all of an object's Ts,
// not only its first (a vehicle carries an engine's sound and a horn's).
template <class T, class Fn>
void forEachLiveOnActive(const platform::Engine& engine, Fn&& fn) {
    engine.scenes().forEachScene([&](const platform::Scene& scene) {
        for (platform::Component* component : scene.componentsMadeAs<T>()) {
            const platform::SceneObject& object = component->object();
            if (component->isAlive() && object.isAlive() && object.activeInHierarchy()) {
                fn(*static_cast<T*>(component));
            }
        }
    });
}

} // namespace fw::view
