#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw {

namespace platform {
class BoxCollider;
class Button;
class Collider;
class Engine;
class SceneObject;
class Slider;
class Text;
class VehicleCamera;
class VehicleController;
} // namespace platform

class SceneViewIndex;

// What a player sees of the scenes at one moment, in scene order (depth first,
// roots in order): what the active objects show, seed spots and what stands on
// them left out.
struct SceneView {
    std::vector<platform::Button*> buttons;             // pressable now
    std::vector<platform::Slider*> sliders;             // on screen
    std::vector<platform::Collider*> targets;           // markers and task zones to drive to
    std::vector<platform::BoxCollider*> fields;         // field and mud areas
    std::vector<platform::VehicleController*> vehicles; // controllers that take input now
    std::vector<platform::VehicleCamera*> cameras;      // vehicle cameras on screen
    std::vector<platform::SceneObject*> panels;         // active objects named "...Panel"

    static SceneView look(const platform::Engine& engine);
    // The same, reading only the objects the index lists: a look that costs as
    // much whatever the number of seed spots.
    static SceneView look(const platform::Engine& engine, SceneViewIndex& index);
    // The same look into this view, its lists keeping their room (a look every
    // few frames then allocates nothing).
    void lookAgain(const platform::Engine& engine, SceneViewIndex& index);
    void clear();
};

// The live components of an object that are of one of the engine's kinds
// without subclasses ("BoxCollider", "Rigidbody", "Text"), in the object's
// order: the type name tells them, so the autopilot's per-frame reads need no cast.
template <class T, class Visit>
void forEachOfKind(const platform::SceneObject& object, std::string_view typeName, Visit&& visit) {
    for (const auto& component : object.components()) {
        platform::Behaviour* behaviour = component->asBehaviour();
        if (behaviour && behaviour->isAlive() && behaviour->typeName() == typeName) {
            if (!visit(*static_cast<T*>(behaviour))) {
                return;
            }
        }
    }
}

template <class T>
T* firstOfKind(const platform::SceneObject& object, std::string_view typeName) {
    T* found = nullptr;
    forEachOfKind<T>(object, typeName, [&](T& component) {
        found = &component;
        return false;
    });
    return found;
}

// The text a player reads on a button: a Text on its object or below it.
std::string buttonLabel(const platform::Button& button);
// The Text it is read from, or null: the first live one on the button's object
// or below it, depth first, through active objects only. Which one it is
// changes only with the scenes' structure or activity stamps.
const platform::Text* buttonText(const platform::Button& button);

// A seed spot: a look leaves it and what stands on it out.
bool isSeedSpot(const platform::SceneObject& object);
bool isSeedSpotTag(std::string_view tag);
// An object of this name is a panel the player sees while it is active.
bool isPanelName(std::string_view name);

// Whether a tag names one of the task zones a tractor reacts to.
bool isTaskZoneTag(const std::string& tag);

} // namespace fw
