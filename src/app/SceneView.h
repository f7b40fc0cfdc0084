#pragma once

#include <string>
#include <vector>

namespace fw {

namespace platform {
class BoxCollider;
class Button;
class Collider;
class Engine;
class SceneObject;
class Slider;
class VehicleCamera;
class VehicleController;
} // namespace platform

// What a player sees of the scenes at one moment, gathered in one walk over the
// active objects (inactive subtrees and seed spots are skipped, so a farm with
// thousands of spots stays cheap to look at).
struct SceneView {
    std::vector<platform::Button*> buttons;             // pressable now
    std::vector<platform::Slider*> sliders;             // on screen
    std::vector<platform::Collider*> targets;           // markers and task zones to drive to
    std::vector<platform::BoxCollider*> fields;         // field and mud areas
    std::vector<platform::VehicleController*> vehicles; // controllers that take input now
    std::vector<platform::VehicleCamera*> cameras;      // vehicle cameras on screen
    std::vector<platform::SceneObject*> panels;         // active objects named "...Panel"

    static SceneView look(const platform::Engine& engine);
};

// The text a player reads on a button: a Text on its object or below it.
std::string buttonLabel(const platform::Button& button);

// Whether a tag names one of the task zones a tractor reacts to.
bool isTaskZoneTag(const std::string& tag);

} // namespace fw
