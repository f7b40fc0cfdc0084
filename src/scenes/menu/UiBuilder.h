#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Operation.h"

#include <string>

namespace fw {

namespace platform {
class Behaviour;
class Button;
class Image;
class Renderer;
class Scene;
class SceneObject;
class Slider;
class Text;
} // namespace platform

// Builds the pieces menu scenes are made of, wired the way a designer wires
// them: a button carries its label as a Text on its own object (children are
// decorations), panels start hidden, models are drawn by their mesh name.
class UiBuilder {
public:
    explicit UiBuilder(platform::Scene& scene) : m_scene(scene) {}

    platform::Scene& scene() const { return m_scene; }

    platform::SceneObject& object(std::string name, platform::SceneObject* parent, bool active = true);
    // A page or pop-up: hidden until a menu operation shows it.
    platform::SceneObject& panel(std::string name, platform::SceneObject* parent) {
        return object(std::move(name), parent, false);
    }
    platform::Text& text(std::string name, platform::SceneObject* parent, std::string content,
                         int fontSize = 14);
    platform::Image& image(std::string name, platform::SceneObject* parent, std::string sprite,
                           bool active = true);
    platform::Slider& slider(std::string name, platform::SceneObject* parent, float min, float max,
                             float value);

    // A button labelled `label`; the overloads bind its click to a named
    // operation, with the argument the designer fixed for it.
    platform::Button& button(std::string name, platform::SceneObject* parent, std::string label);
    platform::Button& button(std::string name, platform::SceneObject* parent, std::string label,
                             platform::Behaviour& target, std::string operation);
    platform::Button& button(std::string name, platform::SceneObject* parent, std::string label,
                             platform::Behaviour& target, std::string operation, platform::OpArg argument);

    // A visible object of the world, drawn as `mesh` with the given size.
    platform::Renderer& model(std::string name, platform::SceneObject* parent, std::string mesh,
                              platform::Vec3 position, platform::Vec3 scale);

private:
    platform::Scene& m_scene;
};

} // namespace fw
