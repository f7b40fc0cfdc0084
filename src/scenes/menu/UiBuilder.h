#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Operation.h"

#include <string>

namespace fw {

class Behaviour;
class Button;
class Image;
class Renderer;
class Scene;
class SceneObject;
class Slider;
class Text;

// Builds the pieces menu scenes are made of, wired the way a designer wires
// them: a button carries its label as a Text on its own object (children are
// decorations), panels start hidden, models are drawn by their mesh name.
class UiBuilder {
public:
    explicit UiBuilder(Scene& scene) : m_scene(scene) {}

    Scene& scene() const { return m_scene; }

    SceneObject& object(std::string name, SceneObject* parent, bool active = true);
    // A page or pop-up: hidden until a menu operation shows it.
    SceneObject& panel(std::string name, SceneObject* parent) {
        return object(std::move(name), parent, false);
    }
    Text& text(std::string name, SceneObject* parent, std::string content, int fontSize = 14);
    Image& image(std::string name, SceneObject* parent, std::string sprite, bool active = true);
    Slider& slider(std::string name, SceneObject* parent, float min, float max, float value);

    // A button labelled `label`; the overloads bind its click to a named
    // operation, with the argument the designer fixed for it.
    Button& button(std::string name, SceneObject* parent, std::string label);
    Button& button(std::string name, SceneObject* parent, std::string label, Behaviour& target,
                   std::string operation);
    Button& button(std::string name, SceneObject* parent, std::string label, Behaviour& target,
                   std::string operation, OpArg argument);

    // A visible object of the world, drawn as `mesh` with the given size.
    Renderer& model(std::string name, SceneObject* parent, std::string mesh, Vec3 position, Vec3 scale);

private:
    Scene& m_scene;
};

} // namespace fw
